// A window onto larger content, which the finger drags and flings and the wheel moves.
#pragma once

#include <optional>

#include "engine/ui/Layout.h"

namespace engine {

enum class Direction { Vertical, Horizontal, Both };

class ScrollView : public Layout {
 public:
  explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

  Direction getDirection() const { return m_direction; }

  // The parent of all that scrolls. Children of the view itself stay in place.
  Node* getContent() const { return m_content; }
  void removeAllChildren() = delete;  // would take the content node away

  // Content smaller than the view lies at its top left. What is at the top left stays there.
  void setInnerSize(Size size);
  void setContentSize(Size size) override;

  // Where the content's bottom left corner lies in the view, kept so that the content covers it:
  // (0, 0) shows the bottom left, and y is the view's height less the content's at the top.
  Vec2 getContentOffset() const { return m_content->getPosition(); }
  void setContentOffset(Vec2 offset, bool animated = false);

  // 0 is the top or left end, 100 the other.
  void scrollToPercent(float percent, bool animated = false);

  void update(float seconds) override;

 protected:
  bool isDragging() const override { return m_dragging; }

  // Every change of the offset goes through here.
  virtual void moveContent(Vec2 offset);

 private:
  class Grip;

  Rect offsetRange() const;
  Vec2 alongDirection(Vec2 movement) const;
  bool canScroll() const;
  void stop();
  void drag(const Touch& touch);
  void turnWheel(float steps);

  Node* m_content;
  Direction m_direction;
  bool m_dragging = false;
  Vec2 m_draggedThisFrame;
  Vec2 m_velocity;
  std::optional<Vec2> m_destination;
};

}  // namespace engine
