// The hub: the scene of the whole game after loading. It opens every feature's screen.
#pragma once

#include <optional>

#include "protocol/GameObject.pb.h"
#include "view/hub/KZGrowUpGuideView.h"
#include "view/hub/KZMainView.h"

class KZChatController;
class KZFightController;
class KZMainModel;

class KZMainController : public Scene, public KZMainViewDelegate, public KZGrowUpGuideViewDelegate {
 public:
  KZMainController();

  bool init();
  void onEnter() override;
  void update(float seconds) override;

  // Fills the top bar before the first frame.
  void PlayerInfoModelInit();

  // Whether this process has asked for the adventures before.
  static inline bool m_bHasGameCopy = false;

  // Offers a restart. The loading scene asks it too, for a connection lost before the hub.
  static void on_SCOKET_CLIENT_CONNECTION_FAILURE();

 private:
  using FunctionButton = e_MAIN_FINCTION_BUTTON;

  // How far the popups that greet the player have come. Each one that closes counts one further.
  enum PopupStage { NothingShown, OfferShown, AwardShown, SignInKnown };

  static constexpr const char* kSignScreen = "ctr_sign_kz";
  static constexpr const char* kDailyTasksScreen = "ctr_activity_kz";
  static constexpr const char* kMailScreen = "ctr_mail_kz";

  // Start-up and gates (KZMainController.cpp)

  void initGetEmailInfo();
  void initEveryActivityInfo();
  void initFightRedPoint();
  void onLoginJudgeFunction();
  static bool hasStoryReached(Feature::Enum feature);
  // True when the feature is locked.
  static bool onJudgeFunctionOpen(Feature::Enum feature, bool tip);
  static void setSceneBgMusic();
  void checkMail();

  // Screens (KZMainControllerScreens.cpp)

  void listenForShortcuts();
  void initFightView();
  void initChatController();

  // Clears the content panel for the screen of that name.
  void setUiVisible(const std::string& name = {});
  // Selects the button and clears the panel; false when that screen is open already.
  bool makeRoom(FunctionButton button, const std::string& screen = {});
  bool isOpen(const std::string& screen) { return findByName(screen); }
  bool isFightShown() const;
  Size panelSize() const { return m_panel->getContentSize(); }

  void onButtonAssociationTouch() override;
  void onButtonFightTouch() override;
  void onButtonMineTouch() override { onOpenGeocach(); }
  void onButtonTeamTouch() override;
  void onButtonKnapsackTouch() override;
  void onButtonEquipCardTouch() override { onOpenEquipCard(); }
  void onButtonDiamondAddTouch() override { playSound(kClickSound); }
  void onButtonHeadKuangTouch() override { m_view->onShowSystemView(); }
  void onPanelGrowUpGuideTouch() override;
  void onSpriteClickTouch(s_MAIN_VIEW_CONTROL::SpriteIcon place) override;
  void onButtonAdventureTouch() override;
  void onButtonExpeditionTouch() override;
  void onButtomChatTouch() override;
  void onButtomFriendTouch() override;
  void onButtomSignTouch() override;
  void onButtoEveryTaskTouch() override;
  void onButtomActivityTouch() override;
  void onButtomMainRankTouch() override;
  void onButtomEmailTouch() override;
  void onButtomAchievementTouch() override { showTip("developFunction"); }

  void onOpenGeocach();
  void onOpenDraw();
  void onOpenEquipCard();
  void onOpenPVP();
  void onOpenBlackMarket();
  void onOpenAdventureCopy();
  void onOpenExpedition();
  void on_GOTO_CARD_SCENE_EVENT() { onOpenEquipCard(); }
  void on_GOTO_MINE_SCENE_EVENT() { onOpenGeocach(); }

  // These open their screen without asking the gate.
  void on_GOTO_FIGHT_SCENE_EVENT();
  void on_GOTO_EQUIP_SCENE_EVENT();
  void on_GOTO_HERO_SCENE_EVENT();
  void on_GOTO_ACTIVITY_SCENE_EVENT();
  void on_GOTO_MAIL_SCENE_EVENT();
  void openSignIn();
  void openOffers();

  // Popups, badges and the connection (KZMainControllerEvents.cpp)

  void listenForPopups();
  void initOperateAcInfo();
  void initSignInterface();
  void on_ON_EJECT_VIEW_EVENT();
  void on_OUTLINE_FIGHTING_REWARD(const Event& event);
  void on_SIGN_GET_INFO_SUCCESS_EVENT();

  void listenForBadges();
  void on_MAIN_FUN_TIP_EVENT(const Event& event);
  void on_MAIN_FUN_VIEW_CLOSE_EVENT();
  void on_MAIN_HAVE_NEW_EVENT() { m_view->setChatButtonTip(true); }
  void on_Chat_Button_View_Event() { m_view->setChatButtonView(true); }
  void on_SIGN_GET_NEW_EVENT();
  void on_ACTIVITY_NO_NEW_REWARD_EVENT() { m_view->setActivityTip(false); }
  void on_ACTIVITY_GET_INFO_SUCCESS_EVENT();
  void on_ACTIVITY_IS_NEW_REWARD_EVENT();
  void on_MAIL_HAVE_NEW_EVENT();
  void on_GET_NEW_EMAIL_SUCCESS_EVENT();
  void on_Function_OPEN_EVENT(const Event& event);
  static void on_System_Notice_Event(const Event& event);
  static void announceMail();
  void flagMail();

  void listenToConnection();
  static void on_WEBSOCKET_RECONNECTION();
  void on_Froced_off_Line_Event();

  KZMainView* m_view = nullptr;
  KZMainModel* m_mainModel = nullptr;
  Node* m_panel = nullptr;
  KZFightController* m_fight = nullptr;
  KZChatController* m_chat = nullptr;
  int m_popupStage = NothingShown;
  std::optional<gameobj::OfflineAward> m_offlineAward;
  float m_secondsSinceMailCheck = 0;
};
