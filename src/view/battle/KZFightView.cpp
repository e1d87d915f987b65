/*
 * Holds the screen of the idle fight: it builds the scene that suits the row's type, hands its
 * nodes to m_field and passes what happens there on to m_delegate. init builds the scene, and
 * initHero then fills the team's places. The other methods drive what shows between fights: the
 * countdown, a hero's speech and the panel of rates.
 */
#include "view/battle/KZFightView.h"

#include "view/battle/KZHorseSceneView.h"
#include "view/battle/KZSeaSceneView.h"

namespace {

constexpr float kBubbleScale = 0.8f;
constexpr Size kSpeechSize{550, 140};
constexpr Color3B kSpeechColor{63, 18, 21};

KZFightSceneView* createScene(const s_FIGHT_SCENE& row, Size size) {
  switch (row.type) {
    case s_FIGHT_SCENE::Sea: return KZSeaSceneView::create(size, row.id);
    case s_FIGHT_SCENE::Land: return KZFightSceneView::create(size, row.id);
    case s_FIGHT_SCENE::Cart: return KZHorseSceneView::create(size, row.id);
    default: return nullptr;
  }
}

// The list must not be empty: the draw is used as an index straight away.
template <class T>
const T& anyOf(const std::vector<T>& list) {
  return list[KZCommon::getRandomNum(static_cast<int>(list.size()))];
}

}  // namespace

bool KZFightView::init(unsigned sceneId, Size size, const std::string& levelName) {
  setName("view_hook_fight_kz");
  setContentSize(size);
  useSheet("effect/addblood.plist");
  useSheet("effect/advanced.plist");
  return onLoadFightUI(sceneId, levelName);
}

bool KZFightView::onLoadFightUI(unsigned sceneId, const std::string& levelName) {
  const s_FIGHT_SCENE* row = config()->getFightScene(sceneId);
  m_scene = row ? addChild(createScene(*row, getContentSize())) : nullptr;
  if (!m_scene) return false;
  m_onFoot = row->type == s_FIGHT_SCENE::Land;
  m_scene->setLevelName(levelName);
  m_scene->getHeroStandPos(m_heroPlaces, m_monsterPlaces);

  m_field.own.hurtNode = m_scene->getHurtPos(true);
  m_field.enemy.hurtNode = m_scene->getHurtPos(false);
  m_field.own.skillNode = m_scene->getSelfSkillFree();
  m_field.enemy.skillNode = m_scene->getEnemySkillFree();
  m_field.stage = m_scene->getShadePosNode();
  m_field.shade = m_field.stage->find("shadePanel");
  m_field.screen = this;
  m_scene->getHeroAtkPos(m_field.skillPosition);
  // m_delegate is still null here. The callbacks read it when they fire, so it has to be set
  // before the first record is played.
  m_field.onHitShown = [this](const CarriedHit&) { m_delegate->onJudgeFightEnd(); };
  m_field.onSkillEnd = [this] { m_delegate->onStartHookFight(); };
  m_field.onNumberShown = [this](e_HURT_EFFECT effect, int amount) {
    logDebug("KZFightView: {} : {}", static_cast<int>(effect), amount);
    m_delegate->setFightDrop(m_monsterPlaces.front());
  };
  return true;
}

void KZFightView::onEnter() {
  KZViewBase::onEnter();
  m_scene->onStartSceneUpdate();
}

void KZFightView::addListenerUI() {
  m_scene->getBackGroundUI()->onRelease([this] { m_delegate->onHideLevelRate(); });
  bindRelease(m_scene->getLevelGetButton(), [this] { m_delegate->onShowLevelRate(); });
  bindRelease(m_scene->getRandEventButton(), [this] { m_delegate->onShowRandEvent(); });
}

void KZFightView::initHero(const std::vector<unsigned>& heroIds) {
  // The old team goes first, so a changed one can be set by calling this again. Heroes beyond the
  // number of places are left out: with 6 ids and 5 places the last one does not show.
  m_field.removeFigures(m_field.own);
  for (size_t i = 0; i < std::min(heroIds.size(), m_heroPlaces.size()); ++i) {
    auto* hero = KZHeroSkeleton::createWithCache(heroIds[i], _SKELETON_DIRECTION::Back);
    m_field.addFigure(m_field.own, hero, m_heroPlaces[i]);
  }
  resumeJourney();
}

void KZFightView::resumeJourney() {
  for (KZHeroSkeleton* hero : m_field.own.figures) {
    // In sea and cart scenes the heroes stand while the scenery moves.
    if (hero) m_onFoot ? hero->onWalk() : hero->onStand();
  }
}

void KZFightView::onFindingEffect(int seconds) {
  if (!m_finder) addFinder();
  // When the animation cannot be loaded there is no countdown label either, so leaving here also
  // guards the setString below.
  if (!m_finder) return;
  m_searching = seconds > 0;
  showFinder();
  m_countdown->setString(std::to_string(seconds));
}

// The rates lie where the search goes on, and are what the player asked to read.
void KZFightView::showFinder() {
  // m_finder is null until the first countdown, and setLevelGetView can come earlier.
  if (m_finder) m_finder->setVisible(m_searching && !m_scene->getLevelGetLayer()->isVisible());
}

void KZFightView::addFinder() {
  auto* finder =
      SkeletonAnimation::create("skeleton/Finding/Finding.json", "skeleton/Finding/Finding.atlas");
  m_finder = addAt(this, finder, getContentSize().at({0.5f, 0.6f}), kAnchorBottomLeft, 1);
  if (!m_finder) return;
  m_finder->setName("Finding");
  m_finder->play("FindingUI", true);
  m_countdown = addAt(m_finder, make<GlyphLabel>("", "number/timer.png", Size{68, 96}), {0, 150});
}

void KZFightView::setWaitDialog(bool show) {
  if (m_bubble) m_bubble->setVisible(false);
  if (m_field.own.figures.empty()) return;
  const KZHeroSkeleton* speaker = anyOf(m_field.own.figures);
  // Draws of 0 and 1 out of 0 to 3 stay silent, so about every second call can bring a line.
  if (!show || KZCommon::getRandomNum(4) < 2) return;
  const s_HERO* row = speaker ? config()->getHeroByID(speaker->getHeroId()) : nullptr;
  if (row && !row->dialog.empty()) say(*speaker, anyOf(row->dialog));
}

void KZFightView::say(const KZHeroSkeleton& speaker, const std::string& line) {
  // The anchor lies near the left end and is the pivot when the bubble is mirrored, so that end
  // stays over the speaker.
  if (!m_bubble) m_bubble = addAt(this, make<Sprite>("guide/gTipIcon.png"), {}, {0.1f, 0});
  // The bubble is reused: a hide left from the last line would cut this one short, and the old
  // text would lie under the new.
  m_bubble->stopAllActions();
  m_bubble->removeAllChildren();
  m_bubble->setPosition(speaker.getPosition() + Vec2{0, 200});

  // The bubble opens towards the side that has more room.
  const float direction = speaker.getPositionX() > getContentSize().width / 2 ? -1 : 1;
  const Size size = m_bubble->getContentSize();
  RichText* text = KZCommon::getStringToRichtext(kSpeechSize, line, kSpeechColor, 42);
  // A speaker at 800 in a view 1080 wide gets -1 and a mirrored bubble. The text is mirrored too,
  // and the two flips cancel out, so it reads normally.
  addAt(m_bubble, text, {size.width / 2, size.height - 98})->setScaleX(direction);

  m_bubble->setScale(direction * kBubbleScale / 10, kBubbleScale / 10);
  m_bubble->runAction(act::sequence(
      {act::show(),
       act::easeBounceInOut(act::scaleTo(0.3f, direction * kBubbleScale, kBubbleScale)),
       act::delay(2), act::hide()}));
}

void KZFightView::setRandEventVisible(bool show) {
  m_scene->getRandEventButton()->setVisible(show);
}

void KZFightView::setLevelGet(int winRate, int coinPerHour, int expPerHour) {
  setText("Text_LevelWinRateVal", fmt::format("{}%", winRate));
  setText("Text_LevelGetGoldVal", coinPerHour);
  setText("Text_LevelGetExpVal", expPerHour);
}

void KZFightView::setLevelGetView(bool show) {
  Node* panel = m_scene->getLevelGetLayer();
  panel->setVisible(show && !panel->isVisible());
  // Has to follow the change of the panel, because showFinder looks at its visibility.
  showFinder();
}
