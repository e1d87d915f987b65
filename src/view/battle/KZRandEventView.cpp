#include "view/battle/KZRandEventView.h"

#include "view/widget/Overlay.h"

namespace {

constexpr int kLeastFrames = 90;
// Braking from this speed at this rate takes just that distance.
constexpr float kSlowSpeed = 6.6f;
constexpr float kBraking = 0.055f;
constexpr float kBrakingDistance = 400;

constexpr int kSelectedName = 7;  // the middle of the second roller
constexpr float kDoorSeconds = 0.3f;
constexpr float kBoxScale = 2.3f;
// The light is a round burst drawn about its middle, which stands over the middle of the lid.
constexpr Vec2 kLightOffset{0, 75};

}  // namespace

bool KZRandEventView::init(Size size) {
  // The box needs its frames after the machine has gone.
  useSheet("UiResource/RantEvent.plist");
  useSheet("effect/BoxLight.plist");
  m_machine = loadScene("RandEvent.csb", size);
  if (!m_machine) return false;
  m_leftDoor = find("Rand_Door_Left");
  m_rightDoor = find("Rand_Door_Right");
  m_leftDoorHome = m_leftDoor->getPosition();
  m_rightDoorHome = m_rightDoor->getPosition();
  m_firstRoller = find("rand_Roller1");
  m_secondRoller = find("rand_Roller2");
  m_rollerHeight = m_firstRoller->getContentSize().height;
  return true;
}

void KZRandEventView::addListenerUI() {
  onRelease("Button_CloseRandEvent", [this] { m_delegate->onButtonRandClose(); });
  onRelease("Button_RandStart", [this] { m_delegate->onButtonRandStart(); });
}

// The word that ends the count elsewhere ends "per turn" in the attack-speed texts, and no one
// English word reads well in both places: the count stands alone.
void KZRandEventView::setRandStartValTxt(int tries) {
  setText("Text_RandStartValue", fmt::format("({}{})", language("lave"), tries));
}

void KZRandEventView::setRandName(int index, const std::string& name) {
  setText(fmt::format("Text_RandName{}", index + 1), name);
}

void KZRandEventView::setRandSelect(const std::string& name) {
  setRandName(kSelectedName, name);
  setText("Text_RandNameMid", name);
}

void KZRandEventView::onStartRandAnimate() {
  showButtons(false);
  // A filler leaves its name up; the next draw's name must not show before the roll ends.
  setShown("Text_RandNameMid", false);
  scheduleUpdate();
  const float width = m_leftDoor->getContentSize().width;
  const float y = m_leftDoorHome.y;
  m_leftDoor->runAction(act::sequence({act::moveTo(kDoorSeconds, {-width, y}),
                                       act::call([this] { setShown("Rand_RollerTop", true); })}));
  m_rightDoor->runAction(act::moveTo(kDoorSeconds, {3 * width, y}));
}

void KZRandEventView::onInit(int tries) {
  setRandStartValTxt(tries);
  setShown("Text_RandNameMid", false);
  m_leftDoor->stopAllActions();
  m_rightDoor->stopAllActions();
  m_leftDoor->setPosition(m_leftDoorHome);
  m_rightDoor->setPosition(m_rightDoorHome);
  resetRoll();
}

void KZRandEventView::update(float) {
  const float restY = m_rollerHeight / 2;
  if (++m_frames > kLeastFrames && m_stopping) {
    placeRollers(restY);
    m_speed = kSlowSpeed;
    m_stopping = false;
  }
  if (m_speed <= kSlowSpeed && m_secondRoller->getPositionY() - restY <= kBrakingDistance) {
    m_speed -= kBraking;
    if (m_speed <= 0) return endRoll();
  }
  const float y = m_firstRoller->getPositionY() - m_speed;
  placeRollers(y > -restY ? y : y + m_rollerHeight);
}

void KZRandEventView::placeRollers(float firstY) {
  m_firstRoller->setPositionY(firstY);
  m_secondRoller->setPositionY(firstY + m_rollerHeight);
}

void KZRandEventView::resetRoll() {
  m_frames = 0;
  m_speed = kFullSpeed;
  m_stopping = false;
}

void KZRandEventView::endRoll() {
  unscheduleUpdate();
  placeRollers(-m_rollerHeight / 2);
  setShown("Text_RandNameMid", true);
  showButtons(true);
  resetRoll();
  m_delegate->onRandEventActStop();
}

void KZRandEventView::showButtons(bool shown) {
  setShown("Button_CloseRandEvent", shown);
  setShown("Button_RandStart", shown);
}

void KZRandEventView::onInitWithBox() {
  m_machine->removeFromParent();
  Layout* panel = addChild(makeBackdrop(150));
  panel->setName("RandBox_Panel");
  bindRelease(panel, [this] { m_delegate->onDoEventTouch(); });
  m_shutBox = panel->addCentered(make<Sprite>("randBox_Close.png"), 1);
  m_shutBox->setScale(kBoxScale);
  IntervalAction* rattle = act::sequence({act::rotateBy(0, 10), act::rotateBy(0.05f, -20),
                                          act::rotateBy(0.05f, 20), act::rotateBy(0, -10)});
  m_shutBox->runAction(act::repeatForever(act::sequence({act::repeat(rattle, 4), act::delay(2)})));
}

float KZRandEventView::setActionWithBox() {
  Sprite* box = std::exchange(m_shutBox, nullptr);
  if (!box) return 0;
  box->stopAllActions();
  box->setRotation(0);
  box->setImage("randBox_Open.png");
  // The open box stands on its bottom left corner, still in the middle of the panel.
  Node* panel = box->getParent();
  const Vec2 middle = panel->getContentSize().center();
  box->setAnchorPoint(kAnchorBottomLeft);
  box->setPosition(middle - Vec2(box->getContentSize().width, box->getContentSize().height) *
                                (kBoxScale / 2));

  Sprite* shine = panel->addCentered(make<Sprite>("image/fightwinshine.png"));
  shine->setAdditive(true);
  shine->setScale(2.5f);
  shine->runAction(act::sequence({act::scaleTo(0.3f, 5), act::rotateBy(4.8f, 360)}));
  panel->addCentered(make<ParticleSystem>("particle/firework_stars.plist"), 3)->setScale(1.8f);

  Sprite* light = panel->addChild(make<Sprite>("BoxLight_1.png"), 1);
  light->setPosition(middle + kLightOffset);
  light->setScale(kBoxScale);
  light->setVisible(false);
  IntervalAction* flare = act::sequence(
      {act::delay(0.2f), act::show(), KZCommon::getSpriteAnimation("BoxLight", 16, 0.0625f, 2)});
  light->runAction(flare);
  return flare->getDuration();
}
