// The card of one piece of equipment, with the buttons for all that can be done to it.
#pragma once

#include "view/widget/KZViewBase.h"

class KZEquipDetailViewDelegate {
 public:
  virtual ~KZEquipDetailViewDelegate() = default;
  virtual void onButtonChangeEquipClick() = 0;
  virtual void onButtonLockEquipClick() = 0;
  virtual void onButtonSellOutEquipClick() = 0;
  virtual void onButtonOpenUpgradeQualityClick() = 0;
  virtual void onButtonOpenStrengthClick() = 0;
  virtual void onButtonEquipPolishClick() = 0;
};

class KZEquipDetailView : public KZViewBase {
 public:
  bool init(Size size);
  void setEquipDetailViewDelegate(KZEquipDetailViewDelegate* delegate) { m_delegate = delegate; }
  void addControlListening();

  void setEquipAboutShow(KZEquip& piece);
  void setEquipLockDisplay(bool locked);
  void addEquipAttriToListView(KZEquip& piece);
  void showEquipLockTips();

  // Hiding one of the two bottom buttons centres the other.
  void showLockAndSell(bool shown);
  void showChange(bool shown);
  void disableAllFuncBtn(bool disabled);

 private:
  void setEquipQualityBg(const std::string& image);
  void centre(std::string_view button);

  KZEquipDetailViewDelegate* m_delegate = nullptr;
};
