// Moves the strengthening of one piece, the giver, onto a piece from the bag, the heir.
#pragma once

#include "view/equip/KZInheritTableView.h"

class KZEquipInheritController : public Node, public KZEquipInheritViewDelegate {
 public:
  // The hero wears the giver; 0 when it lies in the bag.
  bool init(Size size, KZEquip* giver, unsigned heroId);

 private:
  void onButtonEquipInherit() override;
  const EquipBag& onGetEquipList() override { return m_candidates; }
  KZEquip* onCreateIndexEquip(int index) override { return m_candidates[index]; }
  void onShowIndexEquip(int index) override;

  void onShowEquipTableView();
  void sortEquipInherit();
  bool getMoneyIsEnough() const { return canAfford(m_terms.currency, m_terms.cost); }
  void onInherited();

  KZEquipInheritView* m_view = nullptr;
  KZInheritTableView* m_table = nullptr;
  unsigned m_heroId = 0;
  RefPtr<KZEquip> m_giver;
  RefPtr<KZEquip> m_heir;
  InheritTerms m_terms;
  EquipBag m_candidates;
  bool m_done = false;
};
