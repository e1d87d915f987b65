// A scroll view that lines its items up, from the top or from the left.
#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
 public:
  using ScrollView::ScrollView;

  // Any node will do; it takes the room that its box has when the list is next changed.
  template <class T>
  T* addItem(T* item) {
    getContent()->addChild(item);
    arrangeItems();
    return item;
  }
  void removeAllItems();
  const std::vector<RefPtr<Node>>& getItems() const { return getContent()->getChildren(); }

  void setGap(float gap);
  // Where items lie across the list: 0 is the left or top, 0.5 the middle, 1 the other side.
  void setItemAlignment(float alignment);
  void setContentSize(Size size) override;

  // Needed only after an item has changed its size.
  void arrangeItems();

 private:
  float m_gap = 0;
  float m_alignment = 0;
};

}  // namespace engine
