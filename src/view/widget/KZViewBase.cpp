/*
 * Gives views their ways to close and short helpers that change a scene file's nodes by name. Each
 * such helper looks its node up, leaves out the change when there is none, and returns what it
 * found, so a caller can go on with the node or test it for null.
 */
#include "view/widget/KZViewBase.h"

void KZViewBase::closeCurrentFunView() {
  playSound(kClickSound);
  removeFromParent();
}

void KZViewBase::closeViewFromParent() {
  playSound(kClickSound);
  // The parent takes this view along with it.
  if (getParent()) getParent()->removeFromParent();
}

void KZViewBase::closeMainFunView() {
  closeViewFromParent();
  dispatchEvent("main_fun_view_close_event");
}

Node* KZViewBase::loadScene(const std::string& file, Size size) {
  setContentSize(size);
  return addChild(loadSceneFile(file, size));
}

Widget* KZViewBase::onRelease(std::string_view name, std::function<void()> action,
                              const char* sound) {
  auto* widget = find<Widget>(name);
  if (widget) bindRelease(widget, std::move(action), sound);
  return widget;
}

Label* KZViewBase::setText(std::string_view name, std::string text) {
  auto* label = find<Label>(name);
  if (label) label->setString(std::move(text));
  return label;
}

Label* KZViewBase::setText(std::string_view name, std::string text, Color4B color) {
  Label* label = setText(name, std::move(text));
  if (label) label->setTextColor(color);
  return label;
}

Label* KZViewBase::setText(std::string_view name, int number) {
  return setText(name, std::to_string(number));
}

Sprite* KZViewBase::setImage(std::string_view name, const std::string& image) {
  auto* sprite = find<Sprite>(name);
  if (sprite) sprite->setImage(image);
  return sprite;
}

Node* KZViewBase::setShown(std::string_view name, bool shown) {
  Node* node = find(name);
  if (node) node->setVisible(shown);
  return node;
}

void bindRelease(Widget* widget, std::function<void()> action, const char* sound) {
  // The callback owns the action but keeps only the pointer to the sound name, which must
  // therefore live as long as the callback, as a string literal does. The sound comes first
  // because the action may close the view that holds the widget.
  widget->onRelease([action = std::move(action), sound] {
    playSound(sound);
    action();
  });
}
