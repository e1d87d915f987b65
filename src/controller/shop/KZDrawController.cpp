/*
 * Takes a draw from the button to the prizes on show. A button passes the checks on money and bag
 * room and sends one request; the reply comes back as an event, upon which the price is paid
 * locally, the prizes become slots and the heroes join the player. The reply handler takes the
 * kind of draw from m_kind, so that field must keep its value until the reply is in. The exchange
 * of soul for a hero has its own request and reads its offers from the view.
 */
#include "controller/shop/KZDrawController.h"

#include "model/config/Prices.h"
#include "model/reply/AddtionData.h"
#include "other/Receiving.h"
#include "protocol/GameProtocol.pb.h"
#include "view/hero/KZSuccessView.h"
#include "view/shop/KZDrawView.h"
#include "view/shop/PrizeSlot.h"

namespace {

// One more than the ten upper places, so a full ten-fold draw puts its last prize in the lower
// region.
constexpr int kPrizesOfTenDraws = 11;
constexpr int kColumns = 5;
constexpr int kUpperPlaces = 2 * kColumns;
constexpr float kBonusPrizeDrop = 50;
constexpr const char* kPopupClosed = "success_close";

}  // namespace

bool KZDrawController::init(Size size) {
  setName("ctr_draw_kz");
  setContentSize(size);
  m_view = addChild(KZDrawView::create(size, this));
  if (!m_view) return false;
  // With None the three prices are filled in, but no icon and price of a current draw.
  setDrawExpendData(s_DRAW_TYPE::None);
  listenToReplies();

  gameproto::PBExchangeHeroData request;
  // The flag turns true on a successful reply and stays as it was on a failed one, so after a
  // first failure the next opening sends false again.
  request.set_is_synchronization(player()->m_exchangeReceived);
  sendAndWait(Msg_Get_Exchange_Hero_Req, request);
  return true;
}

void KZDrawController::listenToReplies() {
  const auto showOffers = [this] {
    hideWait();
    m_view->onShowExchangeUIDisplay();
  };
  observe("draw_success_msg", [this](const Event& event) {
    on_DRAW_SUCCESS_MSG(event.data<AddtionData<s_ITEM_DATA>>()->m_values);
  });
  observe("draw_fialure_msg", refusal("serverError1"));
  listen("draw_synchronization_info_success_event", [showOffers] {
    player()->m_exchangeReceived = true;
    showOffers();
  });
  listen("draw_synchronization_info_fail_event", showOffers);
  listen("draw_exchange_success_event",
         [this](const Event& event) { onExchanged(*event.data<_HERO_INFO>()); });
  listen("draw_exchange_fail_event", refusal("exchange_hero_fail"));
}

void KZDrawController::onButtonCloseTouch() {
  dispatchEvent("Chat_Button_View_Event");
  m_view->closeMainFunView();
}

int KZDrawController::getDrawExpendNum(s_DRAW_TYPE::Enum kind, int offset) {
  // The price depends on the count of gold draws. With a count of 5, offset 0 asks for the price
  // at 5 and offset -1 for the price at 4.
  return drawPrice(kind, player()->getGoldDrawTime() + offset).amount;
}

ItemChildType::Enum KZDrawController::getDrawExpendType(s_DRAW_TYPE::Enum kind) {
  return drawPrice(kind, 0).currency;
}

std::string KZDrawController::getDrawExpendIcon(s_DRAW_TYPE::Enum kind) {
  return KZCommon::getFrameWithCurrent(getDrawExpendType(kind));
}

void KZDrawController::setDrawExpendData(s_DRAW_TYPE::Enum kind) {
  m_view->setDrawExpendDataShow(getDrawExpendNum(s_DRAW_TYPE::TenDiamond),
                                getDrawExpendNum(s_DRAW_TYPE::Diamond),
                                getDrawExpendNum(s_DRAW_TYPE::Gold));
  if (kind == s_DRAW_TYPE::None) return;
  m_view->setDrawExpendShow(getDrawExpendIcon(kind), getDrawExpendNum(kind));
}

void KZDrawController::onButtonDiamondTenDrawTouch() {
  if (passGate(Feature::TenDraw)) tryDraw(s_DRAW_TYPE::TenDiamond);
}

void KZDrawController::tryDraw(s_DRAW_TYPE::Enum kind) {
  if (!canAfford(getDrawExpendType(kind), getDrawExpendNum(kind))) return showTip("lackMoney");
  // Set before the request goes out, because the reply handler and a repeated draw both read the
  // kind from here.
  m_kind = kind;
  sendDrawMsg(kind);
}

void KZDrawController::sendDrawMsg(s_DRAW_TYPE::Enum kind) {
  const int places = kind == s_DRAW_TYPE::TenDiamond ? kPrizesOfTenDraws : 1;
  // Room is checked for the whole draw at once: with 10 free places a ten-fold draw is refused,
  // since it needs 11.
  if (player()->getDrawSlotSpace() < places) return showTip("bagcounttip");
  gameproto::ReqLottery request;
  request.set_draw_type(kind);
  sendAndWait(Msg_Draw_Lottery_Req, request);
}

void KZDrawController::on_DRAW_SUCCESS_MSG(const std::vector<s_ITEM_DATA>& prizes) {
  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::Draw, 1);
  // Offset -1 charges for the draw just made, while the refresh on the next line shows what
  // another one would cost.
  pay(getDrawExpendType(m_kind), getDrawExpendNum(m_kind, -1));
  setDrawExpendData(m_kind);
  hideWait();

  // The slots tell new heroes from known ones, so they are made before any hero joins.
  std::vector<KZKnapsackSlotView*> slots;
  std::vector<_HERO_INFO> heroes;
  for (const s_ITEM_DATA& prize : prizes) {
    if (KZKnapsackSlotView* slot = makePrizeSlot(prize)) slots.push_back(slot);
    if (prize.item_type == s_ITEM_MAIN_TYPE::Hero) heroes.push_back(heroFromBytes(prize.item_data));
  }
  // Both lists are members because the hero effect reads them later, when the player leaves the
  // result. Emptying them first keeps out the heroes of an earlier draw.
  m_groups.clear();
  m_replaced.clear();
  player()->drawHeroDataUpdate(heroes, m_groups, m_replaced);
  if (slots.empty()) return;

  // Eleven slots split into 10 above and 1 below. A single prize leaves the lower span empty, and
  // placing an empty span does nothing.
  const size_t upper = std::min<size_t>(slots.size(), kUpperPlaces);
  computerDrawPosition(E_REGION_SELECT::Upper, std::span(slots).first(upper));
  computerDrawPosition(E_REGION_SELECT::Lower, std::span(slots).subspan(upper));
  m_view->setDrawShow(slots);
}

// One centred row on the region's floor, or two that share its height.
void KZDrawController::computerDrawPosition(E_REGION_SELECT region,
                                            std::span<KZKnapsackSlotView*> slots) {
  const auto [origin, area] = m_view->getResultRegion(region);
  const auto [width, height] = kTileSize;
  const int count = std::ssize(slots);
  const int columns = std::min(count, kColumns);
  // The gap is measured for five columns even when fewer are filled, so tiles stand equally far
  // apart in short and full rows. Tiles 100 wide in an area of 600 give trunc(100 / 6) = 16.
  const float gapX = std::trunc((area.width - kColumns * width) / (kColumns + 1));
  const float gapY = std::trunc((area.height - 2 * height) / 3);
  // Centres the columns in use. With those same numbers, one tile starts at (600 - 100) / 2 = 250
  // and five start at (600 - 500 - 64) / 2 = 18. An incomplete second row starts at the margin of
  // the first.
  const float margin = (area.width - columns * width - (columns - 1) * gapX) / 2;
  const float floor = origin.y - (region == E_REGION_SELECT::Lower ? kBonusPrizeDrop : 0);

  for (int index = 0; index < count; ++index) {
    const int row = index / kColumns;
    const float x = margin + (width + gapX) * (index % kColumns);
    // Rows are counted from the top while y grows upwards. Tiles 100 high in an area of 300 have a
    // gap of 33, so row 0 lies at 167 and row 1 at 34.
    const float y = count <= kColumns ? 0 : area.height - (row + 1) * (gapY + height);
    slots[index]->setAnchorPoint(kAnchorMiddle);
    slots[index]->setPosition({x + width / 2, floor + y + height / 2});
  }
}

void KZDrawController::onShowNewHeroEffect(unsigned heroId) {
  showWait();
  listen(kPopupClosed, [this] {
    stopListening(kPopupClosed);
    m_view->onCloseCallback();
  });
  // The callback holds no pointer to this screen; it reports the closing as an event, which the
  // listener above picks up.
  KZSuccessView::showNewHero(*player()->getHeroInfo(heroId)->m_info,
                             [] { dispatchEvent(kPopupClosed); });
}

void KZDrawController::onButtonShowAnimation(bool drawAgain) {
  // The popup lies on the scene, and may outlast this screen.
  const auto proceed = [self = RefPtr<KZDrawController>(this), drawAgain] {
    // The captured RefPtr keeps the controller alive, and this test keeps it from touching its
    // view once it has left the stage.
    if (self->isRunning()) self->SubsequentActions(drawAgain);
  };
  // A result of false means that the effect will not call back, so the next step is taken here at
  // once.
  if (!KZCommon::onShowGetHeroEffect(m_groups, m_replaced, false, proceed)) proceed();
}

void KZDrawController::SubsequentActions(bool drawAgain) {
  m_view->showSoul();
  m_view->hideResult();
  // Goes through tryDraw again, so money and bag room are checked afresh for the repeated draw.
  if (drawAgain) tryDraw(m_kind);
}

void KZDrawController::onButtonRereshTouch() { showTip("developFunction"); }

void KZDrawController::onButtonExchangeTouch() {
  const DRAWHEROINFO& offer = m_view->getFrontOffer();
  if (!canAfford(ItemChildType::Soul, offer.cost)) return showTip("draw_hun_dot_litter");
  // Hero id 0 marks an offer without a hero, for which nothing is sent.
  if (offer.heroId == 0) return;
  gameproto::PBExchangeHeroData request;
  request.set_hero_index(offer.listIndex);
  sendAndWait(Msg_Do_Exchange_Hero_Req, request);
}

void KZDrawController::onExchanged(const _HERO_INFO& hero) {
  hideWait();
  receiveHeroes({hero});
  player()->m_exchange.exchange_hero_id = hero.config_id;
  // Looks the offer up by the hero received, not by what is in front now, so the price fits even
  // if the player has turned to another offer meanwhile.
  pay(ItemChildType::Soul, m_view->getOfferOf(hero.config_id).cost);
  m_view->onExchangeHeroSuccess();
}
