// A text of several styles, with nodes such as icons in its lines. It starts at its box's top left.
#pragma once

#include <map>

#include "engine/ui/text/TextBlock.h"

namespace engine {

class RichText : public TextBlock {
 public:
  // Without a box it is one line, as large as its content.
  explicit RichText(Size box = {});

  // As in `addText("Floor", {font, 42, kGreen})`.
  void addText(std::string text, TextStyle style);
  // The node takes the room that it has now, its scale included.
  void addNode(Node* node);

  // Makes the box as large as the text, keeping its lines.
  void fitToText() { setContentSize(getTextSize()); }

 protected:
  void layOut() override;

 private:
  // The nodes' holders, by their run.
  std::map<size_t, RefPtr<Node>> m_holders;
};

}  // namespace engine
