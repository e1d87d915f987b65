// A rectangle that may show a picture and reports the touches on it.
#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

namespace engine {

// Began is followed by Ended, or by Cancelled for a release outside or a scroll.
enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Sprite {
 public:
  using TouchHandler = std::function<void(Widget* sender, TouchEventType type)>;

  using Sprite::Sprite;

  // A widget has one handler. Setting it, either way, also switches touches on.
  void onTouch(TouchHandler handler);
  void onRelease(std::function<void()> handler);

  // Reports the end of a touch that never began, as if the widget had been tapped.
  void click();

  // The touch being reported.
  const Touch& getTouch() const { return m_touch; }
  bool isPressed() const { return m_pressed; }

  // A disabled widget, and every widget inside it, lets touches pass; its look stays.
  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled) { m_enabled = enabled; }

  // Only the look: a widget that is not bright seems disabled.
  bool isBright() const { return m_bright; }
  void setBright(bool bright) { m_bright = bright; }

  // Enabled and bright, or neither.
  void setUsable(bool usable) { m_enabled = m_bright = usable; }

  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  bool onWheel(Vec2 location, float steps) override;

 protected:
  bool takesTouchAt(Vec2 location) const;

  // While this is true, the presses on this widget and on those inside it are cancelled.
  virtual bool isDragging() const { return false; }

  virtual void report(TouchEventType type);

  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  template <class Predicate>
  bool isInsideWidget(Predicate matches) const;
  bool isUnder(Vec2 location) const;
  void finishTouch(TouchEventType type);

  TouchHandler m_handler;
  Touch m_touch;
  Rect m_boxWhenPressed;
  bool m_tracking = false;
  bool m_pressed = false;
  bool m_enabled = true;
  bool m_bright = true;
};

}  // namespace engine
