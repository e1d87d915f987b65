// The login scene: checks the version, loads the tables, offers the servers and signs the role in.
#pragma once

#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "other/update/VersionUpdate.h"
#include "view/login/KZLoginViewDelegate.h"

class KZLoginView;

class KZLoginController : public Scene, private KZLoginViewDelegate {
 public:
  // Fades from the running scene to a new login scene, or ends the application if none can be made.
  static void fadeIn();

  // After a forced log-off: the player either leaves that scene for a new login, or quits.
  static void offerNewLogin(Scene* from);

  bool init();
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

 private:
  // Also the number of the role's head icon.
  enum Sex { kMan = 1, kWoman = 2 };

  void listenToServer();

  void onRequestCheckVersion();
  void onVersionChecked(const _DOWNLOAD_INFO& info);
  void onUpdateAnswered(bool accepted);

  void onRequestSeverList();
  bool localXmlParse();
  void fetchServerList();
  void onResponseHttpRequest(const HttpResponse& response);
  void createServerSelectList();
  void judgeDefaultServer(int index);
  void onLoadPlacardInfo();
  const std::vector<RefPtr<Button>>& getServerVector() const override { return m_serverButtons; }
  void onSelectServer(int index, bool fromLastLogin) override;
  void onButtonDistrictTouch(Widget* sender) override;

  void onButtonLoginTouch(Widget* sender) override;
  void onButtonLogonTouch(Widget* sender) override;
  void onPlayerLogin(const std::string& account);
  void on_START_LOGIN_SERVER();
  void returnToServerChoice(const std::string& tipKey);
  std::string channelAccount() const;

  void on_CREATE_PLAYER_EVENT();
  void onButtonCreateNameTouch(Widget* sender) override;
  void onImageViewSexTouch(Widget* sender) override;
  void onButtonCreateRoleTouch(Widget* sender) override;
  void on_CREATE_PLAYER_FAILURE_EVENT();
  void on_CREATE_PLAYER_SUCCESS_EVENT();
  static void on_PLAYER_LOGIN_SUCCESS_EVENT();

  KZLoginView* m_view = nullptr;
  RefPtr<VersionUpdate> m_versionUpdate;
  std::vector<RefPtr<Button>> m_serverButtons;
  Sex m_sex = kWoman;
  bool m_signingIn = false;
};
