// The popup that explains one thing, or shows the contents of a package.
#pragma once

#include "view/widget/KZItemInfoSlotView.h"
#include "view/widget/KZViewBase.h"

enum class ITEMINFOTYPE { Single, Package };

class KZItemInfomationView : public KZViewBase {
 public:
  // The caller adds the popup.
  static KZItemInfomationView* create(ITEMINFOTYPE form) {
    return makeAndInit<KZItemInfomationView>(form);
  }
  // The same, filled already.
  static KZItemInfomationView* createFor(const ItemIdentity& item);
  static KZItemInfomationView* createFor(const AwardList& contents);

  bool init(ITEMINFOTYPE form);

  void initItemInfomationDisplay(const ItemIdentity& item);
  void initItemInfomationDisplay(const AwardList& contents);

 private:
  bool initSingle();
  bool initPackage();

  void showQuality(e_QUALITY_TYPE::Enum quality);
  void showOwned(const std::string& amount);
  void describeEquipment(e_QUALITY_TYPE::Enum quality);
  void describe(int line, const std::string& text, Color4B color);
};
