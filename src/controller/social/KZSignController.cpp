/*
 * Runs the daily sign-in screen. Entering the scene asks the server for the sign-in state, and the
 * reply draws the month. Signing in and taking a package each send a request, and the reward is
 * given when the success event arrives. The handlers then update player()->m_sign themselves and
 * call announceProgress, which redraws the month from that state.
 */
#include "controller/social/KZSignController.h"

#include "controller/social/DailyRewards.h"
#include "other/Receiving.h"
#include "protocol/GameProtocol.pb.h"
#include "view/social/KZSignView.h"
#include "view/widget/KZAwardShowView.h"
#include "view/widget/KZItemInfomationView.h"

namespace {

using gameproto::PBSignData;

// The table names the reward; a piece or a hero comes made in the reply.
void receive(const SIGNACTIVITY::Day& day, const PBSignData& reply) {
  if (day.main_type == s_ITEM_MAIN_TYPE::Equip && reply.has_equip_info()) {
    // The finished piece brings its own config_id and quality, so the award view shows those
    // instead of the table's values.
    const auto piece = toRecord<s_EQUIP_INFO>(reply.equip_info());
    player()->increaseEquip({piece}, true);
    KZAwardShowView::create({{day.main_type, piece.config_id, 1, piece.quality}});
  } else if (day.main_type == s_ITEM_MAIN_TYPE::Hero && reply.has_hero_info()) {
    const auto hero = toRecord<_HERO_INFO>(reply.hero_info());
    receiveHeroes({hero});
    KZAwardShowView::create({{day.main_type, hero.config_id, 1, hero.quality}});
  } else {
    receivePropOrCurrency(day.main_type, day.id, day.count);
  }
}

}  // namespace

bool KZSignController::init() {
  setName("ctr_sign_kz");
  setContentSize(visibleSize());
  m_view = addChild(makeAndInit<KZSignView>(visibleSize(), *this));

  listen("sign_get_info_success_event", [this] {
    player()->m_signReceived = true;
    showMonth();
  });
  listen("sign_get_info_fail_event", [this] { showMonth(); });
  listen("sign_do_info_success_event", [this](const Event& event) { onSigned(event); });
  listen("sign_do_info_fail_event", refusal("levelfail"));
  listen("sign_get_reward_success_event", [this](const Event& event) { onPackageTaken(event); });
  listen("sign_get_reward_fail_event", refusal("levelfail"));
  return m_view != nullptr;
}

void KZSignController::onEnter() {
  Node::onEnter();
  PBSignData request;
  // m_signReceived is kept on the player, so it is still set when this screen is opened again
  // after a successful reply.
  request.set_is_synchronization(player()->m_signReceived);
  sendAndWait(Msg_Get_Sign_Info_Req, request);
}

const SIGNACTIVITY& KZSignController::getMonth() const {
  static const SIGNACTIVITY kUnknown;
  const int month = player()->m_sign.now_time;
  // Months count from 1 and the table from 0: month 3 reads signMonths[2]. A month outside the
  // table gives an empty one, static so that the returned reference stays valid.
  return month >= 1 && month <= std::ssize(config()->signMonths) ? config()->signMonths[month - 1]
                                                                 : kUnknown;
}

void KZSignController::showMonth() {
  hideWait();
  // The state is synchronised before drawing. This also runs after a failed request, and then
  // shows what the player already has.
  player()->synPlayerSignInfo();
  m_view->showCalendar();
  m_view->onShowSignDisplay(player()->m_sign);
}

void KZSignController::onButtonGetReward(int position) {
  const SignState& state = player()->m_sign;
  // sign_day counts the days signed so far, so it is also the position of the next one: after 4
  // sign-ins, position 4 is the fifth day. Once today is signed, touching that day shows its item
  // instead.
  if (position == kSignButton || (position == state.sign_day && !state.is_sign_today)) {
    return sendAndWait(Msg_Do_Sign_Req);
  }
  const SIGNACTIVITY::Day& day = getMonth().days.at(position);
  addChild(KZItemInfomationView::createFor(ItemIdentity(day.main_type, day.id, day.quality)));
}

void KZSignController::onSigned(const Event& event) {
  SignState& state = player()->m_sign;
  const auto& days = getMonth().days;
  // The reward is read before sign_day moves on: at 4 it is days[4], and the count then becomes 5.
  // Past the last day of the table no reward is given, but the count still grows.
  if (std::cmp_less(state.sign_day, days.size()))
    receive(days[state.sign_day], *event.data<PBSignData>());
  state.is_sign_today = true;
  ++state.sign_day;
  announceProgress();
}

void KZSignController::onButtonPackageReward(int index) {
  if (index >= std::ssize(getMonth().packages)) return;
  const SIGNACTIVITY::Package& package = getMonth().packages[index];
  if (!package.reachable || package.taken) return previewDrop(package.drop_id);
  // onPackageTaken does not read the package's id from the reply, so it is remembered here.
  m_packageAskedFor = package.days;
  PBSignData request;
  request.set_award_id(package.days);
  sendAndWait(Msg_Receive_Sign_Reward_Req, request);
}

void KZSignController::onPackageTaken(const Event& event) {
  receiveDrops(toRecords<_DROP_ITEM_INFO>(event.data<PBSignData>()->award()));
  // Recorded before announceProgress, so that the redraw already counts this package as taken.
  player()->m_sign.receive_reward.push_back(m_packageAskedFor);
  announceProgress();
}

void KZSignController::announceProgress() {
  showMonth();
  // showMonth has synchronised already; this call is for the result, which decides whether the
  // event is sent.
  const bool isHasRedPoint = player()->synPlayerSignInfo();
  if (!isHasRedPoint) dispatchEvent("sign_get_new_event");
  player()->getMainHasRedPoint();
}
