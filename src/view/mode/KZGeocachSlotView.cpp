/*
 * Draws one cell by turning a slot's state into the name of an image. An empty name hides the
 * picture, and the name also decides the scaling, the monster's sound and the whirl over an open
 * exit. The cell keeps no slot, so its owner must call the setup again after each change.
 */
#include "view/mode/KZGeocachSlotView.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

constexpr const char* kMonsterImage = "geocach_monster.png";
constexpr const char* kOpenExitImage = "geocach_exit_open.png";

// The item table wins over the id range. Without a row there, 510 gets a currency frame and 600
// the plain stone.
std::string itemImage(unsigned id) {
  constexpr unsigned kFirstCurrency = 501;
  constexpr unsigned kLastCurrency = 598;
  if (const s_ITEM* item = config()->getItem(id)) return item->icon;
  const bool isCurrency = id >= kFirstCurrency && id <= kLastCurrency;
  return isCurrency ? KZCommon::getFrameWithCurrent(id, true) : "geocach_stone.png";
}

// Empty for a cell that shows nothing.
std::string imageOf(const _MAP_SLOT& slot, bool exitOpen, bool bossFloor) {
  const bool open = slot.slot_status == _MAP_SLOT::kOpened;
  if (slot.slot_type == _MAP_SLOT::kBarrier) return "clods_iron.png";
  // Clods hide whatever lies beneath, the exit included; 2 left gives "geocach_clods_2.png".
  if (slot.slot_hp > 0) return fmt::format("geocach_clods_{}.png", slot.slot_hp);
  switch (slot.slot_type) {
    case _MAP_SLOT::kProp: return open ? itemImage(slot.slot_item) : "";
    case _MAP_SLOT::kStone: return open ? "geocach_reward.png" : "";
    case _MAP_SLOT::kExit:
      // An open floor exit shows even if its own slot is still closed.
      if (exitOpen) return kOpenExitImage;
      return slot.slot_status == _MAP_SLOT::kClosed ? "" : "geocach_exit_close.png";
    case _MAP_SLOT::kMonster:
      if (showsKey(slot)) return KZGeocachSlotView::keyImage(true, bossFloor);
      return open ? kMonsterImage : "";
    default: return "";
  }
}

}  // namespace

KZGeocachSlotView::KZGeocachSlotView(int row, int column) : m_row(row), m_column(column) {
  setContentSize(kSize);
  setSwallowTouches(false);
  nameByPlace();
  m_picture = addAt(this, make<Sprite>(), kSize.at(kAnchorBottom), kAnchorBottom, 1);
}

void KZGeocachSlotView::nameByPlace() { setName(fmt::format("GeoSlot{}{}", m_row, m_column)); }

// An obtained key on a boss floor gives "geocach_key_open2.png", a missing one elsewhere
// "geocach_key_close1.png".
std::string KZGeocachSlotView::keyImage(bool obtained, bool bossFloor) {
  return fmt::format("geocach_key_{}{}.png", obtained ? "open" : "close", bossFloor ? 2 : 1);
}

void KZGeocachSlotView::setUpClodsWithInfo(const _MAP_SLOT& slot, bool exitOpen, bool bossFloor) {
  const std::string image = imageOf(slot, exitOpen, bossFloor);
  m_picture->setImage(image);
  m_picture->setVisible(!image.empty());
  if (image == kMonsterImage) {
    // Heard at every redraw that shows a monster, including the first one when the floor is built.
    playSound("music/audio/appear.mp3");
    KZCommon::scaleYnode(m_picture, kSize);
  } else if (!image.empty()) {
    KZCommon::scaleNode(m_picture, kSize);
  }
  // The pointer check keeps repeated redraws from stacking whirls.
  if (image == kOpenExitImage && !m_whirl) addWhirl();
}

void KZGeocachSlotView::addWhirl() {
  m_whirl =
      addAt(this, make<Sprite>("geocach_eddy.png"), kSize.center() - Vec2(0, 10), kAnchorMiddle, 2);
  m_whirl->runAction(spinForever(1));
}
