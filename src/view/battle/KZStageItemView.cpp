/*
 * Builds a row from its chapter's table entry and reports a tap on it to the delegate. The
 * pictures hang under one node so that a locked row can be greyed as a whole, while the lock lies
 * outside that node and is not greyed with them.
 */
#include "view/battle/KZStageItemView.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

void addPlate(Node* row, const char* image, float y, Label* caption) {
  addAt(row, make<Sprite>(image), {825, y}, kAnchorMiddle, 2)->addCentered(caption);
}

}  // namespace

bool KZStageItemView::init(int chapterId) {
  const auto& chapters = config()->bigLevels;
  const auto chapter = std::ranges::find(chapters, chapterId, &s_BIG_LEVEL_CONFIG::id);
  if (chapter == chapters.end()) return false;
  m_chapterId = chapterId;
  setName("CreateStageItem");
  setSwallowTouches(false);

  m_pictures = addChild(make<Node>());
  m_pictures->setCascadeColor(true);
  Sprite* background = addAt(m_pictures, make<Sprite>("level_bg.png"), {}, kAnchorBottomLeft);
  background->setScale(2);
  // Scaling leaves the content size as it was, hence the doubling.
  const Size size = background->getContentSize() * 2;
  setContentSize(size);
  addAt(m_pictures, make<Sprite>(chapter->title_image), {130, 143.5f}, kAnchorMiddle, 1);
  addAt(m_pictures, make<Sprite>(chapter->background + ".png"), {635, 145}, kAnchorMiddle, 1)
      ->setScale(2);
  addPlate(m_pictures, "level_name_bg.png", 230, makeLabel(chapter->name, 32, {99, 54, 23}));
  addPlate(m_pictures, "fighting_bg.png", 170, makeLabel(chapter->fighting, 30, {203, 161, 89}));
  // Reaches one level further down, so that the plates pass their colour on to the captions. It
  // has to follow the last picture added.
  for (Node* picture : m_pictures->getChildren()) picture->setCascadeColor(true);

  m_lock = addAt(this, make<Sprite>("lock.png"), size.center(), kAnchorMiddle, 3);
  m_lock->setScale(2);
  // Uses both m_lock and m_pictures, so it can only come after they are built.
  setStageItemIsUnlock(true);
  return true;
}

void KZStageItemView::setStageItemIsUnlock(bool unlocked) {
  m_lock->setVisible(!unlocked);
  setGrayIcon(!unlocked);
  setTouchEnabled(unlocked);
}

void KZStageItemView::setGrayIcon(bool grey) { m_pictures->setGrey(grey); }

bool KZStageItemView::onTouchBegan(const Touch& touch) {
  return containsWorldPoint(touch.location);
}

void KZStageItemView::onTouchEnded(const Touch& touch) {
  // A finger that has left the row by now, as after a drag, makes no click.
  if (containsWorldPoint(touch.location)) getStageItemViewDelegate()->onStageItemClick(this);
}
