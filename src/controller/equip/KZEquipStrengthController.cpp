/*
 * Shows one piece with the price and gain of its next strengthening step, asks the server for that
 * step, and pays and applies it once the reply comes. A redraw looks up the step for the piece's
 * present level and makes the screen ready for touches. A request ends that readiness until a
 * refusal, or the short wait after a success, leads to the next redraw. Between the two, the step
 * and the chosen currency must stay as they were, because the payment is reckoned from them.
 */
#include "controller/equip/KZEquipStrengthController.h"

#include "controller/equip/EquipGrowth.h"
#include "protocol/GameProtocol.pb.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

constexpr float kSuccessSeconds = 1;

// The attributes that the forge's figure of each slot adds up.
constexpr std::array<std::array<Attribute::Enum, 2>, _EQUIP_SLOTS::kCount> kSlotAttributes{{
    {Attribute::PhyAtk, Attribute::MagAtk},
    {Attribute::PhyDef, Attribute::MagDef},
    {Attribute::Hp, Attribute::Hp},
}};

// Used both for the check before sending and for the payment after the reply, so the two agree on
// the amount. A type other than Super pays coins.
std::pair<ItemChildType::Enum, int> priceOf(const s_EQUIP_STRENGTH_CONFIG& step,
                                            EQUIP_STRENGTH_TYPE type) {
  if (type == EQUIP_STRENGTH_TYPE::Super) return {ItemChildType::Diamond, step.cost_diamond};
  return {ItemChildType::Coin, step.cost_coin};
}

ItemCosts propsOf(const s_EQUIP_STRENGTH_CONFIG& step) {
  ItemCosts props = step.cost_prop;
  // Entries whose first number is 0 are empty and would otherwise be shown, checked and paid. The
  // filter works on a copy, so the config row keeps them.
  std::erase_if(props, [](const NumberPair& cost) { return std::get<0>(cost) == 0; });
  return props;
}

}  // namespace

bool KZEquipStrengthController::init(Size size, KZEquip* piece, unsigned heroId) {
  m_view = addChild(makeAndInit<KZEquipStrengthView>(size, heroId));
  if (!m_view) return false;
  setName("ctr_equip_strength_kz");
  setContentSize(size);
  m_heroId = heroId;
  m_piece = piece;
  m_slot = piece->getEquipSlotType();
  m_view->setDelegate(this);
  m_view->addListenerUI();

  listen("equip_strength_success_event", [this](const Event& event) {
    onStrengthened(toRecord<s_EQUIP_INFO>(event.data<gameproto::PBEquipGrowup>()->equip_info()));
  });
  listen("equip_strength_fail_event", [this] {
    hideWait();
    m_view->setStrengthEffect(false);
    onSetShowView();
  });

  // With a hero, the piece passed in gives way to whatever that hero wears in the same slot. With
  // hero 0 there is nobody to look up, so the given piece stays.
  if (heroId != 0) setHeroEquipSlot(m_slot);
  onSetShowView();
  return true;
}

// Changes the slot and the piece but not m_step, which still belongs to the old piece until
// onSetShowView runs; both callers run it next.
void KZEquipStrengthController::setHeroEquipSlot(_EQUIP_SLOTS::Enum slot) {
  m_slot = slot;
  m_piece = wornPiece(m_heroId, slot);
  for (const auto each : {_EQUIP_SLOTS::Attack, _EQUIP_SLOTS::Defence, _EQUIP_SLOTS::Hp}) {
    m_view->setHeroEquipSlot(each, wornPiece(m_heroId, each));
  }
  m_view->setSlotAction(slot);
}

void KZEquipStrengthController::onSetShowView() {
  m_ready = true;
  m_step = m_piece ? stepFrom(m_piece->getStrength()) : nullptr;
  m_view->onclear();
  m_view->setStrengthIcon(m_piece);
  m_view->setStrengthQuality(m_piece);
  m_view->setButtonEnabled(m_step != nullptr);
  if (!m_piece) return;
  m_view->setStrengthLevel(m_piece->getStrength());
  m_step ? showNextStep() : m_view->onShowMaxLevel();
}

void KZEquipStrengthController::showNextStep() {
  m_view->setConsume(propsOf(*m_step));
  m_view->setCoinAndSuc(m_step->cost_coin, m_step->cost_diamond, m_step->success_prob);
  const int current = getNowAttributeValue();
  // The view gets the present figure and the gain, not the new total: 120 now and 132 at the next
  // level are passed as 120 and 12.
  m_view->setStrengthValue(language(getAttributeString(m_slot)), current,
                           valueAt(m_piece->getStrength() + 1) - current);
}

const char* KZEquipStrengthController::getAttributeString(_EQUIP_SLOTS::Enum slot) {
  return std::array{"attack_key", "defense_key", "hp_key"}[slot];
}

int KZEquipStrengthController::getNowAttributeValue() const {
  return valueAt(m_piece->getStrength());
}

// Counted as the piece's detail and its power count it: the strengthening scales each line and
// the quality's bonus comes on top unscaled, so the forge promises what the piece will show.
int KZEquipStrengthController::valueAt(int strength) const {
  // The level is altered on a copy, so asking about a future level leaves the real piece as it is.
  s_EQUIP_INFO piece = *m_piece->getEquipInfo();
  piece.strength = strength;
  int value = 0;
  for (const s_ATTRI_ITEM& line : piece.attris) {
    const auto& attributes = kSlotAttributes[m_slot];
    // Lines that are not of the Base type are left out. Hp stands twice in its row of the table,
    // but find tests membership, so a line still counts once.
    const bool inSlot = line.attri_type == e_ATTRIBUTE_TYPE::Base &&
                        std::ranges::find(attributes, line.item_type) != attributes.end();
    if (inSlot) value = stats::add(value, stats::lineValue(piece, line, true));
  }
  return value;
}

const s_EQUIP_STRENGTH_CONFIG* KZEquipStrengthController::stepFrom(int strength) const {
  const auto& steps = config()->getEquipStrengthConfig(m_piece->getLevel());
  // The row index is the level that the step starts from: with 10 rows, levels 0 to 9 have a step
  // and level 10 gives null, which the screen shows as the maximum.
  return strength >= 0 && strength < std::ssize(steps) ? &steps[strength] : nullptr;
}

void KZEquipStrengthController::onTouchStrengthEquipSlot(_EQUIP_SLOTS::Enum slot) {
  // Also blocks a change of slot while a reply is awaited, as onStrengthened pays by the m_step on
  // show at that time.
  if (!m_ready || slot == m_slot) return;
  setHeroEquipSlot(slot);
  onSetShowView();
  if (m_piece) dispatchEvent("refresh_equip_detailinfo_event", static_cast<int>(slot));
}

void KZEquipStrengthController::onButtonStrengthTouch(EQUIP_STRENGTH_TYPE type) {
  if (!m_ready) return;
  playSound(kClickSound);
  // Tested before m_step, which is null for an empty slot too; the other order would tell the
  // player that a missing piece is at its maximum.
  if (!m_piece) return showTip("equipNull");
  if (!m_step) return showTip("starIsMax");
  if (!hasProps(propsOf(*m_step))) return showTip("lackProp");
  const auto [currency, price] = priceOf(*m_step, type);
  if (!canAfford(currency, price)) return showTip("lackMoney");

  gameproto::PBEquipGrowup request;
  request.set_equip_id(m_piece->getItemId());
  request.set_super_strength(type == EQUIP_STRENGTH_TYPE::Super);
  request.set_hero_id(m_heroId);
  sendAndWait(Msg_Equip_Upgrade_Star_Req, request);
  m_requested = type;
  m_ready = false;
}

void KZEquipStrengthController::onStrengthened(const s_EQUIP_INFO& grown) {
  hideWait();
  if (!m_step) return;
  // m_step is still the row of the old level here, since the redraw comes later: a piece that went
  // from 3 to 4 pays row 3.
  payProps(propsOf(*m_step), true);
  const auto [currency, price] = priceOf(*m_step, m_requested);
  pay(currency, price);
  applyEquipGrowth(m_heroId, grown, _ACTIVE_TASK_TYPE::EquipStrength);

  playSound("music/audio/equipStrength.mp3");
  m_view->setStrengthEffect(true);
  // m_ready stays false until this fires, so no second request can start while the effect of the
  // first is on show.
  scheduleOnce("refill", kSuccessSeconds, [this] { onStrengthFight(); });
  dispatchEvent("refresh_equip_detailinfo_event", kSamePiece);
}
