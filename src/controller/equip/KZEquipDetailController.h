// Shows one piece of equipment, locks, sells and raises its quality, and opens its other screens.
#pragma once

#include "view/equip/KZEquipDetailView.h"
#include "view/equip/KZEquipUpgradeQualityView.h"

class KZEquipDetailController : public Node,
                                public KZEquipDetailViewDelegate,
                                public KZEquipUpgradeQualityViewDelegate {
 public:
  // The hero is the wearer, or 0 for a piece that nobody wears.
  static KZEquipDetailController* create(unsigned heroId, KZEquip* piece, Size size) {
    return makeAndInit<KZEquipDetailController>(heroId, piece, size);
  }
  bool init(unsigned heroId, KZEquip* piece, Size size);

  void setVisibleLockAndSellOut(bool shown) { m_view->showLockAndSell(shown); }
  void setVisibleChangeEquipButton(bool shown) { m_view->showChange(shown); }
  void disableAllFuncBtn(bool disabled) { m_view->disableAllFuncBtn(disabled); }

 private:
  void listenToReplies();
  void showPiece();
  void createEquipAttribute();
  void onRefresh(int slot);

  void onButtonChangeEquipClick() override;
  void onButtonLockEquipClick() override;
  void onButtonSellOutEquipClick() override;
  void onButtonOpenStrengthClick() override;
  void onButtonEquipPolishClick() override;

  // The quality popup (KZEquipDetailQuality.cpp)
  void onButtonOpenUpgradeQualityClick() override;
  void onEquipUpgradeQualityClick() override;
  void equipUpgradeQualityShowSet();
  void equipUpgradeEntryInit();
  void onQualityRaised(const s_EQUIP_INFO& grown);
  // Null at the top quality.
  const s_EQUIP_UPGRADE_QUALITY_CONFIG* nextQualityCost() const;

  unsigned m_heroId = 0;
  RefPtr<KZEquip> m_piece;
  KZEquipDetailView* m_view = nullptr;
  WeakPtr<KZEquipUpgradeQualityView> m_qualityView;
};
