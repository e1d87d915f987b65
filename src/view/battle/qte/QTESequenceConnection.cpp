/*
 * Follows a finger through the points in order, lighting the arrows and the line behind it.
 * m_reached counts the points passed: it is 0 until the first is pressed, and otherwise the index
 * of the next. Reaching the last point reports Perfect, and lifting before that reports Good. A
 * timer meanwhile runs the arrows of the link ahead.
 */
#include "view/battle/qte/QTESequenceConnection.h"

#include <span>

namespace {

constexpr char kLitArrow[] = "QTE_Array.png";
constexpr char kGreyArrow[] = "QTE_Array_Gray.png";

}  // namespace

bool QTESequenceConnection::init(const std::string& file, float limit) {
  usePointSheets();
  if (!start(file, limit, "QTEHintConnection")) return false;
  m_points = spritesIn(find("ButtonPanel"));
  Node* effects = find("EffectPanel");
  if (m_points.size() < 2 || !effects) return false;
  // The scene counts links from 1, the list from 0: arrow_group_1 becomes m_links[0] and joins
  // points 0 and 1. Four points need three links.
  for (size_t i = 1; i < m_points.size(); ++i) {
    m_links.push_back({spritesIn(effects->find(fmt::format("arrow_group_{}", i))),
                       effects->find<Sprite>(fmt::format("qte_line_bg_gray_{}", i))});
    if (!m_links.back().line) return false;
  }
  schedule("blink", kBlinkSeconds, [this](float) { blinkArrows(); });
  return true;
}

bool QTESequenceConnection::onPress(Vec2 location) {
  if (m_points.front()->containsWorldPoint(location)) {
    pressPoint(m_points.front());
    m_reached = 1;
  }
  return true;
}

void QTESequenceConnection::onSlide(Vec2 location) {
  // Before the first point is pressed a slide does nothing, and a lift leaves the challenge open
  // for another try.
  if (m_reached == 0) return;
  for (Sprite* point : std::span(m_points).first(m_reached)) {
    if (isHeld(point) && !point->containsWorldPoint(location)) addBtnENdFrame(point);
  }
  if (m_points[m_reached]->containsWorldPoint(location)) reachNextPoint();
}

void QTESequenceConnection::onLift(bool) {
  if (m_reached == 0) return;
  if (Sprite* last = m_points[m_reached - 1]; isHeld(last)) addBtnENdFrame(last);
  report(Grade::Good);
}

void QTESequenceConnection::reachNextPoint() {
  Sprite* point = m_points[m_reached];
  pressPoint(point);
  addTouchBegain(point->getWorldCenter());
  const Link& link = m_links[m_reached - 1];
  for (Sprite* arrow : link.arrows) arrow->setImage(kLitArrow);
  link.line->setImage("QTE_LineBg.png");
  // The next link's arrows start their run from none.
  m_litArrows = 0;
  if (++m_reached == m_points.size()) report(Grade::Perfect);
}

// Runs along the arrows that lead to the next point.
void QTESequenceConnection::blinkArrows() {
  // Both 0 and 1 points reached select link 0, and 2 select link 1. With all points reached there
  // would be no link, but report has stopped the timer by then.
  const auto& arrows = m_links[std::max<size_t>(m_reached, 1) - 1].arrows;
  m_litArrows = (m_litArrows + 1) % (arrows.size() + 1);
  for (size_t i = 0; i < arrows.size(); ++i) {
    arrows[i]->setImage(i < m_litArrows ? kLitArrow : kGreyArrow);
  }
}
