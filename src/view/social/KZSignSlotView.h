// One day of the sign-in calendar, with its reward.
#pragma once

#include "engine/Prelude.h"
#include "model/config/CommonRecords.h"

// A tile that can be filled again and again: showDay changes the pictures and texts of children
// that stay in place.
class KZSignSlotView : public Widget {
 public:
  KZSignSlotView();

  void showDay(const SIGNACTIVITY::Day& day);

 private:
  void setSignSlotQuality(e_QUALITY_TYPE::Enum quality);
  void setSignSlotIcon(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id);
  void setSignSlotDay(int position, bool received);
  void setSignToday(bool today);

  // These point to children that the constructor adds; the slot does not delete them itself.
  Sprite* m_icon;
  Sprite* m_qualityFrame;
  Label* m_count;
  Sprite* m_receivedMask;
  Label* m_day;
};
