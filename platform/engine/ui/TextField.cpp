/*
 * Edits one line of UTF-8 text, at its end only. Input sends committed text, compositions and keys
 * to the field that has the focus; each changes the strings and calls refresh, which picks what
 * the label shows and has scrollText fit it into the window. Losing the focus discards an
 * unfinished composition but keeps the text.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kPadding = 20;
constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 1;
constexpr uint8_t kPlaceholderOpacity = 140;
// A typed text gets no smaller than this to fit; past it, it runs beyond the box.
constexpr float kSmallestTypedScale = 0.5f;

// UTF-8 continuation bytes have the top bits 10. In the two bytes C3 A9 of an accented e, only C3
// starts a character.
bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Where char is signed, bytes from 0x80 up are negative and would pass for control characters
// without the cast.
bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

size_t countCharacters(std::string_view text) {
  return std::ranges::count_if(text, startsCharacter);
}

std::string firstCharacters(std::string_view text, size_t count) {
  std::string kept;
  for (const char byte : text) {
    if (isControl(byte)) continue;
    // Stops at the start of the character after the last one wanted, so that one keeps all its
    // bytes. Control characters are dropped without being counted.
    if (startsCharacter(byte) && count-- == 0) break;
    kept += byte;
  }
  return kept;
}

}  // namespace

TextField::TextField(Size size, const std::string& background)
    : Widget(background),
      m_window(addChild(make<Layout>())),
      m_label(m_window->addChild(make<Label>())) {
  m_window->setClipping(true);
  m_label->setOverflow(Overflow::Shrink);
  setAlignment(HAlign::Left);
  TextField::setContentSize(size);
  setTouchEnabled(true);
}

// Done while the members still exist, as onFocusLost refreshes the label.
TextField::~TextField() { dropFocus(); }

void TextField::setString(std::string_view text) {
  // The limit applies here, so lowering it leaves the present text alone until the next change.
  m_text = firstCharacters(text, m_maxLength);
  refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
  m_placeholder = std::move(placeholder);
  refresh();
}

void TextField::setTextStyle(TextStyle style) {
  m_label->setStyle(std::move(style));
  scrollText();
}

void TextField::setAlignment(HAlign alignment) { m_label->setAlignment(alignment); }

void TextField::setPassword(bool password) {
  m_password = password;
  refresh();
}

void TextField::setContentSize(Size size) {
  Widget::setContentSize(size);
  m_window->setContentSize({std::max(0.f, size.width - 2 * kPadding), size.height});
  m_window->setPosition({kPadding, 0});
  scrollText();
}

bool TextField::onTouchBegan(const Touch& touch) {
  // A touch that the widget does not take, such as one elsewhere, ends the typing.
  if (Widget::onTouchBegan(touch)) return true;
  dropFocus();
  return false;
}

void TextField::report(TouchEventType type) {
  if (type == TouchEventType::Ended) {
    // The focus comes before refresh, which hides the placeholder by it, and before the base
    // class's report.
    Input::getInstance()->setTextFocus(this, getWorldBox());
    scheduleUpdate();
    refresh();
  }
  Widget::report(type);
}

void TextField::onExit() {
  dropFocus();
  Widget::onExit();
}

void TextField::update(float seconds) {
  m_secondsSinceChange += seconds;
  // Checked each frame, so that a field hidden or disabled while typing gives up the keyboard.
  if (!isShown() || !isEnabled()) dropFocus();
}

void TextField::onTextInput(std::string_view text) {
  // Cleared first, or the refresh would show the composition beside the text that replaces it.
  m_composition.clear();
  setString(m_text + std::string(text));
}

void TextField::onTextComposition(std::string_view text) {
  // Not cut to the length limit, which applies once the text is committed.
  m_composition = text;
  refresh();
}

void TextField::onKey(Key key) {
  // While it composes, the keys are the input method's.
  if (!m_composition.empty()) return;
  if (key != Key::Backspace) {
    // A copy, so that the handler may be replaced while it runs. With a handler the field keeps
    // the focus; without one, Enter drops it like other keys.
    const auto submit = key == Key::Enter ? m_onSubmit : nullptr;
    submit ? submit() : dropFocus();
  } else if (!m_text.empty()) {
    setString(firstCharacters(m_text, countCharacters(m_text) - 1));
  }
}

void TextField::onFocusLost() {
  unscheduleUpdate();
  m_composition.clear();
  refresh();
}

void TextField::dropFocus() {
  // Leaves the focus of another field alone.
  if (hasFocus()) Input::getInstance()->setTextFocus(nullptr);
}

void TextField::refresh() {
  const std::string typed = m_text + m_composition;
  const bool showsPlaceholder = typed.empty() && !hasFocus();
  m_label->setOpacity(showsPlaceholder ? kPlaceholderOpacity : 255);
  m_label->setString(showsPlaceholder ? m_placeholder
                     : m_password     ? std::string(countCharacters(typed), '*')
                                      : typed);
  // Restarts the blinking, so that the caret shows right after a change.
  m_secondsSinceChange = 0;
  scrollText();
}

void TextField::scrollText() {
  const Size window = m_window->getContentSize();
  // A placeholder shrinks to fit, and so does what is typed, as far as it stays legible: past that
  // it runs beyond the window, which shows its end while it is typed.
  float width = window.width;
  float scale = 1;
  if (!m_text.empty() || !m_composition.empty()) {
    // Width 0 lets the label take its natural width, which is then measured.
    m_label->setContentSize({0, window.height});
    const float natural = m_label->getContentSize().width;
    if (natural > window.width) scale = std::max(window.width / natural, kSmallestTypedScale);
    // In a window of 300, a text of 400 gets scale 0.75 and just fits. One of 800 stops at 0.5 and
    // shows 400 wide. One of 100 keeps the window's 300, which leaves room for the alignment.
    width = std::max(window.width / scale, natural);
  }
  m_label->setScale(scale);
  m_label->setContentSize({width, window.height / scale});
  const float shown = width * scale;
  // With the focus, the text 400 wide starts at -100, so its end is in view. One that fits gets 0
  // either way.
  const float left = hasFocus() ? window.width - shown : 0;
  m_label->setPosition({left + shown / 2, window.height / 2});
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
  Widget::draw(renderer, state);
  if (!hasFocus() || std::fmod(m_secondsSinceChange, kBlinkSeconds) > kBlinkSeconds / 2) return;

  // The caret stands where the next character goes, at the size the text is shown.
  const float scale = m_label->getScale();
  const Size box = m_label->getContentSize() * scale;
  const float height = m_label->getStyle().size * scale;
  // The alignment counts 0, 1, 2, which puts the start at the left, the middle or the right.
  const float lineStart = box.width * static_cast<float>(m_label->getFormat().horizontal) / 2;
  const bool isEmpty = m_text.empty() && m_composition.empty();
  const float x = isEmpty ? lineStart : m_label->getTextEnd().x * scale;
  const float left = m_label->getPositionX() - box.width / 2;
  // The label's position is relative to the window, so the padding leads back to the field's
  // coordinates.
  renderer.fillRect({kPadding + left + x, (box.height - height) / 2, kCaretWidth, height},
                    m_label->getStyle().color, state);
}

}  // namespace engine
