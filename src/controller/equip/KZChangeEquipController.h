// Lets the player pick a piece from the bag for one slot of a hero. The hero's screen hears the
// reply.
#pragma once

#include "view/equip/KZChangeEquipView.h"

class KZChangeEquipController : public Node, public KZChangeEquipViewDelegate {
 public:
  // `worn` is null for an empty slot.
  static KZChangeEquipController* create(unsigned heroId, KZEquip* worn, ItemChildType::Enum kind,
                                         Size size) {
    return makeAndInit<KZChangeEquipController>(heroId, worn, kind, size);
  }
  bool init(unsigned heroId, KZEquip* worn, ItemChildType::Enum kind, Size size);

 private:
  static bool complare(const KZEquip* a, const KZEquip* b);

  void guiDataInitShow(KZEquip* worn, ItemChildType::Enum kind);
  void createEquipListItem();
  bool isLevelShort(const KZEquip& piece) const;

  void onButtonChangeEquipClick(unsigned pieceId) override;
  void onButtonCloseChange() override { removeFromParent(); }
  int getItemCount() override { return static_cast<int>(m_candidates.size()); }
  Size getEquipItemSize(int index) override;
  KZChangeEquipItemView* getEquipItem(int index) override;

  KZChangeEquipView* m_view = nullptr;
  EquipBag m_candidates;
  unsigned m_heroId = 0;
  std::string m_buttonText;
};
