// Hands the finger, the wheel and the keyboard to the nodes of the running scene.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class Key { Backspace, Enter, Escape };

// Takes typed text while it has the focus, which it gives up before it goes.
class TextReceiver {
 public:
  virtual ~TextReceiver() = default;

  virtual void onTextInput(std::string_view text) = 0;
  // What the input method is still composing; empty when that ends.
  virtual void onTextComposition(std::string_view text) = 0;
  virtual void onKey(Key key) = 0;
  virtual void onFocusLost() = 0;
};

class Input {
 public:
  static Input* getInstance();

  // The nodes that are running, shown and touch-enabled are asked, front-most first, until one
  // that swallows touches has claimed it. Nobody is asked while scenes fade.
  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();

  // Those who claimed the touch that is down, front-most first.
  const std::vector<RefPtr<Node>>& getClaimers() const { return m_claimers; }

  void wheel(Vec2 location, float steps);

  // `area` tells the input method where the text is. Null ends the typing.
  void setTextFocus(TextReceiver* receiver, const Rect& area = {});
  TextReceiver* getTextFocus() const { return m_textFocus; }

 private:
  std::vector<RefPtr<Node>> candidatesAt(Vec2 location) const;

  Touch m_touch;
  std::vector<RefPtr<Node>> m_claimers;
  TextReceiver* m_textFocus = nullptr;
};

}  // namespace engine
