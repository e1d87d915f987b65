// The hub's face: the top bar, the town map, the function buttons and the panel that screens fill.
#pragma once

#include <array>

#include "view/hub/KZMainViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZMainView : public KZViewBase {
 public:
  using FunctionButton = e_MAIN_FINCTION_BUTTON;
  using State = s_MAIN_VIEW_CONTROL::State;
  using Place = s_MAIN_VIEW_CONTROL::SpriteIcon;

  bool init();
  void setMainViewDelegate(KZMainViewDelegate* delegate) { m_delegate = delegate; }
  // Needs the delegate.
  void bindNotification();

  void refreshBasicInformationUI(const s_PLAYER_INFO& info, int fightingPower);

  // The selected button always looks pressed.
  void setFunctionButtonIcon(FunctionButton button, State state);
  void setFunctionButtonIconMutex(FunctionButton button);
  // The button's red point.
  void setFunctionView(FunctionButton button, bool show);
  void setFunctionOpen(Feature::Enum feature, bool open);

  void setEMailButtonTip(bool show) { setBadge("gameEmail_Button", show, "MailhaveNewEvent"); }
  void setChatButtonTip(bool show) { setBadge("Chat_Button", show); }
  void setSignButtonTip(bool show) { setBadge("Sign_Button", show); }
  void setActivityTip(bool show) { setBadge("everydaytask_Button", show); }
  void setRankTip(bool show) { setBadge("GameRankList_Button", show); }

  void setChatButtonView(bool show) { own("Chat_Button")->setVisible(show); }
  void setAdvExpView(bool show) { own("Panel_AdvCopySelect")->setVisible(show); }
  void onShowSystemView();

 private:
  // The hub's own node of that name, whatever the screens inside it call theirs.
  Node* own(const std::string& name) const { return m_nodes.at(name); }
  template <class T>
  T* own(const std::string& name) const {
    return static_cast<T*>(own(name));
  }
  Sprite* imageOf(FunctionButton button) const;

  void bindControl(Node* node);
  void bindFunctionButtons();
  void bindMap();
  void openControlAction();
  void onTouchMainMapImage(Place place, TouchEventType type);

  static std::string getFuncStateIconName(const Node* button, State state);
  void setBadge(const std::string& button, bool show, const char* badge = "haveNewEvent");
  void onJudgeTime();

  KZMainViewDelegate* m_delegate = nullptr;
  std::map<std::string, Node*> m_nodes;
  std::array<float, Place::Count> m_baseScales{};
  FunctionButton m_selected = FunctionButton::None;
};
