// The popup that sets a piece beside its next quality, with the cost of the step.
#pragma once

#include "view/widget/KZViewBase.h"

class KZEquipUpgradeQualityViewDelegate {
 public:
  virtual ~KZEquipUpgradeQualityViewDelegate() = default;
  virtual void onEquipUpgradeQualityClick() = 0;
};

class KZEquipUpgradeQualityView : public KZViewBase {
 public:
  bool init(Size size);
  void setEquipUpgradeQualityViewDelegate(KZEquipUpgradeQualityViewDelegate* delegate) {
    m_delegate = delegate;
  }
  void bindNotification();

  void setNowEquipShow(const std::string& icon, e_QUALITY_TYPE::Enum quality);
  void setNewEquipShow(const std::string& icon, e_QUALITY_TYPE::Enum quality);
  void setEquipQualityFullShow();

  void setFirstExpendPropShow(const NumberPair& cost);
  void setSecondExpendPropShow(const NumberPair& cost);
  void setGoldExpendNumShow(int cost, bool affordable);

  // Lists the rows, and after them the blinking promise of one more.
  void addEquioInfoShow(const std::vector<Node*>& rows);
  void deleteTipsEffectShow();

 private:
  void addTipsEffectShow();

  KZEquipUpgradeQualityViewDelegate* m_delegate = nullptr;
  ListView* m_rows = nullptr;
  Sprite* m_tip = nullptr;
};
