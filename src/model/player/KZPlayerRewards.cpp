/*
 * Turns rewards into changes of the bags, the money and the heroes, and into the list of awards to
 * show. addDropInfo first sorts the drops by kind and applies them afterwards, so the amounts
 * shown are worked out against the bag as it was before. Experience is divided among the heroes
 * and may raise several levels at once. Drawn heroes are grouped by config_id, and takeCopy
 * decides for each copy whether it is new, better, or worth only soul currency.
 */
#include <deque>

#include "engine/scene/Events.h"
#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"

namespace {

// The drops of one reward by kind, and what each of them shows as.
class SortedDrops {
 public:
  // Keeps a reference, so the player has to outlive this object.
  explicit SortedDrops(const KZPlayer& player) : m_player(player) {}

  std::optional<Award> add(const _DROP_ITEM_INFO& drop) {
    switch (drop.item_type) {
      case s_ITEM_MAIN_TYPE::Equip: {
        s_EQUIP_INFO& piece = pieces.emplace_back();
        piece.Unserialize(drop.item_content);
        return Award{drop.item_type, piece.config_id, 1, piece.quality};
      }
      case s_ITEM_MAIN_TYPE::Prop: return addProp(drop);
      case s_ITEM_MAIN_TYPE::Hero: {
        const _HERO_INFO& hero = heroes.emplace_back(heroFromBytes(drop.item_content));
        return Award{drop.item_type, hero.config_id, 1, hero.quality};
      }
      case s_ITEM_MAIN_TYPE::Currency:
        currencies.emplace_back(static_cast<KZPlayer::Currency>(drop.item_id), drop.drop_count);
        return Award{drop.item_type, drop.item_id, drop.drop_count, e_QUALITY_TYPE::Orange};
      // Other kinds produce no award and are not stored.
      default: return std::nullopt;
    }
  }

  std::vector<s_EQUIP_INFO> pieces;
  std::vector<s_PROP_INFO> props;
  std::vector<_HERO_INFO> heroes;
  std::vector<std::pair<KZPlayer::Currency, int>> currencies;

 private:
  Award addProp(const _DROP_ITEM_INFO& drop) {
    s_PROP_INFO prop;
    prop.Unserialize(drop.item_content);
    // The record carries the new total, not the gain, so the award is the difference. With 10 in
    // the bag, drops with counts 13 and 15 show as 3 and 2.
    unsigned before = m_player.getPropNum(prop.id);
    for (const s_PROP_INFO& earlier : props) {
      // No break here: the latest earlier drop of the same prop has to win.
      if (earlier.id == prop.id) before = earlier.count;
    }
    props.push_back(prop);
    const s_ITEM* item = ConfigData::getInstance()->getItem(prop.id);
    return {drop.item_type, prop.id, prop.count - before,
            item ? item->quality : e_QUALITY_TYPE::None};
  }

  const KZPlayer& m_player;
};

// The copies of each hero, with one of the best quality in front.
std::map<unsigned, std::deque<_HERO_INFO>> groupCopies(const std::vector<_HERO_INFO>& heroes) {
  std::map<unsigned, std::deque<_HERO_INFO>> groups;
  for (const _HERO_INFO& hero : heroes) {
    auto& copies = groups[hero.config_id];
    // Only the front is kept in order: qualities 2, 4, 3 end as 4, 2, 3. With the best copy taken
    // first, the others cannot improve the hero again, so at most one old state per hero lands in
    // replaced.
    if (copies.empty() || hero.quality >= copies.front().quality) {
      copies.push_front(hero);
    } else {
      copies.push_back(hero);
    }
  }
  return groups;
}

// Gives the hero what the drawn copy has to offer, and tells what that was.
e_Slot_ANIMATION_TYPE takeCopy(KZHero& hero, const _HERO_INFO& copy,
                               std::vector<_HERO_INFO>& replaced) {
  if (!hero.m_owned) {
    hero.m_owned = true;
    hero.m_inTeam = hero.m_leader = false;
    hero.setHeroInfo(copy);
    return e_Slot_NewHero;
  }
  // Equal quality is no improvement and is paid out as soul.
  if (copy.quality <= hero.m_info->quality) return e_Slot_Soul;
  // Saved before setHeroInfo below puts the improved state in its place.
  replaced.push_back(*hero.m_info);
  // Starts from the hero's own state, so that level and experience survive; only quality,
  // quality_lv and star come from the copy.
  _HERO_INFO improved = *hero.m_info;
  improved.quality = copy.quality;
  improved.quality_lv = copy.quality_lv;
  improved.star = copy.star;
  hero.setHeroInfo(improved);
  return e_Slot_BetterCopy;
}

}  // namespace

void KZPlayer::addDropInfo(const std::vector<_DROP_ITEM_INFO>& drops, AwardList& awards) {
  SortedDrops sorted(*this);
  for (const _DROP_ITEM_INFO& drop : drops) {
    if (const auto award = sorted.add(drop)) awards.push_back(*award);
  }
  if (!sorted.pieces.empty()) increaseEquip(sorted.pieces, true);
  // Replaces the counts, because the records hold totals; adding them would count the old stock
  // twice.
  if (!sorted.props.empty()) increaseProps(sorted.props, true, true);
  for (const auto& [currency, amount] : sorted.currencies) {
    // Experience is not kept as money but shared out among the heroes.
    if (currency == ItemChildType::Exp) {
      onAverageDealExp(amount);
    } else {
      updateExistingMoneyNum(currency, amount);
    }
  }
  drawHeroDataUpdate(sorted.heroes);
}

void KZPlayer::addFightAward(const s_FIGHT_AWARD& award) {
  updateExistingMoneyNum(ItemChildType::Coin, award.award_coin);
  if (award.award_exp > 0) onAverageDealExp(award.award_exp);
  updateExistingMoneyNum(ItemChildType::Diamond, award.award_diamond);
  // An id of 0 means that the award has no piece, and a piece marked as sold does not enter the
  // bag.
  if (!award.sell_equip && award.award_equip.id != 0) increaseEquip({award.award_equip}, true);
}

void KZPlayer::onAverageDealExp(int exp) {
  // Whole division drops the remainder: 100 over 3 gives 33 each. The test also prevents a
  // division by 0.
  if (const int heroes = getBattleValue()) onUpdateHeroLVExp(exp / heroes);
}

void KZPlayer::onUpdateHeroLVExp(int share) {
  for (const unsigned id : m_role.hero_ids) onUpdateHeroLVExp(id, share);
}

void KZPlayer::onUpdateHeroLVExp(int heroId, int exp) {
  KZHero* hero = getHeroInfo(heroId);
  if (!hero || !hero->m_info) return;
  const int before = hero->getLv();
  const stats::LevelProgress after = stats::gainExperience({before, hero->m_info->exp}, exp);
  // One event per level gained, so going from 4 to 7 sends three. They go out before the new level
  // is stored, and a listener that reads the hero still finds the old one.
  for (int level = before; level < after.level; ++level) {
    engine::dispatchEvent(kHeroLevelUpEvent, std::to_string(heroId));
  }
  hero->m_info->level = after.level;
  hero->m_info->exp = after.exp;
  // Must follow the two assignments, so that the attributes are worked out from the new level.
  hero->onCalSelfAttributes();
}

void KZPlayer::updateHeroLevelExp(int heroId, std::tuple<int, int> itemAndCount) {
  const auto [itemId, count] = itemAndCount;
  onUpdateHeroLVExp(heroId, stats::propExperience(itemId, count));
}

void KZPlayer::drawHeroDataUpdate(const std::vector<_HERO_INFO>& heroes, DrawnHeroes& shown,
                                  std::vector<_HERO_INFO>& replaced) {
  bool teamGained = false;
  for (const auto& [id, copies] : groupCopies(heroes)) {
    KZHero* hero = getHeroInfo(id);
    // Copies of a hero unknown to the player are skipped and do not appear in shown.
    if (!hero) continue;
    for (const _HERO_INFO& copy : copies) {
      const e_Slot_ANIMATION_TYPE outcome = takeCopy(*hero, copy, replaced);
      shown[outcome].push_back(copy);
      if (outcome != e_Slot_Soul) {
        teamGained = true;
      } else if (const auto* factor =
                     ConfigData::getInstance()->getHeroQualityFactor(copy.quality)) {
        // Paid by the quality of the drawn copy, not by that of the hero.
        updateExistingMoneyNum(ItemChildType::Soul, factor->soul_power);
      }
    }
  }
  if (teamGained) dispatchFunctionTip(true, e_MAIN_FINCTION_BUTTON::Team);
}

void KZPlayer::drawHeroDataUpdate(const std::vector<_HERO_INFO>& heroes) {
  DrawnHeroes shown;
  std::vector<_HERO_INFO> replaced;
  drawHeroDataUpdate(heroes, shown, replaced);
}
