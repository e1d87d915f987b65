/*
 * Runs the common course of a touch challenge. A subclass calls start, which loads the scenes and
 * turns on touches and time; the touch callbacks then draw the finger's effects and hand the
 * location to onPress, onSlide and onLift. The grade leaves through report, called by the subclass
 * or by update when the time is up. The helpers at the end animate buttons and keep their state in
 * the node's name.
 */
#include "view/battle/qte/QTELayer.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

constexpr float kSecondsPerFrame = 0.08f;

IntervalAction* loopFrames(const std::string& name, int count) {
  return act::repeatForever(KZCommon::getSpriteAnimation(name, count, kSecondsPerFrame));
}

}  // namespace

QTELayer::QTELayer() : ColorLayer({kBlack, 180}) { useSheet("UiResource/QTEUi.plist"); }

Node* QTELayer::start(const std::string& file, float limit, const std::string& hintKey) {
  m_limit = limit;
  Node* root = addChild(loadSceneFile(file));
  if (!root || !addQTECsb(hintKey)) return nullptr;
  root->setAnchorPoint(kAnchorMiddle);
  root->setPosition(visibleSize().center());
  // Touches and time start last, since their callbacks use the countdown and the streak that
  // addQTECsb has set.
  setTouchEnabled(true);
  scheduleUpdate();
  return root;
}

bool QTELayer::addQTECsb(const std::string& hintKey) {
  if (!addChild(loadSceneFile("QTECsbNode.csb"))) return false;
  m_countdown = find<LoadingBar>("TimeLoadingBar");
  find<Label>("Hint_Text")->setString(language(hintKey));
  m_streak = addChild(make<MotionStreak>(0.8f, 3.f, 28.f, "image/qte_move.png"));
  return true;
}

void QTELayer::report(Grade grade) {
  // The layer is marked and stopped before the delegate hears of it, so it is already at rest when
  // onQTEEnd runs. A delegate must be set by then.
  m_reported = true;
  unscheduleAll();
  setTouchEnabled(false);
  m_delegate->onQTEEnd(this, grade);
}

void QTELayer::update(float seconds) {
  m_elapsed += seconds;
  // With a limit of 10 seconds, 2.5 elapsed leave 75 per cent. The comparison also keeps a limit
  // of 0 out of the division.
  m_countdown->setPercent(m_elapsed < m_limit ? 100 - m_elapsed * 100 / m_limit : 0);
  if (m_elapsed > m_limit) report(timeOutGrade());
}

bool QTELayer::onTouchBegan(const Touch& touch) {
  addTouchBegain(touch.location);
  // A touch that is not claimed still gets its burst, but no particle that follows the finger.
  if (!onPress(touch.location)) return false;
  addTouchMove(touch.location);
  return true;
}

void QTELayer::onTouchMoved(const Touch& touch) {
  if (m_reported) return;
  m_streak->setPosition(touch.location);
  m_touchParticle->setPosition(touch.location);
  onSlide(touch.location);
}

void QTELayer::lift(bool cancelled) {
  // The particle goes even after the report, when the hook is no longer called.
  removeTouchParticle();
  if (!m_reported) onLift(cancelled);
}

void QTELayer::addTouchBegain(Vec2 location) {
  constexpr float kSeconds = 0.6f;
  addAt(this, make<ParticleSystem>("particle/QTEClick.plist"), location)
      ->runAction(act::sequence({act::delay(kSeconds), act::removeSelf()}));
  IntervalAction* spread = act::spawn(
      {act::easeOut(act::scaleTo(kSeconds, 2), 2), act::easeIn(act::fadeOut(kSeconds), 2)});
  addAt(this, make<Sprite>("QTE_Circle.png"), location)
      ->runAction(act::sequence({spread, act::removeSelf()}));
}

void QTELayer::addTouchMove(Vec2 location) {
  removeTouchParticle();
  m_touchParticle = addAt(this, make<ParticleSystem>("particle/QTETouchBegain.plist"), location);
}

void QTELayer::removeTouchParticle() {
  if (m_touchParticle) std::exchange(m_touchParticle, nullptr)->removeFromParent();
}

std::vector<Sprite*> QTELayer::spritesIn(Node* parent) {
  // The children's order is kept, and the challenges take it as the order of play. A null parent
  // gives an empty list, which callers detect by its size.
  std::vector<Sprite*> sprites;
  if (!parent) return sprites;
  for (Node* child : parent->getChildren()) {
    if (auto* sprite = dynamic_cast<Sprite*>(child)) sprites.push_back(sprite);
  }
  return sprites;
}

void QTELayer::popIn(Node* button, float delay) {
  // The action must be built before the scale is set to 0, because it reads the present scale as
  // its goal.
  button->runAction(
      act::sequence({act::delay(delay), act::easeBackOut(act::scaleTo(0.2f, button->getScale()))}));
  button->setScale(0);
}

void QTELayer::playTapSound() { playSound("music/audio/QTE_click.mp3"); }

void QTELayer::usePointSheets() {
  for (const char* sheet :
       {"effect/btnpress.plist", "effect/btnHold.plist", "effect/btnEnd.plist"}) {
    useSheet(sheet);
  }
}

void QTELayer::addBtnPressFrame(Sprite* button, const std::string& pressName,
                                const std::string& loopName, int pressCount, int loopCount) {
  // Ends a pop-in or loop still running, which would go on changing the scale or the image.
  button->stopAllActions();
  button->setName("spHold");
  button->setImage(pressName + "_1.png");
  button->setScale(4);
  for (Node* child : button->getChildren()) child->setVisible(false);
  button->runAction(
      act::sequence({KZCommon::getSpriteAnimation(pressName, pressCount, kSecondsPerFrame),
                     loopFrames(loopName, loopCount)}));
}

void QTELayer::addBtnENdFrame(Sprite* point) {
  point->stopAllActions();
  // Undoes the enlargement from addBtnPressFrame; a point that is not held keeps its scale.
  if (isHeld(point)) point->setScale(1);
  point->setImage("btnEnd_1.png");
  point->setName("spEnd");
  for (Node* child : point->getChildren()) child->setPosition(point->getContentSize().center());
  point->runAction(loopFrames("btnEnd", 10));
}
