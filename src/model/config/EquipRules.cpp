#include "model/config/EquipRules.h"

#include <algorithm>

#include "model/config/ConfigData.h"

namespace {

// Each such gap between the two levels costs strengthening, and more than one costs diamonds.
constexpr int kLevelGap = 5;

const auto& rules() { return ConfigData::getInstance()->common.inherit; }

}  // namespace

bool canInherit(const s_EQUIP_INFO& giver, const s_EQUIP_INFO& heir) {
  const int gap = heir.level - giver.level;
  return gap >= 0 && gap <= rules().max_lv_interval && heir.strength == 0;
}

InheritTerms inheritTerms(const s_EQUIP_INFO& giver, const s_EQUIP_INFO& heir) {
  const int gap = heir.level - giver.level;
  const bool inCoins = gap <= kLevelGap;
  const int weight = heir.level * giver.strength * (inCoins ? heir.level * heir.level : gap);
  return {
      .currency = inCoins ? ItemChildType::Coin : ItemChildType::Diamond,
      .cost = weight / std::max(1, inCoins ? rules().gold_factor : rules().diamonds_factor),
      .strength = std::max(0, giver.strength - gap / kLevelGap * rules().str_lv_factor),
  };
}

int cardPrice(unsigned taskLevel, int nth) {
  const s_LEVEL_CONFIG* stage = ConfigData::getInstance()->getLevelConfig(taskLevel);
  return stage ? nth * stage->glod_coin_award : 0;
}
