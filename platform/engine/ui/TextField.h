// A box for one line of typed text. A tap gives it the keyboard. A text longer than the box gets
// smaller to fit, down to half its size; longer still, the box shows its end while it is typed, its
// beginning otherwise.
#pragma once

#include "engine/scene/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextField : public Widget, private TextReceiver {
 public:
  explicit TextField(Size size = {}, const std::string& background = {});
  ~TextField() override;

  const std::string& getString() const { return m_text; }
  // Drops control characters and whatever exceeds the length limit.
  void setString(std::string_view text);

  void setPlaceholder(std::string placeholder);
  void setTextStyle(TextStyle style);
  void setAlignment(HAlign alignment);
  void setPassword(bool password);
  // In characters, not bytes.
  void setMaxLength(size_t length) { m_maxLength = length; }

  // Called for the return key.
  void onSubmit(std::function<void()> handler) { m_onSubmit = std::move(handler); }

  void setContentSize(Size size) override;
  bool onTouchBegan(const Touch& touch) override;
  void onExit() override;
  void update(float seconds) override;

 protected:
  void report(TouchEventType type) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void onTextInput(std::string_view text) override;
  void onTextComposition(std::string_view text) override;
  void onKey(Key key) override;
  void onFocusLost() override;

  bool hasFocus() const { return Input::getInstance()->getTextFocus() == this; }
  void dropFocus();
  void refresh();
  // Sizes and places the label in the window, so that the end of a long text shows while it is
  // typed.
  void scrollText();

  RefPtr<Layout> m_window;  // clips the text to the room inside the padding
  RefPtr<Label> m_label;
  std::string m_text;
  std::string m_composition;
  std::string m_placeholder;
  size_t m_maxLength = std::string::npos;
  bool m_password = false;
  float m_secondsSinceChange = 0;
  std::function<void()> m_onSubmit;
};

}  // namespace engine
