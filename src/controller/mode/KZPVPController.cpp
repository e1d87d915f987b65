/*
 * Runs the arena screen: asks for the standing when it opens and turns the view's buttons into
 * challenges, prize claims, the line-up and the shop. The player's m_arena is the shared record,
 * from which showStanding and the prize list draw and in which a claim is noted. The line-up, the
 * prize list and the shop open inside the panel that the view provides.
 */
#include "controller/mode/KZPVPController.h"

#include "controller/battle/KZQTEFightController.h"
#include "controller/hero/KZHeroEmbattleController.h"
#include "controller/shop/KZShopController.h"
#include "model/config/Prizes.h"
#include "view/mode/KZPVPListView.h"
#include "view/mode/KZPVPView.h"
#include "view/widget/KZAwardShowView.h"

bool KZPVPController::init() {
  setName("ctr_pvp_kz");
  setContentSize(visibleSize());
  m_view = addChild(makeAndInit<KZPVPView>());
  if (!m_view) return false;
  m_view->setDelegate(this);
  m_view->setonButtonListener();
  m_panel = m_view->getVisiblePanel();
  listenToReplies();
  // The team's power is the top bar's, and changes with its heroes' levels and gear meanwhile.
  m_shownPower = player()->getPlayerFight();
  // Interval 0 checks on every frame, at the price of one comparison. The heroes are redrawn only
  // when the power differs from the one last shown.
  schedule("power", 0, [this](float) {
    if (player()->getPlayerFight() != m_shownPower) showTeam();
  });
  // Sent once the listeners are in place, so that the reply finds its handler.
  sendAndWait(Msg_Sync_Arena_Info_Req);
  return true;
}

void KZPVPController::showTeam() {
  // Noted here as well, so that a redraw caused by a reply is not repeated by the next frame's
  // check.
  m_shownPower = player()->getPlayerFight();
  m_view->setHeroEmbattle();
}

void KZPVPController::listenToReplies() {
  listen("sync_arena_info_success_event", [this] {
    // Cleared only on success. A failed sync shows the record held from before and leaves the flag
    // as it was.
    player()->m_arenaNeedsSync = false;
    showStanding();
  });
  listen("sync_arena_info_faild_event", [this] { showStanding(); });
  listen("arena_challenge_success_event",
         [this](const Event& event) { onFight(*event.data<_HOOK_FIGHT_LOG>()); });
  listen("arena_challenge_faild_event", refusal("serverError1"));
  listen("get_arena_reward_success_event", [this] { onPrizeClaimed(); });
  listen("get_arena_reward_fail_event", refusal());
  listen("update_team_suc_event", [this] { showTeam(); });
}

void KZPVPController::showStanding() {
  hideWait();
  m_view->onRefreshViewDisplay(player()->m_arena);
}

void KZPVPController::setPVPFighting() { sendAndWait(Msg_Arena_Challenge_Req); }

void KZPVPController::onFight(const _HOOK_FIGHT_LOG& log) {
  KZQTEFightController::start(_KZ_QTE_FIGHT_TYPE::Arena, log);
  // Also takes down the wait view that the challenge put up.
  showStanding();
  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::MineOrArena, 1);
}

void KZPVPController::setEditArmy() {
  auto* lineUp = KZHeroEmbattleController::create(m_panel->getContentSize());
  if (!lineUp) return;
  lineUp->setIsOpenCloseBtn(true);
  m_panel->addChild(lineUp);
}

void KZPVPController::setFightJournal() { showTip("developFunction"); }

void KZPVPController::setRankList() { showTip("developFunction"); }

void KZPVPController::setRankReward() {
  m_rewardList = m_panel->addChild(KZPVPListView::create(m_panel->getContentSize()));
  if (!m_rewardList) return;
  m_rewardList->setDelegate(this);
  m_rewardList->addListView(player()->m_arena);
}

void KZPVPController::onButtonGetReward() { sendAndWait(Msg_Get_Arena_Prize_Req); }

void KZPVPController::onPrizeClaimed() {
  hideWait();
  // The prize is looked up by the rank type in the record and credited here. If there is none,
  // nothing is awarded, but the claim is still noted below.
  if (const DropEntry* prize = arenaPrize(player()->m_arena.rank_type)) {
    player()->updateExistingMoneyNum(static_cast<ItemChildType::Enum>(prize->id), prize->count);
    KZAwardShowView::create(
        {{s_ITEM_MAIN_TYPE::Currency, prize->id, prize->count, e_QUALITY_TYPE::Orange}});
  }
  // Kept in the record too, so that a list opened later starts from the claimed state.
  player()->m_arena.prize_flag = false;
  // The list may have been closed while the claim was on its way, and the weak pointer is null
  // then.
  if (m_rewardList) m_rewardList->setClaimable(false);
}

void KZPVPController::onButtonShop() {
  m_panel->addChild(KZShopController::create(m_panel->getContentSize(), _SHOP_TYPE::Arena));
}
