/*
 * Shows the current boss of the player's expedition chain and turns the panel's buttons into
 * server requests. The player's expedition record is the shared state: most replies lead back to
 * onInitMainView, which redraws the page from that record and settles whether the right button
 * claims a reward or opens the line-up. Requests made with sendAndWait put up a wait view, which
 * the success handlers take down with hideWait. A claimed reward replaces the record at once, but
 * the page is redrawn from it only after the old one has faded.
 */
#include "controller/mode/KZExpeditionController.h"

#include "controller/battle/KZQTEFightController.h"
#include "protocol/GameProtocol.pb.h"
#include "view/widget/KZAwardShowView.h"
#include "view/widget/KZConfirmationBoxView.h"

using gameproto::PBExpditionData;

namespace {

// Compared with the record's boss_state_type, so the order is fixed: Waiting is 0, Beaten 1 and
// AllBeaten 2.
enum BossState : unsigned { Waiting, Beaten, AllBeaten };

constexpr const char* kOpenSound = "music/audio/Open.mp3";
// The page has faded out by then.
constexpr float kPageTurnSeconds = 0.5f;

const s_EXPEDITION_INFO& expedition() { return *player()->getExpeditionInfo(); }

// Looked up anew at each call, so it follows a change of the record's config id. Callers must
// allow for null.
const _s_EXPEDITION_CONFIG* chain() {
  return config()->getExpeditionConfig(expedition().expedition_config_id);
}

std::string fightBackground() {
  if (!chain() || chain()->fight_bg.empty()) return {};
  const auto& backgrounds = chain()->fight_bg;
  // The boss index can run past the pictures, for instance once the chain is done, and then the
  // first one serves. With three backgrounds, index 2 gives the third and index 3 the first.
  const unsigned index = expedition().kill_boss_index;
  return backgrounds[index < backgrounds.size() ? index : 0];
}

}  // namespace

bool KZExpeditionController::init(Size size) {
  setName("ctr_expedition_kz");
  setContentSize(size);
  m_bossPanel = addChild(KZBossInfoView::create(size));
  if (!m_bossPanel) return false;
  m_bossPanel->setDelegate(this);
  m_bossPanel->addListenerUI();
  // Comes after the panel is in place, because the handlers use m_bossPanel without checking it.
  listenToReplies();
  return true;
}

void KZExpeditionController::listenToReplies() {
  // Serves the replies that need no more than a redraw. Each listener holds its own copy, since
  // this local ends with the method.
  const auto showAnew = [this] {
    hideWait();
    onInitMainView();
  };
  listen("expedition_getdata_success_event", showAnew);
  listen("expedition_resetval_success_event", [this] { showResets(); });
  listen("expedition_fightdata_suc_event",
         [this](const Event& event) { onFight(*event.data<_HOOK_FIGHT_LOG>()); });
  listen("expedition_fightdata_fail_event", [showAnew] {
    showTip("serverError1");
    showAnew();
  });
  listen("expedition_buyreset_success_event", [this] {
    showResets();
    hideWait();
  });
  listen("expedition_buyreset_fail_event", refusal("reset_buy_fail"));
  listen("expedition_reset_success_event", showAnew);
  listen("expedition_reset_fail_event", refusal("reset_fail"));
  listen("expedition_award_success_event",
         [this](const Event& event) { onAward(*event.data<PBExpditionData>()); });
  listen("expedition_award_fail_event", refusal());
}

// Draws from the record already held, then asks for news. A known chain is synchronized in the
// background; with id 0 there is nothing to show yet, so the screen waits for the reply.
void KZExpeditionController::onEnter() {
  Node::onEnter();
  onInitMainView();
  if (expedition().expedition_config_id != 0) {
    sendRequest(Msg_Synchronization_Expedition_Req);
  } else {
    sendAndWait(Msg_Get_ExpeditionInfo_Req);
  }
}

void KZExpeditionController::onInitMainView() {
  const s_EXPEDITION_INFO& state = expedition();
  const bool known = chain() && !chain()->boss_list.empty();
  m_bossPanel->setBackgroundView(known);
  if (!known) {
    // Id 0 is the state in which onEnter asks for the record, so it passes in silence. Another id
    // without a row, or with an empty boss list, is logged.
    if (state.expedition_config_id == 0) return;
    return logError("Expedition Config Id Error {} ______________", state.expedition_config_id);
  }

  const auto& bosses = chain()->boss_list;
  // The index counts from 0: in a chain of five, 4 is the last boss and 5 means that all are done.
  const bool pastTheEnd = state.kill_boss_index >= bosses.size();
  const bool complete =
      pastTheEnd || (state.boss_state_type == AllBeaten && state.boss_res_hp == 0);
  // Past the end nothing is claimed, even if the state still says Beaten. onTouchBossInfoRight
  // reads this flag later, so it has to be settled at each redraw.
  m_rewardWaits = !pastTheEnd && state.boss_state_type == Beaten;
  m_bossPanel->setButtonEnable(!complete);
  m_bossPanel->setBossCompleteAct(complete);
  m_bossPanel->setBossRightButtonTxt(language(m_rewardWaits ? "BossInfoText4" : "BossInfoText3"));
  m_bossPanel->setRightButtonEffect(m_rewardWaits);

  // The subtraction cannot wrap, because an empty boss list has returned above.
  const int index = static_cast<int>(pastTheEnd ? bosses.size() - 1 : state.kill_boss_index);
  // Past the end of the chain the last boss stands beaten, without hit points.
  const int hp = pastTheEnd ? 0 : static_cast<int>(state.boss_res_hp);
  // Zero hit points have two meanings: with Waiting the boss is unfought and gets full health in
  // showBoss, with the other states it is dead.
  const bool neverFought = !pastTheEnd && state.boss_state_type == Waiting && hp == 0;
  showBoss(bosses[index], neverFought, hp, m_rewardWaits || complete);
  showResets();
  // Pages count from 1, so index 0 is page 1.
  m_bossPanel->setBossPages(index + 1);
}

void KZExpeditionController::showBoss(const _s_EXPEDITION_CONFIG::_S_BOSSDATA_INFO& boss,
                                      bool neverFought, int hp, bool beaten) {
  using enum s_ATTRIBUTE_ITEM_TYPE::Enum;
  const s_HERO* unit = config()->getHeroByID(boss.monster_id);
  // Returns before anything is set, so the panel keeps the boss it showed before.
  if (!unit) return logError("{} MonseterID Error____________", boss.monster_id);
  // The server has no hit points for a boss that was never fought.
  if (neverFought) hp = unit->init[Hp];
  m_bossPanel->setMonsterProperty(unit->init[PhyAtk], unit->init[PhyDef], unit->init[Hp], hp);
  m_bossPanel->setBoosLoadBarView(true);
  m_bossPanel->setBossSpine(boss.monster_id, beaten);
  m_bossPanel->setMonsterName(unit->name);
  m_bossPanel->setRecommendFight(boss.recommend_fighting);
  m_bossPanel->setSkillDesc(*unit);
  m_bossPanel->setBossDrop(boss.drop_id);
}

void KZExpeditionController::showResets() {
  m_bossPanel->setBossResetValue(player()->getExpeditionResetVal());
}

void KZExpeditionController::onTouchBossInfoRight() {
  playSound(kOpenSound);
  if (m_rewardWaits) return sendAndWait(Msg_Receive_Expedition_Reward_Req);
  onInitTeamView();
}

void KZExpeditionController::onTouchBossInfoLeft() {
  playSound(kTabSound);
  const int vip = config()->getExpeditionOpenVIp();
  // The two sides may differ in signedness, and cmp_less compares their true values. With a limit
  // of 3, VIP 2 is turned away and VIP 3 goes on to the check of the resets left.
  if (std::cmp_less(player()->getPlayerInfo()->vip, vip)) {
    return showTip("openLevelTip", fmt::format("VIP{}", vip));
  }
  if (player()->getExpeditionResetVal() <= 0) return showTip("resetValNull");
  sendAndWait(Msg_Reset_Expedition_Req);
}

void KZExpeditionController::onAddInitExpeditionTouch() {
  playSound(kTabSound);
  const int price = config()->getExpeditionResetMoney();
  // Checked before the question is put, so the box appears only to a player who can pay. The
  // request itself leaves only on confirmation.
  if (!canAfford(ItemChildType::Diamond, price)) return showTip("lackMoney");
  confirm(this, language("shopTitleTxt"), language("shopTipExpend1", price),
          [] { sendAndWait(Msg_Buy_Expedition_Frequency_Req); });
}

void KZExpeditionController::onFight(const _HOOK_FIGHT_LOG& log) {
  // No callback is passed, unlike in the mine's fights, because the reward for a beaten boss is
  // claimed separately with the right button.
  KZQTEFightController::start(_KZ_QTE_FIGHT_TYPE::Expedition, log, {}, fightBackground());
  hideWait();
  onInitMainView();
}

void KZExpeditionController::onAward(const PBExpditionData& reply) {
  // Replaced first, so that the delayed onInitMainView finds the next boss. Until then the panel
  // still holds the beaten one.
  player()->setExpeditionInfo(toRecord<s_EXPEDITION_INFO>(reply.expedition_info()));
  AwardList awards;
  player()->addDropInfo(toRecords<_DROP_ITEM_INFO>(reply.award()), awards);
  KZAwardShowView::create(awards);
  hideWait();
  m_bossPanel->setBackgroundAct(false);
  scheduleOnce("nextBoss", kPageTurnSeconds, [this] { onInitMainView(); });
}
