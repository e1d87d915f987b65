// What the bags hold: the common face of an equipment piece and a prop stack.
#pragma once

#include "engine/core/Ref.h"
#include "model/config/ItemRecords.h"
#include "model/player/ItemInfo.h"

class KZItem : public engine::Ref {
 public:
  virtual int getQuality() const { return 0; }
  virtual int getItemChildTyper() const { return 0; }

  // The piece's own id, or the item id of a stack.
  virtual int getItemId() const = 0;

  // No item keeps these two; getBagType() tells the kinds apart.
  int getItemMainType() const { return 0; }
  int getItemAcquisitionTime() const { return 0; }

  s_ITEM_MAIN_TYPE::Enum getBagType() const { return m_bagType; }
  const s_ITEM* getConfigInfo() const { return m_config; }

  // The record of the other kind is blank.
  s_PROP_INFO* getPropsInfo() { return &m_prop; }
  s_EQUIP_INFO* getEquipInfo() { return &m_equip; }

  // Whether the player has yet to look at it. The key-value store remembers the flag.
  bool getNewState() const { return m_new; }
  void setNewState(bool isNew);

  // Whether this device has never stored the flag of the item.
  bool isFirstSighting() const;

 protected:
  KZItem(s_ITEM_MAIN_TYPE::Enum bagType, const s_ITEM* config)
      : m_config(config), m_bagType(bagType) {}

  virtual std::string newStateKey() const = 0;

  const s_ITEM* m_config;
  s_EQUIP_INFO m_equip;
  s_PROP_INFO m_prop;

 private:
  s_ITEM_MAIN_TYPE::Enum m_bagType;
  bool m_new = false;
};
