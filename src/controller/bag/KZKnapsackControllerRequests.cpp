// What the bag asks of the server: batch sales, more places, and prizes.
#include "controller/bag/KZKnapsackController.h"
#include "other/Receiving.h"
#include "protocol/GameProtocol.pb.h"
#include "view/bag/KZKnapsackView.h"

namespace {

constexpr int kMostPlaces = KZPlayer::kMostBagPlaces;
constexpr int kEnlargement = KZPlayer::kBagEnlargement;

}  // namespace

void KZKnapsackController::listenToReplies() {
  listen("equip_sell_out_success_event", [this](const Event& event) {
    showGainTip("gold", *event.data<int>());
    sendFunTipEvent();
    hideWait();
  });
  listen("equip_sell_out_fail_event", refusal("serverError1"));
  listen("expand_pack_success_event", [this] {
    // The places are added locally once the server agrees, and before the grid numbers are drawn
    // from them.
    player()->addBagNum(m_page);
    setGridNumDisplay();
    onCloseAddBagTouch();
    hideWait();
  });
  listen("expand_pack_fail_event", refusal("expandfail"));
  // Prizes are requested with sendRequest rather than sendAndWait, so unlike the replies above
  // there is no wait to hide.
  listen("get_one_prize_fail_event", [] { showTip("receivefail"); });
}

void KZKnapsackController::onButtonBatchSaleTouch() {
  m_view->setAdditonLayerView(_BAGPANELTYPE::Sale, true);
  getCountQuality();
}

// Groups the whole bag by quality, whatever the filter, leaving out strengthened and locked
// pieces. The groups are rebuilt each time the sale popup opens, and the sale sends the ids
// gathered then.
void KZKnapsackController::getCountQuality() {
  m_saleGroups.clear();
  for (KZEquip* piece : player()->getEquipInfo()) {
    const s_EQUIP_INFO& info = *piece->getEquipInfo();
    if (info.strength == 0 && !info.lock_status) m_saleGroups[info.quality].push_back(info.id);
  }
  const auto count = [this](auto quality) {
    // Indexing the map adds an empty group for a quality the player has none of, which gives 0.
    return static_cast<int>(m_saleGroups[quality].size());
  };
  using enum e_QUALITY_TYPE::Enum;
  m_view->setEquipSellValue({count(Green), count(Blue), count(Purple), count(Orange)});
}

void KZKnapsackController::onButtonQualityBatchSaleTouch(e_QUALITY_TYPE::Enum quality) {
  onPanelTouch(_BAGPANELTYPE::Sale);
  // The reference stays valid while the request is filled, as nothing is added to or cleared from
  // the map in between.
  const std::vector<unsigned>& pieceIds = m_saleGroups[quality];
  if (pieceIds.empty()) {
    return showTip("equip_sale_batch_null", language(e_QUALITY_TYPE::getString(quality)));
  }
  gameproto::PBSellEquip request;
  request.mutable_equip_ids()->Assign(pieceIds.begin(), pieceIds.end());
  sendAndWait(Msg_Equip_Sell_Out_Req, request);
}

void KZKnapsackController::onButtonAddNumTouch() {
  m_view->setAdditonLayerView(_BAGPANELTYPE::Expansion, true);
  // Whole steps only: with 12 places left and steps of 5, this would show 2.
  m_view->setAddBagCount((kMostPlaces - placesOfPage()) / kEnlargement);
}

void KZKnapsackController::onAddBagNum() {
  if (!canAfford(ItemChildType::Diamond, KZPlayer::kBagEnlargementPrice)) {
    return showTip("notenoughgem");
  }
  // An enlargement that lands exactly on the limit is still allowed.
  if (placesOfPage() + kEnlargement > kMostPlaces) return showTip("baglimit");
  using Request = gameproto::ReqExpandPackSlot;
  Request request;
  request.set_pack_type(m_page == e_Bag_Equip ? Request::EQUIP_PACK : Request::PROP_PACK);
  request.set_expand_count(kEnlargement);
  sendAndWait(Msg_Expand_Pack_Req, request);
}

void KZKnapsackController::onAloneReceive(KZPublicSlotView* slot) {
  const _SLOT_ITEM_TYPE type = slot->getSlotType();
  if (type == _SLOT_ITEM_TYPE::None) return;
  // Any tile that is not equipment is checked against the room for props.
  if (!checkBagRoom(type == _SLOT_ITEM_TYPE::Equip ? s_ITEM_MAIN_TYPE::Equip
                                                   : s_ITEM_MAIN_TYPE::Prop)) {
    return;
  }
  gameproto::ReqGetOnePrize request;
  // Tags count from 0 and the request from 1, so the first tile asks for prize 1.
  request.set_prize_index(slot->getTag() + 1);
  sendRequest(Msg_Get_One_Prize_Item_Req, request);
}

void KZKnapsackController::onButtonAllReceiveTouch() {
  player()->getDrawBagInfo().empty() ? showTip("DrawBagTips1") : allReceiveDraw();
}

// With one bag full, the server still hands over what belongs in the other.
void KZKnapsackController::allReceiveDraw() {
  // Both rooms are checked up front, so that a full equipment bag doesn't skip the check of the
  // props. The request is dropped only if both fail.
  const bool roomForEquips = checkBagRoom(s_ITEM_MAIN_TYPE::Equip);
  const bool roomForProps = checkBagRoom(s_ITEM_MAIN_TYPE::Prop);
  if (!roomForEquips && !roomForProps) return;
  gameproto::ReqGetOnePrize request;
  request.set_quick_get(true);
  sendRequest(Msg_Get_One_Prize_Item_Req, request);
}
