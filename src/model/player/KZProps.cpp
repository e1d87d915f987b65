/*
 * Creates a stack of one prop from its table row and the player's record, and orders stacks for
 * the bag. Changes of the count go through setCount, so that the bag places stay in step with it.
 */
#include "model/player/KZProps.h"

#include <fmt/format.h>

#include <cmath>

#include "model/config/ConfigData.h"

KZProps* KZProps::create(unsigned configId, const s_PROP_INFO& info) {
  const s_ITEM* config = ConfigData::getInstance()->getItem(configId);
  return config ? engine::make<KZProps>(config, info) : nullptr;
}

KZProps::KZProps(const s_ITEM* config, const s_PROP_INFO& info)
    : KZItem(s_ITEM_MAIN_TYPE::Prop, config) {
  m_prop = info;
  // A record with a count of 0 keeps the slot_count it came with.
  if (info.count != 0) setCount(info.count);
}

void KZProps::setCount(unsigned count) {
  // At least 1, so that a row without a pile size doesn't divide by zero. The double keeps the
  // fraction that ceil needs: 25 items in piles of 10 are 2.5 piles and take 3 places.
  const double pile = std::max(m_config->pile_number, 1);
  m_prop.count = count;
  m_prop.slot_count = static_cast<unsigned>(std::ceil(count / pile));
}

std::string KZProps::newStateKey() const { return fmt::format("Prop{}", getItemId()); }

bool operator>(const KZProps& a, const KZProps& b) {
  // The ids are swapped between the sides on purpose: higher quality comes first, and at equal
  // quality the lower id does.
  return std::tuple(a.getConfigInfo()->quality, b.getItemId()) >
         std::tuple(b.getConfigInfo()->quality, a.getItemId());
}
