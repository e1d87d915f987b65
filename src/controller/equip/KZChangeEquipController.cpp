/*
 * Offers the bag's pieces of one kind that the hero's level allows, best first. The list is built
 * once during init, and the view then asks for its rows by index. A choice sends the dress request
 * and closes the screen without waiting for the answer.
 */
#include "controller/equip/KZChangeEquipController.h"

#include <algorithm>

#include "protocol/GameProtocol.pb.h"
#include "view/equip/KZChangeEquipItemView.h"

bool KZChangeEquipController::init(unsigned heroId, KZEquip* worn, ItemChildType::Enum kind,
                                   Size size) {
  m_view = addChild(makeAndInit<KZChangeEquipView>(size));
  // The hero must exist, because isLevelShort uses the hero's record without testing for null.
  if (!m_view || !player()->getHeroInfo(heroId)) return false;
  setName("ctr_change_equip_kz");
  setContentSize(size);
  // Must be set before guiDataInitShow, whose level filter looks the hero up by this id.
  m_heroId = heroId;
  m_view->setChangeEquipViewDelegate(this);
  guiDataInitShow(worn, kind);
  m_view->addControlListening();
  return true;
}

void KZChangeEquipController::guiDataInitShow(KZEquip* worn, ItemChildType::Enum kind) {
  for (const auto& piece : player()->getEquipInfo()) {
    if (piece->getItemChildTyper() == kind) m_candidates.push_back(piece);
  }
  // Told before the level filter runs, so the view can tell two cases apart: with three pieces
  // that are all too high for the hero, it hears that such pieces are owned, and later that the
  // list is empty.
  m_view->isPossessNeedEquip(!m_candidates.empty());
  m_view->showWornPiece(worn);
  // Set before the list is shown, since each row copies this text.
  m_buttonText = language(worn ? "equipChangeButtonFont" : "equipButtonFont");
  createEquipListItem();
}

void KZChangeEquipController::createEquipListItem() {
  std::erase_if(m_candidates, [this](const auto& piece) { return isLevelShort(*piece); });
  std::sort(m_candidates.begin(), m_candidates.end(), complare);
  m_view->setIsViewTip(m_candidates.empty());
  if (!m_candidates.empty()) m_view->showCandidates();
}

// Quality outranks power: quality 4 with power 100 comes before quality 3 with power 900. Equal
// pieces compare false both ways, as std::sort requires.
bool KZChangeEquipController::complare(const KZEquip* a, const KZEquip* b) {
  if (a->getQuality() != b->getQuality()) return a->getQuality() > b->getQuality();
  return a->getNowFight() > b->getNowFight();
}

// Reaching the required level is enough: level 30 passes for a use_level of 30.
bool KZChangeEquipController::isLevelShort(const KZEquip& piece) const {
  return player()->getHeroInfo(m_heroId)->getLv() < piece.getConfigInfo()->use_level;
}

Size KZChangeEquipController::getEquipItemSize(int index) {
  return KZChangeEquipItemView::sizeFor(*m_candidates[index]);
}

KZChangeEquipItemView* KZChangeEquipController::getEquipItem(int index) {
  auto* item = KZChangeEquipItemView::create(*m_candidates[index], _EQUIPITEMTYPE::Candidate);
  item->setChangeEquipButtonText(m_buttonText);
  item->setButtonName(index);
  item->addControlListening(this);
  return item;
}

void KZChangeEquipController::onButtonChangeEquipClick(unsigned pieceId) {
  const KZEquip* piece = player()->getEquipByID(pieceId);
  if (piece && isLevelShort(*piece)) return showTip("levelShort");
  gameproto::PBDressEquip request;
  request.set_hero_id(m_heroId);
  request.add_equip_ids(pieceId);
  sendAndWait(Msg_Hero_Dress_Equip_Req, request);
  removeFromParent();
}
