/*
 * Builds heroes and monsters from table rows and turns their level, strengthening and worn pieces
 * into attributes and fighting power. A unit's own attributes and those of its pieces stay in two
 * arrays, each recomputed by its own method and added together only when a figure is asked for. An
 * owned hero must get its record before its pieces, because the record names the pieces to take
 * out of the bag.
 */
#include "model/player/KZHero.h"

#include <algorithm>

#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"
#include "net/Presenter.h"

KZHero* KZHero::create(unsigned heroId) {
  const s_HERO* config = findRow(ConfigData::getInstance()->heroes, heroId);
  return config ? engine::make<KZHero>(config) : nullptr;
}

KZHero* KZHero::createMonster(unsigned unitId) {
  const s_HERO* config = findRow(ConfigData::getInstance()->monsters, unitId);
  if (!config) return nullptr;
  auto* monster = engine::make<KZHero>(config);
  // A monster never gets a record, so this copies the initial attributes of its row; until it
  // runs, they are all 0.
  monster->onCalSelfAttributes();
  return monster;
}

int KZHero::getLv() const { return m_owned && m_info ? m_info->level : m_config->lv; }

void KZHero::setHeroInfo(const _HERO_INFO& info) {
  m_info = info;
  // The step has to be found first, as onCalSelfAttributes() reads it.
  m_strengthStep = stats::strengthStep(*m_config, info);
  onCalEquipAddAttributes();
  onCalSelfAttributes();
}

void KZHero::initEquipSlots(EquipBag& bag) {
  if (!m_info) return;
  for (size_t slot = 0; slot < m_equips.size(); ++slot) {
    const int pieceId = m_info->equip_slot[slot];
    const auto piece = std::ranges::find(bag, pieceId, &KZEquip::getItemId);
    // Id 0 is an empty slot. A piece that the bag lacks is passed over too, and the slot keeps
    // what it held.
    if (pieceId == 0 || piece == bag.end()) continue;
    // The slot takes its reference before the bag gives up its own, so the piece survives the
    // erase.
    m_equips[slot] = *piece;
    bag.erase(piece);
  }
  onCalEquipAddAttributes();
}

// `piece` must not be null for a hero with a record. The slot gives up its reference to the old
// piece, so a caller who drops the result may destroy it.
engine::RefPtr<KZEquip> KZHero::changeHeroEquip(KZEquip* piece, _EQUIP_SLOTS::Enum slot) {
  if (m_info) m_info->equip_slot[slot] = piece->getItemId();
  engine::RefPtr<KZEquip> before = std::exchange(m_equips[slot], piece);
  onCalEquipAddAttributes();
  return before;
}

void KZHero::updataEquipSlotInfo(unsigned pieceId, const s_EQUIP_INFO& info) {
  for (KZEquip* piece : m_equips) {
    if (piece && piece->getEquipInfo()->id == pieceId) piece->updataInfo(info);
  }
}

void KZHero::onCalSelfAttributes() { m_attributes = ownAttributes(m_strengthStep); }

void KZHero::onCalEquipAddAttributes() {
  // Starts from zero because each piece adds to the array it is given.
  m_equipAttributes = {};
  for (const KZEquip* piece : m_equips) {
    if (piece) piece->getEquipAttributeWithArray(m_equipAttributes);
  }
}

AttributeArray KZHero::ownAttributes(const s_HERO_STRENGTH_CONFIG* step) const {
  return m_info ? stats::heroAttributes(*m_config, *m_info, step) : m_config->init;
}

int KZHero::getNewStrengthenAttributes(const s_HERO_STRENGTH_CONFIG* step,
                                       s_ATTRIBUTE_ITEM_TYPE::Enum attribute) const {
  // The step is only passed through, so a screen can preview one without changing m_attributes.
  return stats::sum(ownAttributes(step), m_equipAttributes)[attribute];
}

int KZHero::onCalFighting() {
  if (!m_owned) return 0;
  onCalEquipAddAttributes();
  return onMonsterCalFighting();
}

int KZHero::onMonsterCalFighting() {
  // Ownership is not checked here, so monsters get a figure too; their equipment sums stay 0
  // unless they are dressed.
  onCalSelfAttributes();
  return stats::unitFighting(stats::sum(m_attributes, m_equipAttributes), getLv());
}

const HEROCOMMONTALENT* KZHero::nextTalent() const {
  if (!m_info) return nullptr;
  return ConfigData::getInstance()->getHeroCommonTalentConfig(m_info->talent_lv + 1,
                                                              m_config->occupation);
}

bool KZHero::IsHeroUpTalent(bool showTip) const {
  const auto refuse = [showTip](const char* key) {
    if (showTip) Presenter::get().showTip(ConfigData::getInstance()->getLanguage(key));
    return false;
  };
  const HEROCOMMONTALENT* talent = nextTalent();
  if (!talent) return refuse("hero_talent_max");
  const auto [propId, needed] = talent->prop_expend;
  const KZPlayer* player = KZPlayer::getInstance();
  // Holding none of the prop is told by its count on the screen, and by no tip.
  if (!player->getPropByID(propId)) return false;
  // std::cmp_less compares by value even when one side is signed and the other unsigned.
  if (std::cmp_less(player->getPropNum(propId), needed)) return refuse("lackProp");
  return player->areTalentsOpen();
}

bool operator>(const KZHero& a, const KZHero& b) {
  const auto grade = [](const KZHero& hero) {
    const _HERO_INFO info = hero.m_owned ? hero.m_info.value_or(_HERO_INFO{}) : _HERO_INFO{};
    return std::tuple(hero.m_owned, info.quality, info.star, info.level);
  };
  // Owned heroes come first, then higher quality, star and level. The ids are swapped between the
  // sides so that the lower one wins a tie: for equal heroes 3 and 7, hero 3 compares (grade, 7) >
  // (grade, 3) and stands first.
  return std::pair(grade(a), b.getId()) > std::pair(grade(b), a.getId());
}
