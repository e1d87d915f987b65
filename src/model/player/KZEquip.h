// One piece of equipment, in the bag or worn by a hero.
#pragma once

#include "model/config/Stats.h"
#include "model/player/KZItem.h"

class KZEquip : public KZItem {
 public:
  using LinesByKind = std::array<std::vector<s_ATTRI_ITEM>, e_ATTRIBUTE_TYPE::kCount>;

  // Autoreleased; null when the item table has no such row.
  static KZEquip* create(unsigned configId, const s_EQUIP_INFO& info);
  KZEquip(const s_ITEM* config, const s_EQUIP_INFO& info);

  void setEquipInfo(const s_EQUIP_INFO& info) { m_equip = info; }
  void setEquipConfigInfo(const s_ITEM* config) { m_config = config; }

  // Takes only what growth changes: the quality, the strengthening and the lines.
  void updataInfo(const s_EQUIP_INFO& info);

  int getQuality() const override { return m_equip.quality; }
  int getItemChildTyper() const override { return m_config->child_type; }
  int getItemId() const override { return m_equip.id; }
  int getLevel() const { return m_equip.level; }
  int getTPID() const { return m_equip.config_id; }
  int getStrength() const { return m_equip.strength; }
  int getInitFight() const { return m_equip.org_fighting; }
  _EQUIP_SLOTS::Enum getEquipSlotType() const { return stats::equipSlot(m_equip); }

  bool getEquipLockState() const { return m_equip.lock_status; }
  void setEquipIsLock(bool locked) { m_equip.lock_status = locked; }
  bool getEquipIsInherit() const { return m_inherit; }
  void setEquipIsInherit(bool inherit) { m_inherit = inherit; }

  LinesByKind getEquipAttArr() const;

  // The value of the first such line, 0 without one. `scaled` counts the strengthening in.
  int getAttItemValue(e_ATTRIBUTE_TYPE::Enum kind, s_ATTRIBUTE_ITEM_TYPE::Enum attribute,
                      bool scaled) const;

  // The line as its effect: a share of damage for a defence, rounds for speed.
  float getAttri(e_ATTRIBUTE_TYPE::Enum kind, s_ATTRIBUTE_ITEM_TYPE::Enum attribute) const;

  // The line as text, after the attribute's name unless `valueOnly`.
  std::string getAttriItemShow(e_ATTRIBUTE_TYPE::Enum kind, s_ATTRIBUTE_ITEM_TYPE::Enum attribute,
                               bool valueOnly) const;

  // These two add to their last argument.
  void getEquipAttriWithQuality(s_ATTRIBUTE_ITEM_TYPE::Enum attribute, int& value) const;
  void getEquipAttributeWithArray(AttributeArray& sums) const;

  int getNowFight() const { return stats::equipFighting(m_equip); }

 private:
  std::string newStateKey() const override;
  std::string valueText(e_ATTRIBUTE_TYPE::Enum kind, s_ATTRIBUTE_ITEM_TYPE::Enum attribute) const;

  bool m_inherit = true;
};

// Whether `a` stands before `b` in the bag.
bool operator>(const KZEquip& a, const KZEquip& b);
