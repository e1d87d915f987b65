/*
 * Passes the strength of one piece, the giver, to another of the same kind from the bag. Picking a
 * row fixes the heir and the terms, and the success event then pays and applies those stored
 * terms. Row numbers index m_candidates, so the table has to be reloaded whenever that list is
 * sorted again.
 */
#include "controller/equip/KZEquipInheritController.h"

#include <algorithm>

#include "controller/equip/EquipGrowth.h"
#include "protocol/GameProtocol.pb.h"

namespace {

// Works on a copy, so the piece itself changes only when the record is passed to updateEquipQua.
s_EQUIP_INFO withStrength(KZEquip& piece, int strength) {
  s_EQUIP_INFO record = *piece.getEquipInfo();
  record.strength = strength;
  return record;
}

}  // namespace

bool KZEquipInheritController::init(Size size, KZEquip* giver, unsigned heroId) {
  m_view = addChild(makeAndInit<KZEquipInheritView>(size));
  if (!m_view) return false;
  setName("ctr_equip_inherit_kz");
  // Must be set before the table is built, because sorting compares each piece with the giver.
  m_giver = giver;
  m_heroId = heroId;
  m_view->setdelegate(this);
  m_view->addEquipInheritWidgetLisnter();
  m_view->onShowEquipInheritInterface(*giver);
  onShowEquipTableView();
  listen("inherit_equip_success_event", [this] { onInherited(); });
  listen("inherit_equip_fail_event", refusal());
  return true;
}

void KZEquipInheritController::onShowEquipTableView() {
  sortEquipInherit();
  Node* panel = find("Inherit_listPanel");
  m_table = panel->addChild(make<KZInheritTableView>(panel->getContentSize(), this));
  find("Inherit_emptyText")->setVisible(m_candidates.empty());
}

void KZEquipInheritController::sortEquipInherit() {
  m_candidates.clear();
  for (const auto& piece : player()->getEquipInfo()) {
    if (piece == m_giver || piece == m_heir) continue;
    if (piece->getItemChildTyper() != m_giver->getItemChildTyper()) continue;
    // The mark is stored on the piece itself; the partition below and onShowIndexEquip both read
    // it.
    piece->setEquipIsInherit(canInherit(*m_giver->getEquipInfo(), *piece->getEquipInfo()));
    m_candidates.push_back(piece);
  }
  std::sort(m_candidates.begin(), m_candidates.end(), KZPlayer::complareEquip);
  // Brings the pieces that can inherit to the front and keeps the sorted order within both groups:
  // A no, B yes, C no, D yes becomes B, D, A, C.
  std::ranges::stable_partition(m_candidates, &KZEquip::getEquipIsInherit);
}

void KZEquipInheritController::onShowIndexEquip(int index) {
  if (m_done) return;
  if (!m_candidates[index]->getEquipIsInherit()) return showTip("inherit_equip_no_select");
  m_heir = m_candidates[index];
  m_terms = inheritTerms(*m_giver->getEquipInfo(), *m_heir->getEquipInfo());
  m_view->onShowIndexEquip(*m_heir, m_terms);
  // Takes the new heir out of the list and puts the previous one back, so the index is no longer
  // valid after this.
  sortEquipInherit();
  m_table->reloadData();
}

void KZEquipInheritController::onButtonEquipInherit() {
  if (!getMoneyIsEnough()) return showTip("lackMoney");
  gameproto::PBInheritData request;
  request.set_old_equip_id(m_giver->getItemId());
  request.set_hero_id(m_heroId);
  request.set_new_equip_id(m_heir->getItemId());
  sendAndWait(Msg_Equip_Inherit_Req, request);
}

void KZEquipInheritController::onInherited() {
  hideWait();
  if (!m_heir) return;
  // From here on, taps in the list are ignored.
  m_done = true;
  pay(m_terms.currency, m_terms.cost);
  // The heir lies in the bag, hence hero id 0. The giver may be worn, so it goes through
  // applyEquipGrowth with the hero's id, which also counts the activity once for the pair.
  player()->updateEquipQua(0, withStrength(*m_heir, m_terms.strength));
  applyEquipGrowth(m_heroId, withStrength(*m_giver, 0), _ACTIVE_TASK_TYPE::EquipInherit);
  m_view->onShowEquipInheritSuccessEffect(*m_giver, *m_heir);
}
