/*
 * Draws a hero's talent screen and animates the step from one talent level to the next. The view
 * keeps no talent rows: a refresh builds a new TalentTexts from the player's hero and fills the
 * screen from it. Two refreshes divide the work, upDateShowTalent for the texts and
 * onShowTalentSpChange for the three icons and m_highlighted. On opening they run one after the
 * other; after an activation the texts change at once, while the icons wait until their slide is
 * over. The player's talent level must therefore be raised before onShowActivationTalent is
 * called.
 */
#include "view/hero/KZHeroTalentView.h"

#include "view/hero/HeroLooks.h"
#include "view/widget/KZItemInfoSlotView.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

constexpr const char* kFrontIcon = "talent_front_attribute";
constexpr const char* kNowIcon = "talent_now_attribute";
constexpr const char* kBehindIcon = "talent_behind_attribute";

// Holds for the common and the special lines alike; a fourth line would not be shown.
constexpr size_t kLinePlaces = 3;
constexpr float kTurnSeconds = 7;
// Together with the seconds below this gives the frame time, 1.3 s over 16 frames or about 0.08 s
// each, so that the effect ends just as the icons begin to slide.
constexpr int kActivationFrames = 16;
constexpr float kActivationSeconds = 1.3f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLaterValueDelay = 0.2f;
constexpr Size kCostSize{80, 80};

std::string attributeName(Attribute::Enum attribute) {
  return language(KZCommon::getAttString(attribute));
}

// Special talents are lettered: the attribute as a picture, the value from a digit strip.
Sprite* setStringToSprite(Node* holder, const TalentLine& line) {
  return addAt(holder, make<Sprite>(KZCommon::getAttString(line.attribute) + ".png"),
               holder->getContentSize().at(kAnchorLeft), kAnchorLeft);
}

void setStringToLabel(Node* holder, const TalentLine& line, float x) {
  addAt(holder, make<GlyphLabel>(line.value, "number/hero_talent_num.png", Size{32, 43}),
        {x, holder->getContentSize().height / 2}, kAnchorLeft);
}

// The picture starts at the holder's left edge, so its width is where the digits begin: after a
// picture 90 wide they start at x = 90.
void addLetteredLine(Node* holder, const TalentLine& line) {
  setStringToLabel(holder, line, setStringToSprite(holder, line)->getContentSize().width);
}

void setSweepEffect(Node* row) {
  addAt(row, makeOneShotEffect("sweep", 18, 1.f / 15), {-40, row->getContentSize().height / 2},
        kAnchorLeft)
      ->setScaleX(1.5f);
}

// Two endless loops of two seconds. One picture grows while it fades out, then jumps back to its
// first size and opacity in steps of no duration; the other blinks. Both are children of the icon,
// so removing its children ends the invitation.
void addInvitation(Node* icon) {
  icon->addCentered(make<Sprite>("talent_point1.png"))
      ->runAction(act::repeatForever(act::sequence({
          act::spawn({act::easeIn(act::scaleTo(1, 1.2f), 2), act::easeOut(act::fadeTo(1, 180), 2)}),
          act::spawn({act::scaleTo(1, 1.5f), act::easeIn(act::fadeTo(1, 0), 2)}),
          act::spawn({act::scaleTo(0, 1), act::fadeTo(0, 255)}),
      })));
  icon->addCentered(make<Sprite>("talent_point2.png"))
      ->runAction(act::repeatForever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
}

}  // namespace

bool KZHeroTalentView::init(Size size, unsigned heroId, KZHeroTalentViewDelegate* delegate) {
  const KZHero* hero = player()->getHeroInfo(heroId);
  Node* root = hero && hero->m_info ? loadScene("TalentLayer.csb", size) : nullptr;
  // A missing hero, a hero without info and a scene that fails to load all end here, before a node
  // is looked up.
  if (!root) return false;
  root->setName("TablentLayer");
  setName("view_hero_talent_kz");
  m_heroId = heroId;
  setText("talent_text_name", hero->m_config->name);
  // Takes away the parent and not just this view, so whatever else the parent holds goes too.
  onRelease(
      "talent_close_btn", [this] { getParent()->removeFromParent(); }, kNoSound);
  // The lambda keeps the bare pointer, so the delegate has to outlive the button.
  onRelease(
      "talent_point", [delegate] { delegate->onActivationTalent(); }, kNoSound);
  initShowEffect();
  // Runs before m_highlighted is first set, so the opening fill does not compare its rows with the
  // next talent's attribute.
  upDateShowTalent();
  onShowTalentSpChange();
  return true;
}

// The result refers to the hero's config but copies the level, so a new one is needed once the
// level has changed. It relies on the hero and its info, which init has checked.
TalentTexts KZHeroTalentView::talents() const {
  const KZHero* hero = player()->getHeroInfo(m_heroId);
  return {*hero->m_config, hero->m_info->talent_lv};
}

void KZHeroTalentView::initShowEffect() {
  addStandingFigure(find("talent_node_skeleton"), m_heroId);
  find("talent_effect1")->runAction(spinForever(kTurnSeconds));
  find("talent_effect2")->runAction(spinForever(-kTurnSeconds));
  for (const char* name : {"talent_bg", "talent_bg2"}) {
    find(name)->runAction(
        act::repeatForever(act::sequence({act::fadeTo(1, 100), act::fadeTo(1, 255)})));
  }
}

Sprite* KZHeroTalentView::setHeroTalentOccupation(std::string_view name, Attribute::Enum attribute,
                                                  bool normal) {
  // Attack and defence have pictures of their own and the rest share one: PhyAtk, not yet taken,
  // gives talent_attack_gray.png.
  const char* kind = attribute == Attribute::PhyAtk   ? "attack"
                     : attribute == Attribute::PhyDef ? "defense"
                                                      : "special";
  return setImage(name, fmt::format("talent_{}_{}.png", kind, normal ? "normal" : "gray"));
}

// With ten levels in the table, level 4 shows rows 4, 5 and 6. At level 0 the first icon has no
// row and is hidden. At level 9 there is no row 11, so the last icon repeats row 10. At level 10
// the first two show rows 9 and 10, both as taken, and the third socket is hidden.
void KZHeroTalentView::onShowTalentSpChange() {
  const TalentTexts texts = talents();
  const HEROCOMMONTALENT* next = texts.row(1);
  // The middle icon is the next talent or, when there is none, the last one taken.
  const int middle = next ? 1 : 0;
  const auto showIcon = [&](const char* name, const HEROCOMMONTALENT* row, bool taken) {
    setShown(name, row != nullptr);
    if (row) setHeroTalentOccupation(name, row->add_AttributeItemType, taken);
  };
  showIcon(kFrontIcon, texts.row(middle - 1), true);
  showIcon(kNowIcon, texts.row(middle), !next);
  showIcon(kBehindIcon, texts.row(2) ? texts.row(2) : next, false);
  find(kBehindIcon)->getParent()->setVisible(next != nullptr);

  // Kept until the next refresh of the icons, so that an activation can still tell which attribute
  // it has raised.
  m_highlighted = texts.nextAttribute();
  if (next && hasProps({next->prop_expend})) addInvitation(find(kNowIcon));
}

void KZHeroTalentView::onShowActivationTalent() {
  auto* button = find<Widget>("talent_point");
  // Stays off for 1.3 + 0.5 = 1.8 s. Another activation in that time would have slideOnto take a
  // position in mid-slide for the icon's home.
  button->setEnabled(false);
  Sprite* icon = setHeroTalentOccupation(kNowIcon, m_highlighted, true);
  // Ends the invitation before the effect takes its place.
  icon->removeAllChildren();
  icon->addCentered(
      makeOneShotEffect("talent", kActivationFrames, kActivationSeconds / kActivationFrames));

  // Clears the place for the icon that slides in; the refresh of the icons makes this one visible
  // again.
  find(kFrontIcon)->runAction(act::sequence({act::delay(kActivationSeconds), act::hide()}));
  slideOnto(kNowIcon, kFrontIcon);
  slideOnto(kBehindIcon, kNowIcon);
  runAction(
      act::sequence({act::delay(kActivationSeconds + kSlideSeconds), act::call([this, button] {
                       button->setEnabled(true);
                       onShowTalentSpChange();
                     })}));

  // The level is new but m_highlighted is still the old one, so the sweep runs over the row that
  // has just been raised.
  upDateShowTalent();
  playAdvanceEffect(find("talent_node_skeleton"), 0, 10);
}

// After the activation the icon glides into its neighbour's place and size, and is then back home.
void KZHeroTalentView::slideOnto(std::string_view name, std::string_view place) {
  Node* icon = find(name);
  const Node* socket = icon->getParent();
  const Node* neighbour = find(place)->getParent();
  // An icon inherits its socket's scale, so the target is a ratio: from a socket at 0.8 to one at
  // 1.2 it grows to 1.5, which looks like 1.2. Its home position is read when the action is built,
  // so the icon must be at rest then.
  icon->runAction(act::sequence({
      act::delay(kActivationSeconds),
      act::spawn(
          {act::moveTo(kSlideSeconds, socket->convertToNodeSpace(neighbour->getWorldCenter())),
           act::scaleTo(kSlideSeconds, neighbour->getScale() / socket->getScale())}),
      act::scaleTo(0, 1),
      act::place(icon->getPosition()),
  }));
}

void KZHeroTalentView::upDateShowTalent() {
  const TalentTexts texts = talents();
  setText("talent_lv_show", fmt::format("{}/{}", texts.level(), texts.getHeroTalentUpLimit()));
  showCommonLines(texts.commonLines());
  showSpecialLines(texts.specialLines());
  showNextGain(texts.nextGain());
  showNextSpecial(texts.nextSpecial());
  showCost(texts.row(1));
}

void KZHeroTalentView::showCommonLines(const std::vector<TalentLine>& lines) {
  setShown("talent_nomal_none", lines.empty());
  for (size_t i = 0; i < std::min(lines.size(), kLinePlaces); ++i) {
    Label* name = setText(fmt::format("talent_nomal{}", i + 1), attributeName(lines[i].attribute));
    if (lines[i].attribute == m_highlighted) setSweepEffect(name);
    auto* value = find<Label>(fmt::format("talent_plus_{}", i + 1));
    // The text is copied into the timer, since the lines may be gone when it fires.
    value->scheduleOnce("value", m_valueDelay,
                        [value, text = lines[i].value] { value->setString(text); });
  }
  // The first lines get no delay, later ones 0.2 s. A hero without lines keeps the zero delay for
  // the first that it gains.
  if (!lines.empty()) m_valueDelay = kLaterValueDelay;
}

void KZHeroTalentView::showSpecialLines(const std::vector<TalentLine>& lines) {
  setShown("talent_special_none", lines.empty());
  for (size_t i = 0; i < kLinePlaces; ++i) {
    Node* holder = find(fmt::format("talent_special_add{}", i + 1));
    holder->removeAllChildren();
    if (i < lines.size()) addLetteredLine(holder, lines[i]);
  }
}

void KZHeroTalentView::showNextGain(const std::optional<TalentLine>& gain) {
  Label* name = setText("talent_point_attribute", "");
  Label* value = setText("talent_point_num", "");
  // A special gain hangs sprites on these labels and a common one sets their text, so both kinds
  // are cleared before either is shown.
  name->removeAllChildren();
  value->removeAllChildren();
  setShown("talent_point_gain", gain.has_value());
  if (!gain) return;
  if (gain->special) {
    setStringToSprite(name, *gain);
    setStringToLabel(value, *gain, 0);
  } else {
    name->setString(attributeName(gain->attribute));
    value->setString(gain->value);
  }
}

void KZHeroTalentView::showNextSpecial(const std::optional<TalentTexts::Upcoming>& upcoming) {
  setShown("talent_next_special_talent", upcoming.has_value());
  if (!upcoming) return;
  setText("talent_next_special_num", upcoming->levelsAhead);
  Node* holder = find("special_talent_name");
  holder->removeAllChildren();
  addLetteredLine(holder, upcoming->line);
}

void KZHeroTalentView::showCost(const HEROCOMMONTALENT* next) {
  Node* holder = find("talent_node_consume");
  holder->removeAllChildren();
  setShown("talent_point_consume", next != nullptr);
  if (!next) return;
  const auto [propId, needed] = next->prop_expend;
  // Price first, then stock: 5 needed and 12 owned reads 5/12 in green. It is written before the
  // item is looked up, and so appears even when the config has no such item.
  setText("talent_props_num", fmt::format("{}/{}", needed, player()->getPropNum(propId)),
          hasProps({next->prop_expend}) ? kGreen : kRed);
  const s_ITEM* prop = config()->getItem(propId);
  if (!prop) return;
  auto* slot = KZItemInfoSlotView::create(s_ITEM_MAIN_TYPE::Prop, propId, prop->quality);
  KZCommon::scaleNode(addAt(holder, slot, {0, 0}), kCostSize);
}
