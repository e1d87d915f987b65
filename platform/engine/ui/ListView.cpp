/*
 * Places items one after another and gives the scroll view the inner size they need. Every change
 * made here ends in arrangeItems(), which measures all items before it moves any.
 */
#include "engine/ui/ListView.h"

namespace engine {

void ListView::removeAllItems() {
  getContent()->removeAllChildren();
  arrangeItems();
}

void ListView::setGap(float gap) {
  m_gap = gap;
  arrangeItems();
}

void ListView::setItemAlignment(float alignment) {
  m_alignment = alignment;
  arrangeItems();
}

void ListView::setContentSize(Size size) {
  // The base goes first, as arrangeItems() reads the new size.
  ScrollView::setContentSize(size);
  arrangeItems();
}

void ListView::arrangeItems() {
  const bool horizontal = getDirection() == Direction::Horizontal;
  const auto lengthOf = [&](Size size) { return horizontal ? size.width : size.height; };
  // Starts one gap short because each item adds one: three items of 50 with a gap of 10 make 170.
  float length = getItems().empty() ? 0 : -m_gap;
  for (const Node* item : getItems()) length += lengthOf(item->getBoundingBox().size) + m_gap;

  const Size view = getContentSize();
  float start = 0;
  for (Node* item : getItems()) {
    const Rect box = item->getBoundingBox();
    // With y upwards, the first of those three lies at 170 - 0 - 50 = 120, the last at 0.
    const Vec2 corner =
        horizontal
            ? Vec2(start, (view.height - box.size.height) * (1 - m_alignment))
            : Vec2((view.width - box.size.width) * m_alignment, length - start - box.size.height);
    // Moves by the distance between box corners, so an item's anchor does not matter.
    item->setPosition(item->getPosition() + corner - box.origin);
    start += lengthOf(box.size) + m_gap;
  }
  setInnerSize(horizontal ? Size(length, view.height) : Size(view.width, length));
}

}  // namespace engine
