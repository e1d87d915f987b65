/*
 * Builds the scene of a fight from its configuration row: moving scenery, an optional still
 * background, the interface, weather and a wandering fairy icon. initBase sets the size first,
 * since the scenery is scaled by it. update moves the fairy each frame while it is scheduled, and
 * setBgVisible switches between the look of the journey and that of a fight, starting or stopping
 * that update.
 */
#include "view/battle/KZFightSceneView.h"

namespace {

constexpr float kSceneryWidth = 1080;

// Keeps the order of the children, so a hero's index in the team picks its place.
std::vector<Vec2> placesIn(const Node* group) {
  std::vector<Vec2> places;
  for (const auto& place : group->getChildren()) places.push_back(place->getPosition());
  return places;
}

}  // namespace

KZFightSceneView* KZFightSceneView::create(Size size, unsigned sceneId) {
  auto* view = make<KZFightSceneView>();
  return view->initBase(size, sceneId) ? view : nullptr;
}

bool KZFightSceneView::initBase(Size size, unsigned sceneId) {
  m_row = config()->getFightScene(sceneId);
  if (!m_row) return false;
  setContentSize(size);
  addScenery();
  if (!loadScene("FightUI.csb", size)) {
    logError("Add Blood Failure. FileName: {} Line: {}", "KZFightSceneView.cpp", __LINE__);
    return false;
  }

  m_fightLayer = find("Panel_FightLayer");
  m_fightLayer->setName("FightPosView");
  if (!m_row->particle.empty()) {
    auto* weather = addChild(make<ParticleSystem>("particle/" + m_row->particle));
    weather->setGrouped(true);
    weather->setPosition({size.width / 2, size.height + 200});
  }
  addEventFairy();
  return true;
}

void KZFightSceneView::addScenery() {
  const std::string path = fmt::format("fscene/{0}/{0}", m_row->ske_res);
  m_scenery = addCentered(SkeletonAnimation::create(path + ".json", path + ".atlas"));
  if (m_scenery) {
    // The scale is relative to a width of 1080: a view 720 wide draws the scenery at two thirds.
    m_scenery->setScale(getContentSize().width / kSceneryWidth);
    m_scenery->setTimeScale(0.5f);
    m_scenery->play("animation", true);
  }

  // A sea scene gets no still background even if its row names one; setBgVisible then leaves the
  // scenery in view and just stops or starts the update.
  if (m_row->bg_fight.empty() || m_row->type == s_FIGHT_SCENE::Sea) return;
  m_fightBackground = addCentered(make<Sprite>("fscene/fightBg/" + m_row->bg_fight));
  KZCommon::scaleNode(m_fightBackground, getContentSize());
  m_fightBackground->setVisible(false);
}

void KZFightSceneView::addEventFairy() {
  m_eventIcon = find<Widget>("RandEventIma");
  const Vec2 place = find("Node_RandEventPoly")->getPosition();
  auto* fairy =
      SkeletonAnimation::create("effect/Poly/Poly_fly.json", "effect/Poly/Poly_fly.atlas");
  if (addAt(m_eventIcon, fairy, place)) fairy->play("animation", true);

  auto* dust = make<ParticleSystem>("particle/feilizi.plist");
  addAt(m_eventIcon, dust, place + Vec2{20, -80})
      ->runAction(act::repeatForever(
          act::sequence({act::moveBy(0.3f, {0, -15}), act::moveBy(0.3f, {0, 15})})));
}

void KZFightSceneView::setTransport() {
  // Needs the fight layer, so it has to follow a successful initBase.
  if (m_row->transport_image.empty()) return;
  m_transport = addAt(m_fightLayer, make<Sprite>("fscene/fightTransport/" + m_row->transport_image),
                      find("Node_ship")->getPosition(), {0.5f, 0});
}

void KZFightSceneView::setBgVisible(bool show) {
  if (m_fightBackground) {
    m_fightBackground->setVisible(show);
    if (m_scenery) m_scenery->setVisible(!show);
  }
  show ? onStopSceneUpdate() : onStartSceneUpdate();
}

void KZFightSceneView::getHeroAtkPos(Vec2& point) {
  Node* mark = m_fightLayer ? m_fightLayer->getChildByName("attack_pos") : nullptr;
  if (!mark) return;
  point = mark->getPosition();
  mark->removeFromParent();
}

void KZFightSceneView::getHeroStandPos(std::vector<Vec2>& own, std::vector<Vec2>& enemy) {
  own = placesIn(getShadePosNode()->find("Self"));
  enemy = placesIn(getShadePosNode()->find("Enemy"));
}

void KZFightSceneView::onUpdatePoly() {
  const float margin = m_eventIcon->getContentSize().width / 2;
  const float x = m_eventIcon->getPositionX();
  // Beyond an edge the speed is drawn again, 1 to 3 points a frame back inwards and never 0, so
  // the fairy cannot get stuck. With an icon 100 wide the margin is 50: at x 49 a speed of 2 takes
  // it to 51, and it keeps that speed until the far edge.
  if (x < margin) s_patrolSpeed = 1 + KZCommon::getRandomNum(3);
  if (x > getContentSize().width - margin) s_patrolSpeed = -1 - KZCommon::getRandomNum(3);
  m_eventIcon->setScaleX(s_patrolSpeed > 0 ? -1 : 1);
  m_eventIcon->setPositionX(x + static_cast<float>(s_patrolSpeed));
}
