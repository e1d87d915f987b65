// One cell of a mining floor.
#pragma once

#include "other/KZCommon.h"

inline constexpr _MAP_SLOT::Type kEmptySlot{};

// A beaten monster leaves its key lying in its cell.
inline bool showsKey(const _MAP_SLOT& slot) {
  return slot.slot_type == _MAP_SLOT::kMonster && slot.slot_status == _MAP_SLOT::kBeaten &&
         slot.slot_key;
}

class KZGeocachSlotView : public Widget {
 public:
  static constexpr Size kSize{151, 151};

  // Row 0 is the bottom one.
  static KZGeocachSlotView* create(int row, int column) {
    return make<KZGeocachSlotView>(row, column);
  }
  KZGeocachSlotView(int row, int column);

  int getRowIdx() const { return m_row; }
  int getColIdx() const { return m_column; }
  // Takes back a name that the guide has given it.
  void nameByPlace();

  // A cell is busy while a bomb is under way on it.
  bool getTouchState() const { return m_busy; }
  void setTouchState(bool busy) { m_busy = busy; }

  void setUpClodsWithInfo(const _MAP_SLOT& slot, bool exitOpen, bool bossFloor);

  static std::string keyImage(bool obtained, bool bossFloor);

 private:
  void addWhirl();

  int m_row;
  int m_column;
  bool m_busy = false;
  Sprite* m_picture;
  Sprite* m_whirl = nullptr;
};
