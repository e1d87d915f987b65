/*
 * Animates the title and keeps the bar, its pointer and the chests in step with the player's
 * progress. initTrack stores the widget names that the other methods look up, so it has to run
 * first. showProgress then records progress and goal, and showChest reads both to decide whether a
 * chest waits to be opened and where it stands, so the chests must be shown again after each
 * change of progress.
 */
#include "view/social/ChestTrackView.h"

namespace {

// The moves cancel out: 822 up at once, then 726 and 96 down, so the title lands where the scene
// put it. Change one of the three and the others must follow.
void dropIn(Node* title) {
  title->setPositionY(title->getPositionY() + 822);
  title->setScale(0.8f, 1.7f);
  title->runAction(act::sequence({
      act::delay(0.4f),
      act::easeIn(act::moveBy(0.22f, {0, -726}), 2),
      act::spawn({act::scaleTo(0.05f, 1.1f, 0.7f), act::moveBy(0.05f, {0, -96})}),
      act::easeBounceOut(act::scaleTo(0.25f, 1)),
  }));
}

// The turns of one swing add up to zero (20 - 40 + 40 - 20), so the chest is upright in each pause
// and does not drift over the repeats.
IntervalAction* rattleForever() {
  IntervalAction* swing = act::sequence({act::rotateBy(0, 20), act::rotateBy(0.1f, -40),
                                         act::rotateBy(0.1f, 40), act::rotateBy(0, -20)});
  return act::repeatForever(act::sequence({act::repeat(swing, 4), act::delay(2)}));
}

}  // namespace

void ChestTrackView::initTrack(const TrackNames& names, const std::function<void(int)>& onChest) {
  m_names = names;
  dropIn(find(names.title));
  for (int i = 0; i < kChests; ++i) {
    onRelease(
        fmt::format("{}{}", names.chest, i + 1), [onChest, i] { onChest(i); }, kNoSound);
  }
}

void ChestTrackView::showProgress(int progress, int goal) {
  m_progress = progress;
  // At least 1, as both the bar's share and a chest's place are divided by it.
  m_goal = std::max(goal, 1);
  const float share = std::min(static_cast<float>(progress) / m_goal, 1.f);
  auto* bar = find<LoadingBar>(m_names.bar);
  bar->setPercent(100 * share);
  setShown(m_names.pointer, progress != 0)->setPositionX(share * bar->getContentSize().width);
}

void ChestTrackView::showChest(int index, int due, bool taken) {
  const int number = index + 1;
  const bool waits = !taken && m_progress >= due;
  Node* chest = setImage(fmt::format("{}{}", m_names.chest, number),
                         fmt::format("Signpac{}{}.png", taken ? "open" : "normal", number));
  Node* glow = setShown(fmt::format("{}{}", m_names.glow, number), waits);
  setText(fmt::format("ChestDue{}", number), due);

  Node* stand = chest->getParent();
  // With a goal of 150, a chest due at 30 stands at a fifth of the width; one due beyond the goal
  // stands at the very end.
  stand->setPositionX(stand->getParent()->getContentSize().width * std::min(due, m_goal) / m_goal);
  // A chest can be shown repeatedly. Without the stop the rattles would pile up, and without the
  // reset one halted in mid-swing would stay tilted, since its turns are relative.
  chest->stopAllActions();
  chest->setRotation(0);
  glow->stopAllActions();
  if (!waits) return;
  chest->runAction(rattleForever());
  glow->runAction(spinForever(3));
}
