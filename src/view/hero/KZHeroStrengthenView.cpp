/*
 * Shows one strengthening step of a hero: its quality and stars, the present attributes with their
 * gains, and the cost in money and props. init() loads the scene, starts the endless animations
 * and clears the costs. For another step, clearAllPropShow() must run before setMoneyExpend() and
 * setProp(), because a prop place counts as free only while its icon is hidden. The figure from
 * addHeroSpine() is kept for the win animation, while the two upgrade effects work on nodes of the
 * scene.
 */
#include "view/hero/KZHeroStrengthenView.h"

#include "view/battle/KZShake.h"
#include "view/hero/HeroLooks.h"
#include "view/widget/KZItemInfoSlotView.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

// The places are numbered from 1 in the node names: propIcon1 to propIcon3, each with its
// propQuality node.
constexpr int kPropPlaces = 3;
constexpr float kTurnSeconds = 8;
constexpr float kWinSeconds = 2;
constexpr Color3B kAffordableColor{201, 180, 148};

// How the names of each line's nodes begin.
const std::pair<std::string, Attribute::Enum> kLines[] = {{"HeroAttack", Attribute::PhyAtk},
                                                          {"HeroDefense", Attribute::PhyDef},
                                                          {"HeroBlood", Attribute::Hp}};

const char* getQuaRingIcon(e_QUALITY_TYPE::Enum quality) {
  switch (quality) {
    case e_QUALITY_TYPE::Green: return "UiResource/sui/004.png";
    case e_QUALITY_TYPE::Blue: return "UiResource/sui/005.png";
    case e_QUALITY_TYPE::Purple: return "UiResource/sui/006.png";
    // Covers every quality not listed above, Flash among them.
    default: return "UiResource/sui/007.png";
  }
}

}  // namespace

bool KZHeroStrengthenView::init(Size size, KZHeroStrengthenViewDelegate* delegate) {
  Node* root = loadScene("HeroStrengthen.csb", size);
  if (!root) return false;
  root->setName("CreateHeroStrengthen");
  setName("view_hero_strength_kz");
  isOpenUiAction();
  isOpenAddValueTwinkleAction();
  clearAllPropShow();
  onRelease(
      "ButtonCloseStrengthen", [this] { closeViewFromParent(); }, kNoSound);
  // The handler holds the delegate pointer itself, so the delegate must still exist whenever the
  // button can be released.
  onRelease("ButtonStrengthen", [delegate] { delegate->onButtonStrengthenClick(); });
  return true;
}

void KZHeroStrengthenView::isOpenUiAction() {
  find("HeroQuaBg")->runAction(spinForever(-kTurnSeconds));
  // The opposite sign makes the ring turn against the background.
  find("HeroQuaRingBg")->runAction(spinForever(kTurnSeconds));
}

void KZHeroStrengthenView::isOpenAddValueTwinkleAction() {
  for (const auto& [prefix, attribute] : kLines) {
    find(prefix + "AddNum")->runAction(act::repeatForever(act::blink(1, 1)));
  }
}

void KZHeroStrengthenView::addHeroSpine(unsigned heroId) {
  m_figure = addStandingFigure(find("HeroSpineNode"), heroId);
}

void KZHeroStrengthenView::setQuaAboutImage(const _HERO_INFO& hero) {
  setImage("HeroQuaRingBg", getQuaRingIcon(hero.quality));
  setImage("HeroQuaStar", qualityWord(hero.quality) + "_star.png");
  setImage("Sprite_HeroQuaStr",
           KZCommon::getHeroQualityLevelIcon(hero.quality, static_cast<int>(hero.quality_lv)));
  // The visibility is set both ways, so the icon returns once a hero without stars gains one.
  setImage("HeroNowStarLv", getStarLvIcon(hero.star))->setVisible(hero.star > 0);
}

void KZHeroStrengthenView::quaIsMax(bool atTop) {
  // At the top there is no further gain to show, so the three attribute lines give way to the
  // maximum sign.
  for (const auto& [prefix, attribute] : kLines) setShown(prefix + "Bg", !atTop);
  setShown("HeroQuaMax", atTop);
}

void KZHeroStrengthenView::setAboutValues(const KZHero& hero, const s_HERO_STRENGTH_CONFIG& step) {
  for (const auto& [prefix, attribute] : kLines) {
    const int current = totalAttribute(hero, attribute);
    setText(prefix + "Num", current);
    // getNewStrengthenAttributes() gives the whole value after the step, so the present one is
    // taken off: 120 now and 135 afterwards shows "+15".
    setText(prefix + "AddNum",
            fmt::format("+{}", hero.getNewStrengthenAttributes(&step, attribute) - current));
  }
}

void KZHeroStrengthenView::setStrengthenBtnName(e_UPGRADE_TYPE type) {
  setText("LabelStrengthen",
          language(type == e_UPGRADE_TYPE::Strengthen ? "strengthen" : "advanced"));
}

// Frees every place for the next step: hiding the icon marks it as free, and removing the children
// drops the cost slot that setProp() put there.
void KZHeroStrengthenView::clearAllPropShow() {
  setShown("MoneyExpendValue", false);
  for (int place = 1; place <= kPropPlaces; ++place) {
    setShown(fmt::format("propIcon{}", place), false);
    find(fmt::format("propQuality{}", place))->removeAllChildren();
  }
}

void KZHeroStrengthenView::setMoneyExpend(growth::Price price) {
  const auto [currency, amount] = price;
  // A step without a money price leaves the label as it is, which is hidden after
  // clearAllPropShow().
  if (currency == ItemChildType::None) return;
  setImage("MoneyIcon", KZCommon::getFrameWithCurrent(currency));
  // Reads as price/owned: a price of 500 with 1200 in hand gives "500/1200", and the text turns
  // red when the player can't pay.
  setText("MoneyExpendValue", fmt::format("{}/{}", amount, player()->getCoinNum(currency)),
          canAfford(currency, amount) ? kAffordableColor : kRed)
      ->setVisible(true);
}

void KZHeroStrengthenView::setProp(unsigned propId, int needed) {
  for (int place = 1; place <= kPropPlaces; ++place) {
    Node* icon = find(fmt::format("propIcon{}", place));
    // A visible icon means that the place is taken, so each call fills the first free one. With
    // all three taken the loop ends and nothing is added.
    if (icon->isVisible()) continue;
    icon->setVisible(true);
    // The place has been claimed by now, so an id without a config entry still uses it up, but
    // gets no cost slot.
    if (!config()->getItem(propId)) return;
    find(fmt::format("propQuality{}", place))
        ->addCentered(KZItemInfoSlotView::createCost(propId, needed));
    return;
  }
}

void KZHeroStrengthenView::setHeroSpinePlayWin() {
  // Needs a figure from addHeroSpine(); without one it only logs.
  if (!m_figure) return logError("KZHeroStrengthenView: the hero has no figure");
  m_figure->onWin(true);
  scheduleOnce("stand", kWinSeconds, [this] { m_figure->onStand(); });
}

void KZHeroStrengthenView::playUpgradeStarEffect() {
  constexpr float kBeat = 0.2f;
  constexpr Vec2 kFall{0, 500};
  constexpr float kStartScale = 20;

  // The real stars stay hidden until the falling one has landed, and still supply its target and
  // scale.
  Node* stars = setShown("HeroNowStarLv", false);
  // The falling star is a child of the view, not of the stars' parent, so the target is converted
  // from world space to the view's own.
  const Vec2 landing = convertToNodeSpace(stars->getWorldCenter());
  Sprite* star = addAt(this, make<Sprite>(getStarLvIcon(1)), landing + kFall);
  star->setScale(kStartScale * stars->getScale());
  star->runAction(act::sequence(
      {act::spawn({act::scaleTo(kBeat, stars->getScale()), act::moveTo(kBeat, landing)}),
       act::call([] { playSound("music/audio/up_star.mp3"); })}));
  // Runs alongside the fall and waits one beat, so the shake starts as the star lands. It runs on
  // the view because it removes the star, which would otherwise take its own running action away
  // with it.
  runAction(
      act::sequence({act::delay(kBeat), KZShake::create(kBeat, 0.2f), act::call([star, stars] {
                       star->removeFromParent();
                       stars->setVisible(true);
                     })}));
}

void KZHeroStrengthenView::playUpgradeQualityEffect() {
  playAdvanceEffect(find("HeroSpineNode"), -50);
}
