#include "model/config/HeroInfo.h"

#include <algorithm>

#include "protocol/GameObject.pb.h"

namespace {

template <class Values, class Places>
void copyIfItFits(const Values& values, Places& places) {
  if (values.size() <= std::ssize(places)) std::ranges::copy(values, places.begin());
}

}  // namespace

bool _HERO_INFO::Unserialize(const gameobj::HeroInfo* message) {
  if (!message) return false;
  config_id = message->config_id();
  level = message->level();
  exp = message->exp();
  quality = static_cast<e_QUALITY_TYPE::Enum>(message->quality());
  quality_lv = message->quality_lv();
  star = message->star();
  talent_lv = message->talent_lv();
  skill_dot = message->skill_dot();
  copyIfItFits(message->skill_level(), skill_level);
  copyIfItFits(message->equip_slot(), equip_slot);
  return true;
}
