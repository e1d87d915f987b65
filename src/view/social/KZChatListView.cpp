/*
 * Keeps a built widget for each line of the current tab and serves the table from them. Both ways
 * of refreshing change m_lines first, then reload and scroll, because the table takes its count
 * and sizes from m_lines.
 */
#include "view/social/KZChatListView.h"

namespace {

constexpr float kGap = 30;

}  // namespace

void KZChatListView::showLines() {
  m_lines.clear();
  for (int i = 0; i < m_delegate.getAchItem(); ++i) {
    if (KZChatItemView* line = m_delegate.createChatList(i)) m_lines.emplace_back(line);
  }
  reloadData();
  setContentOffset({0, 0});
}

void KZChatListView::showNewLine() {
  const auto count = static_cast<size_t>(m_delegate.getAchItem());
  // With a count of 0 the loop below would never meet its end, as no size is less than 0.
  if (count == 0) return showLines();
  while (m_lines.size() >= count) m_lines.erase(m_lines.begin());
  // If 50 lines are held and the delegate still counts 50, the oldest is dropped and the new one
  // is built from index 49.
  if (KZChatItemView* line = m_delegate.createChatList(static_cast<int>(count) - 1)) {
    m_lines.emplace_back(line);
  }
  reloadData();
  setContentOffset({0, 0});
}

Size KZChatListView::tableCellSizeForIndex(int index) {
  const Size line = m_lines[index]->getContentSize();
  return {line.width, line.height + kGap};
}

void KZChatListView::tableCellAtIndex(Node* cell, int index) {
  cell->removeAllChildren();
  m_lines[index]->stopSpeaking();
  cell->addChild(m_lines[index].get())->setPositionY(kGap);
}

void KZChatListView::tableCellTouched(int index) {
  // Silences the other lines' animation, and this line's own, so that a second touch does not
  // stack two effects.
  for (const auto& line : m_lines) line->stopSpeaking();
  m_lines[index]->startSpeaking();
  m_delegate.playerAudio(index);
}
