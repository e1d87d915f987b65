// KZMainController: the opening of the features' screens.
#include "controller/bag/KZKnapsackController.h"
#include "controller/battle/KZFightController.h"
#include "controller/equip/KZEquipGamblingController.h"
#include "controller/hero/KZHeroEmbattleController.h"
#include "controller/hub/KZMainController.h"
#include "controller/mode/KZAdventureController.h"
#include "controller/mode/KZExpeditionController.h"
#include "controller/mode/KZGeocachController.h"
#include "controller/mode/KZPVPController.h"
#include "controller/mode/KZRankController.h"
#include "controller/shop/KZDrawController.h"
#include "controller/shop/KZShopController.h"
#include "controller/social/DailyRewards.h"
#include "controller/social/KZActivityController.h"
#include "controller/social/KZChatController.h"
#include "controller/social/KZFriendSystemController.h"
#include "controller/social/KZMailController.h"
#include "controller/social/KZSignController.h"
#include "view/social/KZChatView.h"
#include "view/social/KZOperateActivityView.h"

namespace {

constexpr const char* kFightScreen = "ctr_hook_fight_kz";
constexpr const char* kChatScreen = "ctr_chat_kz";
constexpr const char* kArenaScreen = "ctr_pvp_kz";

}  // namespace

void KZMainController::listenForShortcuts() {
  listen("goto_fight_scene_event", [this] { on_GOTO_FIGHT_SCENE_EVENT(); });
  listen("goto_card_scene_event", [this] { on_GOTO_CARD_SCENE_EVENT(); });
  listen("goto_equip_scene_event", [this] { on_GOTO_EQUIP_SCENE_EVENT(); });
  listen("goto_hero_scene_event", [this] { on_GOTO_HERO_SCENE_EVENT(); });
  listen("goto_mine_scene_event", [this] { on_GOTO_MINE_SCENE_EVENT(); });
  listen("goto_activity_scene_event", [this] { on_GOTO_ACTIVITY_SCENE_EVENT(); });
  listen("goto_mail_scene_event", [this] { on_GOTO_MAIL_SCENE_EVENT(); });
}

// --- The content panel --- The idle fight and the chat stay in it for good, hidden or shown.

void KZMainController::initFightView() {
  m_fight = KZFightController::create(panelSize());
  m_fight->m_mainModel = m_mainModel;
  m_fight->viewSizeInit(player()->getHookLevel(), true);
  // Until the story reaches Map, the fight is the player's first view: it stays visible, its
  // button is selected and the hub's music is not started. Afterwards it is built hidden and waits
  // for its button.
  if (hasStoryReached(Feature::Map)) {
    setSceneBgMusic();
    m_fight->setVisible(false);
  } else {
    m_view->setFunctionButtonIconMutex(FunctionButton::Fight);
  }
  m_panel->addChild(m_fight);
}

void KZMainController::initChatController() {
  m_chat = m_panel->addChild(KZChatController::create(panelSize()));
}

bool KZMainController::isFightShown() const {
  // Searched for in the panel and not through m_fight, because onEnter can open the offers, and so
  // come here, before initFightView has created the fight.
  const Node* fight = m_panel->getChildByName(kFightScreen);
  return fight && fight->isVisible();
}

// With the default empty name no kept screen matches, so those are hidden and the others removed,
// which leaves the town in view.
void KZMainController::setUiVisible(const std::string& name) {
  // Has to be asked before the loop hides the fight. Going from the fight to the fight keeps its
  // music.
  if (isFightShown() && name != kFightScreen) setSceneBgMusic();

  // Walks a copy of the list, since removeFromParent changes the panel's own list during the loop.
  for (Node* screen : std::vector(m_panel->getChildren())) {
    const std::string& own = screen->getName();
    // These three are hidden instead of removed. m_fight and m_chat are plain pointers used again
    // later, so the fight and the chat must stay in the panel.
    if (own != kFightScreen && own != kChatScreen && own != KZGrowUpGuideView::kName) {
      screen->removeFromParent();
    } else if (own == name) {
      screen->setVisible(true);
    } else if (own == kFightScreen) {
      if (name == kChatScreen) continue;  // the chat opens over the fight
      // Called for a fight that is hidden already as well, because this branch does not look at
      // its visibility.
      m_fight->onVisiblePress();
      screen->setVisible(false);
    } else {
      // Only the chat's content goes. The node itself stays for m_chat, and onButtomChatTouch
      // gives it a new view at the next opening.
      if (own == kChatScreen) screen->removeAllChildren();
      screen->setVisible(false);
    }
  }
  m_view->setChatButtonView(name == kFightScreen);
  m_view->find("SystemView")->setVisible(false);
  // onOpenPVP adds the arena to the scene and not to the panel, so the loop above does not reach
  // it.
  if (name != kArenaScreen) removeChildByName(kArenaScreen);
}

bool KZMainController::makeRoom(FunctionButton button, const std::string& screen) {
  // The button is selected even if the screen turns out to be open and the answer is false.
  // Without a screen name the panel is cleared each time and the answer is true, so such callers
  // build their screen anew at each touch.
  m_view->setFunctionButtonIconMutex(button);
  if (!screen.empty() && isOpen(screen)) return false;
  setUiVisible();
  return true;
}

// --- The function buttons ---

void KZMainController::onButtonAssociationTouch() {
  if (onJudgeFunctionOpen(Feature::Map, true)) return;
  makeRoom(FunctionButton::Association);
  // Has to come after makeRoom, whose setUiVisible call with an empty name has just hidden the
  // chat button.
  m_view->setChatButtonView(true);
}

void KZMainController::onButtonFightTouch() {
  if (!onJudgeFunctionOpen(Feature::Fight, true)) on_GOTO_FIGHT_SCENE_EVENT();
}

void KZMainController::on_GOTO_FIGHT_SCENE_EVENT() {
  // makeRoom would not do here: it clears the panel with an empty name, which hides the fight as
  // well.
  m_view->setFunctionButtonIconMutex(FunctionButton::Fight);
  if (isFightShown()) return;
  setUiVisible(kFightScreen);
  // The hook level may have moved on since the fight was last laid out, so it is read again.
  m_fight->viewSizeInit(player()->getHookLevel(), true);
}

void KZMainController::onOpenGeocach() {
  // The gate comes first, so a locked feature shows its tip and leaves both the selected button
  // and the panel as they were.
  if (onJudgeFunctionOpen(Feature::Mine, true)) return;
  if (!makeRoom(FunctionButton::Mine, "ctr_geocach_map_kz")) return;
  m_panel->addChild(KZGeocachController::create(panelSize()));
}

void KZMainController::onButtonTeamTouch() {
  if (onJudgeFunctionOpen(Feature::Team, true)) return;
  // Only a touch on the button clears its mark; the shortcut event goes straight to the screen and
  // leaves it.
  m_view->setFunctionView(FunctionButton::Team, false);
  on_GOTO_HERO_SCENE_EVENT();
}

void KZMainController::on_GOTO_HERO_SCENE_EVENT() {
  if (!makeRoom(FunctionButton::Team, "ctr_hero_embattle_kz")) return;
  m_panel->addChild(KZHeroEmbattleController::create(panelSize()));
}

void KZMainController::onButtonKnapsackTouch() {
  if (!onJudgeFunctionOpen(Feature::Bag, true)) on_GOTO_EQUIP_SCENE_EVENT();
}

void KZMainController::on_GOTO_EQUIP_SCENE_EVENT() {
  if (!makeRoom(FunctionButton::Knapsack, "ctr_knaspack_kz")) return;
  m_panel->addChild(KZKnapsackController::create(panelSize()));
}

void KZMainController::onOpenEquipCard() {
  if (onJudgeFunctionOpen(Feature::CardFlop, true)) return;
  if (!makeRoom(FunctionButton::Smithy, "ctr_equip_gambling_kz")) return;
  m_panel->addChild(KZEquipGamblingController::create(panelSize()));
}

// --- The town ---

void KZMainController::onSpriteClickTouch(s_MAIN_VIEW_CONTROL::SpriteIcon place) {
  playSound(kClickSound);
  switch (place) {
    case s_MAIN_VIEW_CONTROL::Mine: return onOpenGeocach();
    case s_MAIN_VIEW_CONTROL::Temple: return onOpenDraw();
    case s_MAIN_VIEW_CONTROL::Smithy: return onOpenEquipCard();
    case s_MAIN_VIEW_CONTROL::Arena: return onOpenPVP();
    case s_MAIN_VIEW_CONTROL::BlackMarket: return onOpenBlackMarket();
    // Opens a choice of two and not a screen; the adventure and expedition buttons each close it
    // again.
    case s_MAIN_VIEW_CONTROL::Airship: return m_view->setAdvExpView(true);
    default: return showTip("developFunction");
  }
}

void KZMainController::onOpenDraw() {
  if (onJudgeFunctionOpen(Feature::Draw, true)) return;
  if (!makeRoom(FunctionButton::Association, "ctr_draw_kz")) return;
  m_panel->addChild(KZDrawController::create(panelSize()));
}

void KZMainController::onOpenPVP() {
  if (onJudgeFunctionOpen(Feature::Arena, true)) return;
  // Called without a name, so an arena that is open already is removed before the new one is
  // added.
  makeRoom(FunctionButton::Association);
  addChild(makeAndInit<KZPVPController>());
}

void KZMainController::onOpenBlackMarket() {
  if (onJudgeFunctionOpen(Feature::BlackMarket, true)) return;
  // Goes past makeRoom, so the selected function button stays as it is and an open market is
  // replaced by a new one.
  setUiVisible();
  m_panel->addChild(KZShopController::create(panelSize(), _SHOP_TYPE::BlackMarket));
}

void KZMainController::onButtonAdventureTouch() {
  onOpenAdventureCopy();
  // Runs after a refusal at the gate too, so the choice closes either way.
  m_view->setAdvExpView(false);
}

void KZMainController::onOpenAdventureCopy() {
  if (onJudgeFunctionOpen(Feature::Adventure, true)) return;
  makeRoom(FunctionButton::Association);
  auto* adventures = m_panel->addChild(KZAdventureController::create(panelSize()));
  // Hands over the old value and stores true: the first opening in this process passes false,
  // later ones true. The flag is static and so outlives this scene, and it stays false if the
  // screen could not be created.
  if (adventures) adventures->onRequsetCopyInfo(std::exchange(m_bHasGameCopy, true));
}

void KZMainController::onButtonExpeditionTouch() {
  onOpenExpedition();
  m_view->setAdvExpView(false);
}

void KZMainController::onOpenExpedition() {
  if (onJudgeFunctionOpen(Feature::Expedition, true)) return;
  makeRoom(FunctionButton::Association);
  m_panel->addChild(KZExpeditionController::create(panelSize()));
}

// --- The side buttons ---

void KZMainController::onButtomEmailTouch() {
  if (onJudgeFunctionOpen(Feature::Mail, true)) return;
  // Selected here and not in the shared opener, so the shortcut event opens the mail without
  // changing the selected button.
  m_view->setFunctionButtonIconMutex(FunctionButton::Association);
  on_GOTO_MAIL_SCENE_EVENT();
}

void KZMainController::on_GOTO_MAIL_SCENE_EVENT() {
  // Comes before the rest, so that a repeated call does not throw away the open mail screen and
  // build it again.
  if (isOpen(kMailScreen)) return;
  m_view->setEMailButtonTip(false);
  setUiVisible();
  m_panel->addChild(KZMailController::create(panelSize()));
}

void KZMainController::onButtomFriendTouch() {
  if (onJudgeFunctionOpen(Feature::Friends, true)) return;
  if (!makeRoom(FunctionButton::Association, "ctr_friend_system_kz")) return;
  m_panel->addChild(KZFriendSystemController::create(panelSize()));
}

void KZMainController::onButtomChatTouch() {
  if (onJudgeFunctionOpen(Feature::Chat, true) || isOpen("view_chat_kz")) return;
  m_view->setChatButtonTip(false);
  // Shows the kept chat node. If the fight is visible it stays so beneath the chat; other screens
  // in the panel are removed.
  setUiVisible(kChatScreen);
  m_chat->setChatView(makeAndInit<KZChatView>(panelSize()));
}

void KZMainController::onButtomSignTouch() {
  if (onJudgeFunctionOpen(Feature::SignIn, true)) return;
  // Opening it by hand ends the greeting chain, so the next popup to close does not ask for the
  // sign-in once more.
  m_popupStage = SignInKnown;
  openSignIn();
}

void KZMainController::openSignIn() {
  if (!makeRoom(FunctionButton::Association, kSignScreen)) return;
  // Added to the scene with its own order, outside the panel, so setUiVisible does not remove it.
  addChild(KZSignController::create(), KZSignController::kZOrder);
}

void KZMainController::onButtomActivityTouch() {
  // The offers share the gate of the sign-in, just as they do in initOperateAcInfo.
  if (onJudgeFunctionOpen(Feature::SignIn, true)) return;
  m_popupStage = SignInKnown;
  openOffers();
}

void KZMainController::openOffers() {
  if (!makeRoom(FunctionButton::Association, "view_operate_act_kz")) return;
  addChild(KZOperateActivityView::create(visitFeature));
}

void KZMainController::onButtoEveryTaskTouch() {
  if (!onJudgeFunctionOpen(Feature::DailyTasks, true)) on_GOTO_ACTIVITY_SCENE_EVENT();
}

void KZMainController::on_GOTO_ACTIVITY_SCENE_EVENT() {
  if (!makeRoom(FunctionButton::Association, kDailyTasksScreen)) return;
  m_panel->addChild(KZActivityController::create(panelSize()));
}

void KZMainController::onButtomMainRankTouch() {
  // An open ranking is left untouched, and the selected function button is not changed in either
  // case.
  if (onJudgeFunctionOpen(Feature::Rankings, true) || isOpen("ctr_rank_kz")) return;
  setUiVisible();
  m_panel->addChild(KZRankController::create(panelSize()));
  m_view->setRankTip(false);
}

void KZMainController::onPanelGrowUpGuideTouch() {
  // One that another screen has hidden gives way to a fresh one.
  if (Node* former = m_panel->getChildByName(KZGrowUpGuideView::kName)) {
    if (former->isVisible()) return;
    // setUiVisible keeps this view, so without the removal a second child of the same name would
    // join the hidden one, and the search by name could find the wrong one.
    former->removeFromParent();
  }
  // Has to come before the new view is added, since it would hide a guide that is already in the
  // panel.
  setUiVisible();
  auto* popup = m_panel->addChild(makeAndInit<KZGrowUpGuideView>(panelSize()));
  if (!popup) return;
  popup->setGrowUpGuideViewDelegate(this);
  popup->bindNotification();
  popup->setShow(fmt::format("head_icon/{}.png", player()->getPlayerInfo()->icon_id),
                 player()->getPlayerFight());
}
