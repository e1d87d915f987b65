/*
 * Shows the chapter list and lays one chapter's map over it, with the strip on top. A tap on a row
 * or a choice on the strip goes through onShowChapter(), which turns away chapters that are not
 * open yet and has jumpToLitterStage() load the others. Touches on the map then scroll it, pick a
 * stage dot or close the view. The stage delegate supplies the rows and handles the dots, so it
 * must be set before createStageTableView() and before a map is shown.
 */
#include "view/battle/KZStageView.h"

#include <fmt/format.h>

#include "view/battle/Chapters.h"
#include "view/battle/KZStageTableView.h"

namespace {

constexpr const char* kMapScene = "litterstageCsb";
// A dot is hit this far to its left and below it as well.
constexpr float kDotReach = 15;

// Only the left and bottom edges move: a box from (100, 100) to (140, 140) is hit from (85, 85) to
// (140, 140).
bool hitsDot(const Node& dot, Vec2 point) {
  const Rect box = dot.getBoundingBox();
  return Rect(box.minX() - kDotReach, box.minY() - kDotReach, box.size.width + kDotReach,
              box.size.height + kDotReach)
      .contains(point);
}

}  // namespace

bool KZStageView::init(Size size) {
  setName("view_statge_level_kz");
  Node* scene = loadScene("Stage.csb", size);
  m_strip = addChild(KZStageSelectView::create(KZSTAGESELECTTYPE::StageChoice), 1);
  if (!scene || !m_strip) return false;
  scene->setName("CreateStage");
  onRelease(
      "closeBtn", [this] { onCloseStageSelect(); }, kNoSound);
  m_strip->setDelegate(this);
  m_strip->addListenerUI();
  m_strip->setVisible(false);
  return true;
}

void KZStageView::createStageTableView() {
  Node* frame = find("StageBg_Icon");
  auto* list = make<KZStageTableView>(frame->getContentSize());
  list->setName("CreateStageTable");
  list->setStageViewDelegate(getStageViewDelegate());
  addAt(frame, list, {}, kAnchorBottomLeft);
}

void KZStageView::onStageItemClick(KZStageItemView* sender) {
  playSound(kClickSound);
  onShowChapter(sender->getChapterId());
}

void KZStageView::onShowChapter(int chapterId) {
  if (chapterId > kLastOpenId) return showTip("developFunction");
  jumpToLitterStage(chapterId);
}

void KZStageView::onShowWorld() {
  m_strip->setVisible(false);
  removeChildByName(kMapScene);
}

void KZStageView::jumpToLitterStage(int chapterId) {
  // The strip goes on from the chapter asked for, even when it has no map to show.
  m_chapterId = chapterId;
  m_strip->setChapter(chapterId);
  Node* scene = loadSceneFile(fmt::format("StageMap/map_{}.csb", chapterId), getContentSize());
  Node* stages = scene ? scene->find(fmt::format("map_{}", chapterId)) : nullptr;
  if (!stages) return;
  // The old map goes only once the new one has loaded, so a failed load leaves it up. It must go
  // before the new one is added, since both bear the same name.
  removeChildByName(kMapScene);
  addChild(scene)->setName(kMapScene);
  m_mapNode = scene->find("mapNode");
  m_strip->setVisible(true);

  scene->find<Widget>("MapWindow")->onTouch([this](Widget* window, TouchEventType type) {
    if (type == TouchEventType::Began) onTouchBegan(window->getTouch());
    if (type == TouchEventType::Moved) onTouchMoved(window->getTouch());
    if (type == TouchEventType::Ended) onTouchEnded(window->getTouch());
  });

  m_dots.clear();
  for (Node* child : stages->getChildren()) {
    if (auto* dot = dynamic_cast<Sprite*>(child)) m_dots.emplace_back(dot);
  }
  getStageViewDelegate()->setlittleStageDotIsOpen(m_dots);
}

bool KZStageView::onTouchBegan(const Touch& touch) {
  m_lastTouchY = touch.location.y;
  return true;
}

void KZStageView::onTouchMoved(const Touch& touch) {
  // Follows the finger step by step. A step past either limit is dropped whole, not shortened:
  // from -10, a step of 30 upwards leaves the map at -10.
  const float y = m_mapNode->getPositionY() + touch.location.y - m_lastTouchY;
  m_lastTouchY = touch.location.y;
  // The first chapter's map is one screen high.
  if (m_chapterId != kFirstChapter && y >= kLowestMapY && y <= 0) m_mapNode->setPositionY(y);
}

void KZStageView::onTouchEnded(const Touch& touch) {
  // In the map's own space the dots keep their places however far it is scrolled. The first dot
  // hit wins, ahead of the sign.
  const Vec2 point = m_mapNode->convertToNodeSpace(touch.location);
  for (Sprite* dot : m_dots) {
    if (hitsDot(*dot, point)) return getStageViewDelegate()->onLittleStageDotTouch(dot);
  }
  const Node* sign = m_mapNode->findByName(kFightSign);
  if (sign && sign->getBoundingBox().contains(point)) onCloseStageSelect();
}
