#include "engine/ui/RichText.h"

namespace engine {

RichText::RichText(Size box) { setContentSize(box); }

void RichText::addText(std::string text, TextStyle style) {
  m_runs.push_back({std::move(text), std::move(style)});
  layOut();
}

void RichText::addNode(Node* node) {
  // The node is centred on a holder, which can be moved and shrunk without touching its own scale.
  const Rect box = node->getBoundingBox();
  node->setPosition(node->getPosition() - box.center());
  Node* holder = addChild(make<Node>());
  holder->addChild(node);

  m_holders[m_runs.size()] = holder;
  m_runs.push_back({.gap = box.size});
  layOut();
}

void RichText::layOut() {
  TextBlock::layOut();
  for (const TextLayout::Item& item : getLayout().items) {
    if (item.code != 0) continue;
    Node* holder = m_holders.at(item.run);
    holder->setPosition(item.position);
    holder->setScale(getLayout().scale);
  }
}

}  // namespace engine
