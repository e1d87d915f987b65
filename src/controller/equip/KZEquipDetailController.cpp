/*
 * Runs the detail screen of one piece: the buttons check their conditions and send requests or
 * open other screens, and the view changes when the matching events arrive. Handlers read m_piece
 * at the moment they run, because a refresh event may replace it with the piece now worn in a
 * slot.
 */
#include "controller/equip/KZEquipDetailController.h"

#include "controller/equip/EquipGrowth.h"
#include "controller/equip/KZChangeEquipController.h"
#include "controller/equip/KZEquipInheritController.h"
#include "controller/equip/KZEquipStrengthController.h"
#include "protocol/GameProtocol.pb.h"

bool KZEquipDetailController::init(unsigned heroId, KZEquip* piece, Size size) {
  m_view = addChild(makeAndInit<KZEquipDetailView>(size));
  // A null piece is refused here, since the later handlers use m_piece without testing it.
  if (!m_view || !piece) return false;
  setName("ctr_equip_detail_kz");
  setContentSize(size);
  m_heroId = heroId;
  m_piece = piece;
  m_view->setEquipDetailViewDelegate(this);
  m_view->addControlListening();
  listenToReplies();
  showPiece();
  return true;
}

// The quality event must carry an s_EQUIP_INFO and the refresh event an int, as both handlers
// dereference the data unchecked.
void KZEquipDetailController::listenToReplies() {
  listen("equip_lock_success_event", [this] {
    hideWait();
    m_view->setEquipLockDisplay(m_piece->getEquipLockState());
  });
  listen("equip_lock_fail_event", refusal("serverError1"));
  listen("equip_sell_out_success_event", [this] {
    hideWait();
    removeFromParent();
  });
  listen("equip_sell_out_fail_event", refusal("serverError1"));
  listen("equip_upgrade_quality_success_event",
         [this](const Event& event) { onQualityRaised(*event.data<s_EQUIP_INFO>()); });
  listen("equip_upgrade_quality_fail_event", refusal("upgradeFail"));
  listen("refresh_equip_detailinfo_event",
         [this](const Event& event) { onRefresh(*event.data<int>()); });
  listen("inherit_equip_success_event", [this] {
    // This piece is the giver in the inherit screen opened from here, so its strength has passed
    // to the other piece.
    m_piece->getEquipInfo()->strength = 0;
    showPiece();
  });
}

void KZEquipDetailController::showPiece() {
  m_view->setEquipAboutShow(*m_piece);
  m_view->setEquipLockDisplay(m_piece->getEquipLockState());
  createEquipAttribute();
}

void KZEquipDetailController::createEquipAttribute() { m_view->addEquipAttriToListView(*m_piece); }

// The number is either kSamePiece, which only redraws, or a slot of the hero. For a slot, the
// screen moves on to the piece worn there now; if the slot is empty, it keeps the old piece.
void KZEquipDetailController::onRefresh(int slot) {
  if (slot != KZEquipStrengthController::kSamePiece) {
    if (KZEquip* worn = wornPiece(m_heroId, static_cast<_EQUIP_SLOTS::Enum>(slot))) m_piece = worn;
  }
  showPiece();
}

void KZEquipDetailController::onButtonChangeEquipClick() {
  // Added to the parent, because a child of this screen would go away with it on the next line.
  getParent()->addChild(KZChangeEquipController::create(
      m_heroId, m_piece, m_piece->getConfigInfo()->child_type, getContentSize()));
  removeFromParent();
}

void KZEquipDetailController::onButtonLockEquipClick() {
  gameproto::PBLockEquip request;
  request.set_equip_id(m_piece->getItemId());
  // Asks for the opposite of the current state; the lock shown changes only when the success event
  // comes.
  request.set_lock_state(!m_piece->getEquipLockState());
  sendRequest(Msg_Equip_Lock_Req, request);
}

void KZEquipDetailController::onButtonSellOutEquipClick() {
  if (m_piece->getEquipLockState()) return m_view->showEquipLockTips();
  gameproto::PBSellEquip request;
  request.set_equip_id(m_piece->getItemId());
  sendAndWait(Msg_Equip_Sell_Out_Req, request);
}

void KZEquipDetailController::onButtonOpenStrengthClick() {
  if (!passGate(Feature::EquipStrength)) return;
  getParent()->addChild(KZEquipStrengthController::create(getContentSize(), m_piece, m_heroId));
}

void KZEquipDetailController::onButtonEquipPolishClick() {
  if (!passGate(Feature::EquipInherit)) return;
  const int needed = config()->common.inherit.start_lv;
  // Reaching the minimum is enough: with a start_lv of 10, strength 9 gets the tip and 10 opens
  // the screen.
  if (m_piece->getStrength() < needed) return showTip("inherit_equip_strength", needed);
  addChild(makeAndInit<KZEquipInheritController>(getContentSize(), m_piece.get(), m_heroId));
}
