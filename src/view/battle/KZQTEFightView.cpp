/*
 * Sets up the screen of a special fight from two scenes, the fight layer and the controls over it.
 * init() finds the nodes and hands them to the battlefield, whose callbacks report finished skills
 * and shown hits to the delegate. initUI() has to run before the exit button or the energy is
 * used, because it creates what they work on. addHero() then puts figures on the places that
 * init() read from the scene.
 */
#include "view/battle/KZQTEFightView.h"

#include "view/battle/FightHeader.h"
#include "view/widget/Overlay.h"

namespace {

// The children of a camp's node only mark where its figures stand.
std::vector<Vec2> takePlaces(Node* camp) {
  // The positions are copied before the markers go. Their order in the scene decides which figure
  // stands where: figure 0 takes the first marker.
  std::vector<Vec2> places;
  for (const auto& marker : camp->getChildren()) places.push_back(marker->getPosition());
  camp->removeAllChildren();
  return places;
}

}  // namespace

bool KZQTEFightView::init(KZQTEFightViewDelegate* delegate) {
  m_delegate = delegate;
  m_fightLayer = loadScene("qte/scene/QTEFightLayer.csb");
  if (!m_fightLayer || !loadScene("QTEFightUI.csb")) return false;
  m_fightLayer->setName("QTE_FightLayer");
  m_fightLayer->setAnchorPoint(kAnchorMiddle);
  m_fightLayer->setPosition(getContentSize().center());
  m_ownPlaces = takePlaces(find("SelfCamp"));
  m_enemyPlaces = takePlaces(find("EnemyCamp"));

  m_field.stage = find("HeroNode");
  m_field.shade = find("qtehero_Panel");
  m_field.skillPosition = find("Skill_Attack_pos")->getPosition();
  m_field.own.hurtNode = find("SelfHurtPos");
  m_field.own.skillNode = find("SelfSkillPos");
  m_field.enemy.hurtNode = find("EnemyHurtPos");
  m_field.enemy.skillNode = find("EnemySkillPos");
  m_field.onSkillEnd = [this] { m_delegate->onSkillEnd(); };
  m_field.onHitShown = [this](const CarriedHit& hit) {
    logDebug("true Hurt:{} ", hit.hurt);
    m_delegate->onJudgeFightEnd(hit.fromOwnSide);
  };
  return true;
}

// The mask hangs in the running scene, not under this view, so it would outlive the view and go on
// swallowing touches.
KZQTEFightView::~KZQTEFightView() { removeMask(); }

void KZQTEFightView::setQteBgImage(const std::string& name) {
  // An empty name keeps the picture that the scene came with.
  if (!name.empty()) setImage("Background", "fscene/fightBg/" + name);
}

void KZQTEFightView::initUI(int ownHp, int enemyHp) {
  m_field.own.bar.setData(find("LeftBloodBar"), ownHp);
  m_field.enemy.bar.setData(find("RightBloodBar"), enemyHp);
  m_exitButton = onRelease("BtnExitQTEFight", [this] { m_delegate->onExitFight(); });
  initEnergyRing();
}

void KZQTEFightView::addHero(const Figures& own, const Figures& enemies) {
  addCamp(m_field.own, own, m_ownPlaces);
  addCamp(m_field.enemy, enemies, m_enemyPlaces);
}

void KZQTEFightView::addCamp(Battlefield::Camp& camp, const Figures& figures,
                             const std::vector<Vec2>& places) {
  for (size_t i = 0; i < std::min(figures.size(), places.size()); ++i) {
    m_field.addFigure(camp, figures[i], places[i]);
  }
}

void KZQTEFightView::showOpening(const std::string& title) {
  setText("LevelName", title);
  Node* logo = find("VSLogo");
  logo->setScale(4);
  logo->runAction(act::scaleTo(0.1f, 1));
  for (const char* name : {"LeftBloodBar", "RightBloodBar"}) {
    Node* bar = setShown(name, false);
    // The bar's own horizontal scale must be read for the action before it is set to 0 below. The
    // bar stays hidden for 0.3 seconds and then unfolds from nothing to that scale in 0.15.
    bar->runAction(
        act::sequence({act::delay(0.3f), act::show(), act::scaleTo(0.15f, bar->getScaleX(), 1)}));
    bar->setScaleX(0);
  }
  blinkBloodBars(this, 0.5f, 0.6f);
}

void KZQTEFightView::showOpponent(const std::string& name, const std::string& head) {
  showOpponentName(name);
  setImage("head2", head);
}

Node* KZQTEFightView::getMasklayerColor() {
  constexpr uint8_t kOpacity = 180;
  constexpr int kOrder = 100;
  // The old mask goes first, or the pointer to it would be lost and it could no longer be removed.
  removeMask();
  m_mask = runningScene()->addChild(makeBackdrop(kOpacity), kOrder);
  m_mask->setName("QTE_Mask");
  return m_mask;
}

void KZQTEFightView::removeMask() {
  // The reference held here keeps the node valid even if its scene has already let go of it.
  if (m_mask) m_mask->removeFromParent();
  m_mask = nullptr;
}
