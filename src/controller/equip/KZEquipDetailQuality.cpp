// The equipment detail's quality upgrade popup.
#include "controller/equip/EquipGrowth.h"
#include "controller/equip/KZEquipDetailController.h"
#include "protocol/GameProtocol.pb.h"
#include "view/equip/KZEntryView.h"
#include "view/hero/KZSuccessView.h"

namespace {

// Has a meaning only below Flash; nextQualityCost tests for that before it calls this.
e_QUALITY_TYPE::Enum nextQuality(const KZEquip& piece) {
  return static_cast<e_QUALITY_TYPE::Enum>(piece.getQuality() + 1);
}

}  // namespace

// The price depends on the piece's level and the quality it would reach: a level 20 piece of
// quality 2 looks up level 20 with quality 3.
const s_EQUIP_UPGRADE_QUALITY_CONFIG* KZEquipDetailController::nextQualityCost() const {
  if (m_piece->getQuality() >= e_QUALITY_TYPE::Flash) return nullptr;
  return config()->getEquipUpgradeQuaExpend(m_piece->getLevel(), nextQuality(*m_piece));
}

void KZEquipDetailController::onButtonOpenUpgradeQualityClick() {
  if (!passGate(Feature::EquipQuality)) return;
  m_qualityView = addChild(makeAndInit<KZEquipUpgradeQualityView>(getContentSize()));
  if (!m_qualityView) return;
  m_qualityView->setEquipUpgradeQualityViewDelegate(this);
  m_qualityView->bindNotification();
  equipUpgradeQualityShowSet();
}

// Fills the popup both when it opens and after each upgrade, so m_qualityView must be alive on
// entry. Without a next step it shows the full state and returns before the new piece and the
// price are set.
void KZEquipDetailController::equipUpgradeQualityShowSet() {
  const std::string& icon = m_piece->getConfigInfo()->icon;
  m_qualityView->setNowEquipShow(icon, m_piece->getEquipInfo()->quality);
  equipUpgradeEntryInit();

  const auto* cost = nextQualityCost();
  if (!cost) {
    m_qualityView->setEquipQualityFullShow();
    m_qualityView->deleteTipsEffectShow();
    return;
  }
  m_qualityView->setNewEquipShow(icon, nextQuality(*m_piece));
  const ItemCosts& props = cost->cost_prop;
  // The popup shows up to two props; an empty list sets neither place and a single prop only the
  // first.
  if (!props.empty()) m_qualityView->setFirstExpendPropShow(props[0]);
  if (props.size() > 1) m_qualityView->setSecondExpendPropShow(props[1]);
  m_qualityView->setGoldExpendNumShow(cost->cost_coin,
                                      canAfford(ItemChildType::Coin, cost->cost_coin));
}

// Extra lines come first, and rare lines join them only once the piece is at Flash. A row that
// could not be created is left out.
void KZEquipDetailController::equipUpgradeEntryInit() {
  const KZEquip::LinesByKind lines = m_piece->getEquipAttArr();
  std::vector<Node*> rows;
  const auto addRows = [&](e_ATTRIBUTE_TYPE::Enum kind) {
    for (const s_ATTRI_ITEM& line : lines[kind]) {
      KZEntryView* row = KZEntryView::create(e_Entry_Text);
      if (!row) continue;
      row->setShowText(m_piece->getAttriItemShow(kind, line.item_type, false));
      rows.push_back(row);
    }
  };
  addRows(e_ATTRIBUTE_TYPE::Extra);
  if (m_piece->getQuality() == e_QUALITY_TYPE::Flash) addRows(e_ATTRIBUTE_TYPE::Rare);
  m_qualityView->addEquioInfoShow(rows);
}

// Only the first failed condition gives a tip: top quality, then props, then coins. Nothing is
// deducted here; onQualityRaised pays once the server has agreed.
void KZEquipDetailController::onEquipUpgradeQualityClick() {
  const auto* cost = nextQualityCost();
  if (!cost) return showTip("qualityIsMax");
  if (!hasProps(cost->cost_prop)) return showTip("lackProp");
  if (!canAfford(ItemChildType::Coin, cost->cost_coin)) return showTip("lackMoney");
  gameproto::PBEquipGrowup request;
  request.set_equip_id(m_piece->getItemId());
  request.set_hero_id(m_heroId);
  sendAndWait(Msg_Equip_Upgrade_Quality_Req, request);
}

// The wait view stays until the success popup has opened.
void KZEquipDetailController::onQualityRaised(const s_EQUIP_INFO& grown) {
  // Must be read while the piece still has its old quality. For a step from 2 to 3 this finds the
  // price of 3; after applyEquipGrowth it would find that of 4.
  const auto* cost = nextQualityCost();
  if (!cost) return hideWait();
  payProps(cost->cost_prop, true);
  pay(ItemChildType::Coin, cost->cost_coin);

  // Quality and power are copied before the update, since the success popup compares them with the
  // values after it.
  const auto oldQuality = m_piece->getEquipInfo()->quality;
  const int oldPower = m_piece->getNowFight();
  applyEquipGrowth(m_heroId, grown, _ACTIVE_TASK_TYPE::EquipQuality);
  KZSuccessView::show({.target = "Equip",
                       .action = "Quality",
                       .id = grown.config_id,
                       .oldQuality = oldQuality,
                       .newQuality = grown.quality,
                       .oldValue = oldPower,
                       .newValue = m_piece->getNowFight()});
  showPiece();
  // The pointer is weak because the popup may have been closed while the reply was on its way.
  if (m_qualityView) equipUpgradeQualityShowSet();
}
