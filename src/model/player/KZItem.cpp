/*
 * Keeps an item's new flag in memory and in the key-value store.
 */
#include "model/player/KZItem.h"

#include "engine/io/KeyValueStore.h"

void KZItem::setNewState(bool isNew) {
  m_new = isNew;
  engine::KeyValueStore::getInstance()->setInt(newStateKey(), isNew ? 1 : 0);
}

bool KZItem::isFirstSighting() const {
  // setNewState() writes only 0 or 1, so reading 2 means the key was absent.
  constexpr int kNeverStored = 2;
  return engine::KeyValueStore::getInstance()->getInt(newStateKey(), kNeverStored) == kNeverStored;
}
