// The player's stack of one prop.
#pragma once

#include "model/player/KZItem.h"

class KZProps : public KZItem {
 public:
  // Autoreleased; null when the item table has no such row.
  static KZProps* create(unsigned configId, const s_PROP_INFO& info);
  KZProps(const s_ITEM* config, const s_PROP_INFO& info);

  int getItemId() const override { return m_prop.id; }
  int getCount() const { return m_prop.count; }

  // Also works out the bag places that so many take.
  void setCount(unsigned count);

 private:
  std::string newStateKey() const override;
};

// Whether `a` stands before `b` in the bag.
bool operator>(const KZProps& a, const KZProps& b);
