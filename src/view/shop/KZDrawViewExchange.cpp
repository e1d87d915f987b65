// The draw screen's second tab: three heroes on a carousel, and the details of the front one.
#include "view/hero/HeroLooks.h"
#include "view/hero/SkillRow.h"
#include "view/shop/KZDrawView.h"

namespace {

// One for each place in the scene's order, to go with the position read in initCarousel().
constexpr std::array<Vec2, 3> kAnchors{{{300, 30}, {670, 30}, {490, 250}}};
constexpr float kSideScale = 0.85f;
constexpr float kTurnSeconds = 1;
// In the panel's touch coordinates; a shorter movement turns nothing.
constexpr float kShortestSwipe = 50;
constexpr int kFrontOrder = 3;
constexpr int kPriceOrder = 2;

constexpr std::array kShownAttributes{
    s_ATTRIBUTE_ITEM_TYPE::PhyAtk, s_ATTRIBUTE_ITEM_TYPE::PhyDef, s_ATTRIBUTE_ITEM_TYPE::Hp,
    s_ATTRIBUTE_ITEM_TYPE::Crit,   s_ATTRIBUTE_ITEM_TYPE::Dodge,  s_ATTRIBUTE_ITEM_TYPE::AtkSpeed};

// By quality, up to orange.
constexpr std::array<Color3B, 5> kRingTints{
    {{255, 255, 255}, {0, 255, 0}, {0, 190, 255}, {168, 0, 211}, {255, 150, 0}}};

// A turning ring, squashed so that it lies on the floor.
Node* makeRing(e_QUALITY_TYPE::Enum quality) {
  auto* floor = make<Node>();
  // The squash sits on a parent and not on the ring. If the ring itself were squashed, its
  // flattened shape would turn with it instead of lying still.
  floor->setScale(1, 0.4f);
  Sprite* ring = floor->addChild(make<Sprite>("templefazhen.png"));
  ring->setAdditive(true);
  // The max keeps a quality below None from indexing before the first tint.
  ring->setColor(kRingTints[std::max(picturedQuality(quality), e_QUALITY_TYPE::None)]);
  ring->runAction(spinForever(3));
  return floor;
}

void cheer(KZHeroSkeleton* figure) {
  // Drops a cheer still waiting from an earlier turn, so that two do not overlap. The new one
  // waits until the carousel has come to rest.
  figure->stopAllActions();
  figure->runAction(
      act::sequence({act::delay(kTurnSeconds), act::call([figure] { figure->onWin(true); }),
                     act::delay(1), act::call([figure] { figure->onStand(); })}));
}

}  // namespace

void KZDrawView::initCarousel() {
  for (int index = 0; index < std::ssize(m_places); ++index) {
    Node* node = find(fmt::format("Draw_node{}", index + 1));
    node->setScale(index == m_front ? 1 : kSideScale);
    // An entry stays with its node for good: a turn moves only positions and anchors between
    // entries, and m_front says which entry is in front. That is why the node's number can still
    // be used after any number of turns.
    m_places[index] = {.node = node, .position = node->getPosition(), .anchor = kAnchors[index]};
    // The price stands before the hero.
    for (const char* name : {"Draw_num_bg{}", "Draw_nodesoul{}", "Draw_nodetext{}"})
      find(fmt::format(fmt::runtime(name), index + 1))->setLocalZOrder(kPriceOrder);
  }
  onRelease(
      "Draw_nodepanel1", [this] { onShowSkeletonDisplay(true); }, kNoSound);
  onRelease(
      "Draw_nodepanel3", [this] { onShowSkeletonDisplay(false); }, kNoSound);

  // A swipe may well end outside the panel, which then counts as cancelled.
  find<Widget>("DrawSkeletonPanel")->onTouch([this](Widget* panel, TouchEventType type) {
    if (type != TouchEventType::Ended && type != TouchEventType::Cancelled) return;
    const float distance = panel->getTouch().location.x - panel->getTouch().start.x;
    // A swipe to the right has a positive distance and turns forward, the way the finger went.
    if (std::abs(distance) > kShortestSwipe) onShowSkeletonDisplay(distance > 0);
  });
}

void KZDrawView::onShowExchangeUIDisplay() {
  // The index in the player's list is kept apart from the place, because offers are put by their
  // own hero_pos and may come in another order.
  for (int index = 0; const auto& offer : player()->m_exchange.hero_pos) showOffer(index++, offer);
  // One exchange uses up the whole set of offers: as soon as one place is exchanged, the button is
  // off for all three.
  refreshButtonDisplay(std::ranges::none_of(m_places, &DRAWHEROINFO::exchanged));
  showSoul();
  onRefreshHeroAttrSKillDisplay();
}

void KZDrawView::showOffer(int listIndex, const s_EXCHANGE_HERO_INFO::s_HERP_POS_INFO& offer) {
  const s_HEROQUALITYFACTOR* quality = config()->getHeroQualityFactor(offer.hero_quality);
  // An offer of unknown quality or beyond the three places is passed over, and the place keeps
  // what it had.
  if (!quality || offer.hero_pos >= m_places.size()) return;
  DRAWHEROINFO& place = m_places[offer.hero_pos];
  place.listIndex = listIndex;
  place.heroId = offer.hero_id;
  place.quality = offer.hero_quality;
  place.cost = quality->soul_exchange_expend;
  place.exchanged = offer.hero_id == player()->m_exchange.exchange_hero_id;
  place.node->setVisible(true);
  setText(fmt::format("Draw_nodetext{}", offer.hero_pos + 1), place.cost);

  Node* stand = place.node->find("Draw_stand");
  // Takes away the former ring and figure. The place's figure pointer is replaced just below, and
  // may then be null, so users check it.
  stand->removeAllChildren();
  stand->addChild(makeRing(place.quality));
  place.figure = addStandingFigure(stand, place.heroId);
  if (place.figure && place.quality == e_QUALITY_TYPE::Flash) {
    addAt(place.figure, make<ParticleSystem>("particle/stars.plist"), {0, 100}, kAnchorBottom);
  }
}

void KZDrawView::refreshButtonDisplay(bool usable) {
  find<Widget>("DrawExchangeBtn")->setUsable(usable);
}

const DRAWHEROINFO& KZDrawView::getOfferOf(unsigned heroId) const {
  const auto place = std::ranges::find(m_places, heroId, &DRAWHEROINFO::heroId);
  // Empty places have hero id 0, so asking for hero 0 finds the first empty place before the
  // fallback to the front one is considered.
  return place == m_places.end() ? getFrontOffer() : *place;
}

void KZDrawView::onExchangeHeroSuccess() {
  refreshButtonDisplay(false);
  showSoul();
}

void KZDrawView::onRefreshHeroAttrSKillDisplay() {
  const DRAWHEROINFO& offer = getFrontOffer();
  // A hero made only to work out the details: level 1 in the quality on offer. If there is none
  // for the id, the details are hidden rather than left showing the former hero.
  KZHero* hero = KZHero::create(offer.heroId);
  setShown("Draw_details", hero != nullptr);
  if (!hero) return;
  _HERO_INFO record;
  record.level = 1;
  record.quality = offer.quality;
  hero->setHeroInfo(record);

  setText("Draw_textName", hero->m_config->name, KZCommon::getTextQualityColor(offer.quality));
  // The labels are numbered from 1 in the order of kShownAttributes, so changing that order moves
  // the values to other lines.
  for (int line = 0; const auto attribute : kShownAttributes) {
    std::string value;
    KZCommon::getAttributeToDiffentString(attribute, hero->m_attributes[attribute], value);
    setText(fmt::format("Draw_textattrnum{}", ++line), value);
  }
  showFirstSkill(*hero->m_config);
}

void KZDrawView::showFirstSkill(const s_HERO& hero) {
  Node* holder = find("Draw_listskill");
  // Cleared before the lookup, so a hero whose first skill has no row shows an empty place and not
  // the last hero's skill.
  holder->removeAllChildren();
  const s_SKILL_CONFIG* skill = findRow(config()->skills, hero.skills[0]);
  if (!skill) return;
  Node* row = holder->addChild(makeSkillRow({*skill, 1, true, false}, holder->getContentSize()));
  if (row) row->find("Skill_upNode")->setVisible(false);
}

// Forward, every hero moves one position to the right, and the rightmost round the back.
void KZDrawView::onShowSkeletonDisplay(bool forward) {
  // A turn asked for during another is dropped. The flag falls after the same time that the
  // movement takes, so a path starts only from a resting position.
  if (std::exchange(m_turning, true)) return;
  scheduleOnce("turn", kTurnSeconds, [this] { m_turning = false; });

  const int count = std::ssize(m_places);
  const int step = forward ? 1 : count - 1;
  // With three places and the front at 1, forward has step 1 and brings (1 + 3 - 1) % 3 = 0 to the
  // front; backward has step 2 and brings 2. The entry that becomes the front is the one that
  // takes the former front's position below.
  const int formerFront = std::exchange(m_front, (m_front + count - step) % count);
  // The loop overwrites entries that later rounds still read, so it reads from this copy.
  const auto before = m_places;
  for (int index = 0; index < count; ++index) {
    DRAWHEROINFO& place = m_places[index];
    place.position = before[(index + step) % count].position;
    place.anchor = before[(index + step) % count].anchor;
    // An anchor belongs to the path from its position to the next one. Going backward runs that
    // same path in reverse, so the bend is the one stored at the destination.
    const Vec2 bend = forward ? before[index].anchor : place.anchor;
    // The hero leaving the front still passes before the one that goes round the back.
    place.node->setLocalZOrder(index == m_front ? kFrontOrder : index == formerFront ? 2 : 1);
    place.node->runAction(
        act::spawn({act::bezierTo(kTurnSeconds, before[index].position, bend, place.position),
                    act::scaleTo(kTurnSeconds, index == m_front ? 1 : kSideScale)}));
  }
  if (getFrontOffer().figure) cheer(getFrontOffer().figure);
  // Comes after m_front has changed, since the details are those of the front offer.
  onRefreshHeroAttrSKillDisplay();
}
