#include "model/config/HeroGrowth.h"

#include <utility>

#include "model/config/ConfigData.h"

namespace growth {

std::optional<_HERO_INFO> strengthened(const _HERO_INFO& hero) {
  const QualityStep* rung = ConfigData::getInstance()->getQualityUpgradeConfig(
      hero.quality, static_cast<int>(hero.quality_lv));
  if (!rung) return std::nullopt;
  _HERO_INFO next = hero;
  if (hero.star < rung->max_start) {
    ++next.star;
    return next;
  }
  if (rung->next_quality == 0 && rung->next_quality_level == 0) return std::nullopt;
  next.quality = static_cast<e_QUALITY_TYPE::Enum>(rung->next_quality);
  next.quality_lv = rung->next_quality_level;
  next.star = 0;
  return next;
}

Price getExpendMoney(const s_HERO_STRENGTH_CONFIG& step) {
  for (const Price& price : {Price{ItemChildType::Coin, step.cost_coin},
                             Price{ItemChildType::Diamond, step.cost_diamond},
                             Price{ItemChildType::Soul, step.cost_hundot}}) {
    if (price.amount != 0) return price;
  }
  return {};
}

std::optional<HeroSkill> skillOf(const _HERO_INFO& hero, unsigned number) {
  const ConfigData* config = ConfigData::getInstance();
  const s_HERO* heroRow = config->getHeroByID(hero.config_id);
  if (!heroRow || number < 1 || number > heroRow->skills.size()) return std::nullopt;
  const s_SKILL_CONFIG* row =
      findRow(config->skills, static_cast<int>(heroRow->skills[number - 1]));
  if (!row) return std::nullopt;

  const unsigned level = hero.skill_level[number - 1];
  const std::vector<unsigned>& heroLevels = row->skill_upgrade_need_hero_level;
  const bool unlocked = hero.quality >= row->need_hero_quality;
  const bool allowed =
      level < heroLevels.size() && std::cmp_less_equal(heroLevels[level], hero.level);
  return HeroSkill{*row, static_cast<int>(level), unlocked, unlocked && allowed};
}

}  // namespace growth
