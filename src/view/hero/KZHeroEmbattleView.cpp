/*
 * Lays out the line-up screen and turns its touches into calls on a delegate. init() loads the
 * scene, gives the sort captions their first orders and adds the gallery, which works with the
 * same delegate. The sort order in use is kept in the tag of the first caption rather than in a
 * member, and the other three captions hold the orders that can be chosen. The setters find their
 * nodes by name in the loaded scene, so init() must have succeeded before they are called.
 */
#include "view/hero/KZHeroEmbattleView.h"

#include "view/hero/KZHeroGalleryList.h"
#include "view/widget/KZHeroGallerySlotView.h"
#include "view/widget/Tabs.h"

namespace {

// By e_HERO_RANK_TYPE: the language key of each order, and the caption that names it at first.
constexpr const char* kOrderKeys[] = {"HeroQualityRank", "HeroFightingRank", "HeroCombinationRank",
                                      "HeroLevelRank"};
// The first caption shows the order in use and the rest are the choices in the list. Position i
// starts with the order of value i, so both tables must keep the sequence and the length of the
// enum.
constexpr const char* kOrderCaptions[] = {"HeroSelectedRank_Text", "Rank1_Text", "Rank2_Text",
                                          "Rank3_Text"};

constexpr float kTabOutline = 2;
constexpr float kPowerScale = 0.85f;
constexpr float kNarrowestGap = 16;
constexpr float kGalleryMargin = 20;

// A caption carries its order as its tag.
e_HERO_RANK_TYPE orderOf(const Label* caption) {
  return static_cast<e_HERO_RANK_TYPE>(caption->getTag());
}

}  // namespace

bool KZHeroEmbattleView::init(Size size, KZHeroEmbattleViewDelegate* delegate) {
  Node* root = loadScene("HeroEmbattle.csb", size);
  if (!root) return false;
  root->setName("CreateHeroEmbattle");
  setName("view_hero_embattle_kz");
  m_delegate = delegate;

  // The tags must be set before a choice can be made, because chooseOrder() reads the orders back
  // from them.
  for (size_t i = 0; i < std::size(kOrderCaptions); ++i) {
    showOrder(find<Label>(kOrderCaptions[i]), static_cast<e_HERO_RANK_TYPE>(i));
  }
  setMutualExclusion(_HERO_TAB_TYPE::Heroes);
  find("Node_BattleFightVal")->find("Power")->setScale(kPowerScale);

  Node* pool = find("HeroPoolKuang_Icon");
  const auto [width, height] = pool->getContentSize();
  // The margin comes off both sides and the gallery starts one margin in, which centres it: a pool
  // 640 wide leaves 600 for the gallery, from 20 to 620.
  const Size inner{width - 2 * kGalleryMargin, height - 2 * kGalleryMargin};
  m_gallery = addAt(pool, make<KZHeroGalleryList>(inner, delegate),
                    {kGalleryMargin, kGalleryMargin}, kAnchorBottomLeft);
  bindNotification();
  return true;
}

void KZHeroEmbattleView::bindNotification() {
  onRelease(
      "HeroCloseBtn", [this] { closeViewFromParent(); }, kNoSound);
  onRelease("HeroEditor_Button", [this] { m_delegate->onButtonHeroEditorTouch(); });
  onRelease("HeroEditorOk_Button", [this] { m_delegate->onButtonHeroOkEditorTouch(); });
  onRelease("Up_Button", [this] { m_delegate->onButtonQuickGoBattleTouch(); });
  onRelease("HeroTag", [this] { setMutualExclusion(_HERO_TAB_TYPE::Heroes); });
  onRelease("HeroSkillTag", [] { showTip("developFunction"); });
  // The visibility of the list's background serves as the open flag, so each tap on the button
  // turns it over.
  onRelease("HeroSelectedRank_Btn",
            [this] { setRankAboutIsShow(!find("HeroRankBG_Icon")->isVisible(), false); });
  for (const char* name : std::span(kOrderCaptions).subspan(1)) {
    auto* choice = find<Label>(name);
    // The touch target is the caption's parent, which must be a Widget in the scene, since the
    // static_cast checks nothing.
    bindRelease(static_cast<Widget*>(choice->getParent()), [this, choice] { chooseOrder(choice); });
  }
}

void KZHeroEmbattleView::setMutualExclusion(_HERO_TAB_TYPE chosen) {
  // Node names are built from the prefix: "Hero" leads to HeroTag, HeroTag_Text and
  // HeroPage_Panel.
  const auto showPage = [this](const std::string& prefix, bool selected) {
    showTab(find<Sprite>(prefix + "Tag"), find<Label>(prefix + "Tag_Text"), selected,
            kChosenTabOutline, kTabOutline);
    setShown(prefix + "Page_Panel", selected);
  };
  showPage("Hero", chosen == _HERO_TAB_TYPE::Heroes);
  showPage("HeroSkill", chosen == _HERO_TAB_TYPE::Skills);
}

// Sets tag and text together, so the order that orderOf() reads later is the one that the caption
// shows.
void KZHeroEmbattleView::showOrder(Label* caption, e_HERO_RANK_TYPE order) {
  caption->setTag(static_cast<int>(order));
  caption->setString(language(kOrderKeys[caption->getTag()]));
}

void KZHeroEmbattleView::chooseOrder(Label* choice) {
  auto* current = find<Label>(kOrderCaptions[0]);
  // Swaps the two orders, which keeps each order on exactly one caption. Choosing Level at first
  // puts Level on top and Quality on Rank3_Text. The choice's order must be read before the next
  // line overwrites its tag.
  const e_HERO_RANK_TYPE order = orderOf(choice);
  showOrder(choice, orderOf(current));
  showOrder(current, order);
  setRankAboutIsShow(false, false);
  m_delegate->heroRank(order);
}

void KZHeroEmbattleView::setHeroEmbattle(std::span<KZHeroGallerySlotView* const> places) {
  Node* panel = find("HeroTeam_Panel");
  const auto [width, height] = panel->getContentSize();
  const auto count = static_cast<float>(places.size());
  // Places shrink only when full tiles would leave gaps below the minimum. Five places on a panel
  // 596 wide may be (596 - 6 * 16) / 5 = 100 wide at most; tiles of 80 would keep their size and
  // get gaps of 196 / 6, cut to 32.
  const float side = std::min(kTileSize.width, (width - (count + 1) * kNarrowestGap) / count);
  // There is one more gap than there are places, for both ends of the row. Cutting the fraction
  // leaves any remainder at the right edge instead of pushing the row past it.
  const float gap = std::trunc((width - count * side) / (count + 1));
  float x = gap;
  for (KZHeroGallerySlotView* place : places) {
    addAt(panel, place, {x, (height - side) / 2}, kAnchorBottomLeft)
        ->setScale(side / kTileSize.width);
    x += gap + side;
  }
}

void KZHeroEmbattleView::setBattleFightVal(int power) {
  find("Node_BattleFightVal")->find<GlyphLabel>("Power")->setString(std::to_string(power));
}

void KZHeroEmbattleView::setEditorIsChangeShow(bool editing) {
  setShown("HeroEditor_Button", !editing);
  setShown("HeroEditorOk_Button", editing);
  setShown("HeroEditorHint_Text", editing);
}

void KZHeroEmbattleView::setQuickBtnIsShow(bool shown) {
  setShown("Up_Button", shown);
  // The flag is negated because the second parameter asks whether to hide the sort button.
  setRankAboutIsShow(false, !shown);
}

void KZHeroEmbattleView::setRankAboutIsShow(bool open, bool hideButton) {
  setImage("HeroSelectedRankArrow_Icon",
           open ? "hero_up_arrow_icon.png" : "hero_down_arrow_icon.png");
  setShown("HeroRankBG_Icon", open);
  setShown("HeroSelectedRank_Btn", !hideButton);
}
