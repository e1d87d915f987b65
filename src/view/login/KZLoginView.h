// The title screen, with its panels for the update, the server choice, the account and a new role.
#pragma once

#include <string>

#include "view/login/KZLoginViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZLoginView : public KZViewBase {
 public:
  static constexpr const char* kManIcon = "ManKuang_Icon";
  static constexpr const char* kWomanIcon = "WomanKuang_Icon";
  static constexpr const char* kSelectButton = "Select_Button";

  bool init(KZLoginViewDelegate* delegate);
  void update(float seconds) override;

  // Either the main panel shows or the update panel.
  void setMainPanelShow(bool show);
  void onShowUpdateProgress(float percent);
  void onUpdateVersion(const std::string& version);
  void onLoadConfigFail();

  // Lists the delegate's server buttons in the server panel.
  void buildServerList();
  void showServerPanel();
  void refreshLoginUI(const std::string& name, bool fromLastLogin, int index);

  const std::string& getAccount() const { return m_account->getString(); }
  const std::string& getPassword() const { return m_password->getString(); }

  void setCreateRoleShow(bool show);
  void setCreatePlayerSelect(const std::string& widgetName);
  void setCreateRoleName(const std::string& name) { m_roleName->setString(name); }
  const std::string& getCreateRoleName() const { return m_roleName->getString(); }

 private:
  // One of the two that a new role may be.
  struct Figure {
    void choose() const;
    void setAside() const;

    Node* effect = nullptr;
    Node* background = nullptr;
    Node* expression = nullptr;
  };

  void getUI();
  void addUIListener();
  Figure findFigure(const std::string& prefix);
  TextField* makeInputBox(const std::string& placeName);

  KZLoginViewDelegate* m_delegate = nullptr;
  TextField* m_account = nullptr;
  TextField* m_password = nullptr;
  TextField* m_roleName = nullptr;
  Figure m_man;
  Figure m_woman;
  const Figure* m_chosen = nullptr;
};
