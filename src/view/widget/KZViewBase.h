// The base of every view that is built from a scene file.
#pragma once

#include <functional>

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

class KZViewBase : public Layer {
 public:
  // Each plays the click sound first. They remove the view; its parent, the controller; and its
  // parent as one of the hub's main screens.
  void closeCurrentFunView();
  void closeViewFromParent();
  void closeMainFunView();

 protected:
  // Gives the view that size and the scene file's nodes; returns their root, or null.
  Node* loadScene(const std::string& file, Size size = visibleSize());

  // Plays the sound and acts when the widget of that name is released.
  Widget* onRelease(std::string_view name, std::function<void()> action,
                    const char* sound = kClickSound);

  // Change the node of that name and return it; a missing one is logged.
  Label* setText(std::string_view name, std::string text);
  Label* setText(std::string_view name, std::string text, Color4B color);
  Label* setText(std::string_view name, int number);
  Sprite* setImage(std::string_view name, const std::string& image);
  Node* setShown(std::string_view name, bool shown);
};

// As KZViewBase::onRelease, for a widget at hand.
void bindRelease(Widget* widget, std::function<void()> action, const char* sound = kClickSound);
