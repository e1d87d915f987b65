/*
 * Runs the draws' side of the screen: buttons, prices, the two tabs and the timed reveal of
 * prizes. setDrawShow() adds the slots to the result panel and gives them delays on one common
 * timeline, at whose end finishReveal() brings up the buttons. A new hero halts that timeline
 * until onCloseCallback() resumes it. hideResult() clears the slots before the next reveal.
 */
#include "view/shop/KZDrawView.h"

#include "other/KZGuideSystem.h"
#include "view/widget/KZKnapsackSlotView.h"
#include "view/widget/Tabs.h"

namespace {

constexpr float kSecondsPerPrize = 0.5f;
constexpr float kSecondsPerHero = 1;  // on top of that
constexpr float kFlightSeconds = 0.5f;
constexpr float kLowerRegionDrop = 260;

// The guide's entry that waits for the reveal to end.
constexpr int kDrawGuideStep = 66009;
constexpr int kRevealGuideEntry = 4;

// Expects a node at scale 0, as setDrawShow() leaves the slots.
IntervalAction* popUp() { return act::easeBackOut(act::scaleTo(0.1f, 1)); }

}  // namespace

bool KZDrawView::init(Size size, KZDrawViewDelegate* delegate) {
  setName("view_draw_kz");
  m_delegate = delegate;
  Node* root = loadScene("Draw.csb", size);
  if (!root) return false;
  root->setName("CreateDraw");
  initUI();
  return true;
}

void KZDrawView::initUI() {
  m_resultPanel = find("DrawResult_Panel");
  find("DiamondTenEffect2")->addChild(makeLoopingEffect("TRotate", 16, 1.f / 16));

  onRelease("GoldDraw_Button", [this] { m_delegate->onButtonGoldDrawTouch(); });
  onRelease("DiamondDraw_Button", [this] { m_delegate->onButtonDiamondDrawTouch(); });
  onRelease("DiamondTenDraw_Button", [this] { m_delegate->onButtonDiamondTenDrawTouch(); });
  onRelease("AgainDraw_Button", [this] { m_delegate->onButtonShowAnimation(true); });
  onRelease("Ok_Button", [this] { m_delegate->onButtonShowAnimation(false); });
  onRelease(
      "Close_Button", [this] { m_delegate->onButtonCloseTouch(); }, kNoSound);
  onRelease(
      "DrawrefeshBtn", [this] { m_delegate->onButtonRereshTouch(); }, kNoSound);
  onRelease(
      "DrawExchangeBtn", [this] { m_delegate->onButtonExchangeTouch(); }, kNoSound);
  onRelease(
      "Draw_prizeImage", [this] { setTabsOnShow(false); }, kNoSound);
  const auto openExchange = [this] {
    // The gate is asked at the tap, so the tab stays where it is while the feature is closed.
    if (passGate(Feature::HeroExchange)) setTabsOnShow(true);
  };
  onRelease("Draw_ExchangeImage", openExchange, kNoSound);

  initCarousel();
  // Starts on the prizes' tab; without this both tabs' contents would stand as the scene has them.
  setTabsOnShow(false);
  showSoul();
}

void KZDrawView::setTabsOnShow(bool exchange) {
  showTab(find<Sprite>("Draw_prizeImage"), find<Label>("Draw_text1"), !exchange);
  showTab(find<Sprite>("Draw_ExchangeImage"), find<Label>("Draw_text2"), exchange);
  setShown("DrawListView", !exchange);
  setShown("Soul_Panel", !exchange);
  setShown("DrawExchangePanel", exchange);
}

void KZDrawView::setDrawExpendDataShow(int tenCost, int diamondCost, int goldCost) {
  setText("DiamondTenExpend", tenCost);
  setText("DiamondExpend", diamondCost);
  setText("GoldNumConsume_Label", fmt::format("{} {}", goldCost, language("gold")));
}

void KZDrawView::setDrawExpendShow(const std::string& icon, int amount) {
  setImage("Money_Icon", icon);
  setText("MoneyNum_Label", amount);
}

void KZDrawView::showSoul() {
  // The same balance stands on both tabs, so both labels are written together.
  const int soul = player()->getCoinNum(ItemChildType::Soul);
  setText("Soul_Label", soul);
  setText("Draw_souleText", soul);
}

// Regions are in the coordinates of the band's parent. For a band at y 300 and 200 high, with the
// title's lower edge at 900, the upper region starts at 500 and is 400 high, while the lower one
// starts at 300 - 260 = 40.
Rect KZDrawView::getResultRegion(E_REGION_SELECT region) {
  const float width = m_resultPanel->getContentSize().width;
  const Rect band = find("DrawResultBg1")->getBoundingBox();
  if (region == E_REGION_SELECT::Lower) {
    return {0, band.origin.y - kLowerRegionDrop, width, kTileSize.height};
  }
  const float bottom = band.origin.y + band.size.height;
  return {0, bottom, width, find("DrawResultTitle_Icon")->getBoundingBox().origin.y - bottom};
}

void KZDrawView::setDrawShow(const std::vector<KZKnapsackSlotView*>& slots) {
  // The circle is made at the first reveal and kept for later ones. If it could not be made, the
  // reveal goes on without it and the next one tries again.
  if (!m_circle) {
    m_circle = find("DrawBattleEffect_Node")
                   ->addChild(SkeletonAnimation::create("effect/draw/Fazhen.json",
                                                        "effect/draw/Fazhen.atlas"));
    if (m_circle) m_circle->play("Fazhen", true);
  }
  // A single prize is shown without the band.
  setShown("DrawResultBg1", slots.size() > 1);
  setShown("DrawResult_Buttons", false);
  m_resultPanel->setVisible(true);
  // Kept so that hideResult() can take away just these slots and leave the panel's own nodes.
  m_resultSlots = slots;

  // For an item, a hero and another item the delays are 0.5, 1.0 and 2.5 seconds, and the buttons
  // come at 3.0. A hero takes 1.5 seconds in all, which leaves room for its flight.
  float delay = kSecondsPerPrize;
  for (KZKnapsackSlotView* slot : slots) {
    // Scale 0 hides the slot until its turn. Its position is left alone, since revealHero() reads
    // it as the place to fly to.
    m_resultPanel->addChild(slot)->setScale(0);
    if (slot->m_itemType == e_ITEM_TYPE::Hero) {
      revealHero(slot, delay);
      delay += kSecondsPerHero;
    } else {
      slot->runAction(act::sequence(
          {act::delay(delay), popUp(), act::call([] { playSound("music/audio/draw_prop.mp3"); })}));
    }
    delay += kSecondsPerPrize;
  }
  // Runs on the view itself, so that onExit() pauses it together with the slots' actions and the
  // buttons cannot come early.
  runAction(act::sequence({act::delay(delay), act::call([this] { finishReveal(); })}));
}

// The hero rises from the circle, and whirls to its place round the nearer bottom corner.
void KZDrawView::revealHero(KZKnapsackSlotView* slot, float delay) {
  const Vec2 start = m_resultPanel->getContentSize().at({0.5f, 0.25f});
  // Has to be read before the slot is moved to the start below.
  const Vec2 target = slot->getPosition();
  // In a panel 1000 wide the start is at x 500: a target at 800 bends round (1000, 0), one at 200
  // round (0, 0). A target straight above or below has no nearer corner and is reached in a line.
  const Vec2 corner{target.x > start.x ? 2 * start.x : 0, 0};
  const Vec2 bend = target.x == start.x ? target : corner;
  const auto presentIfNew = [this, slot] {
    // The slot's own mark tells whether the hero is new; one already owned flies on without a
    // stop.
    if (!slot->m_newMark->isVisible()) return;
    onExit();  // pauses the reveal
    m_delegate->onShowNewHeroEffect(slot->m_itemId);
  };

  slot->setPosition(start);
  // The hero is presented before popUp(), so its slot is still at scale 0 when the reveal halts
  // and appears only after it resumes.
  slot->runAction(act::sequence(
      {act::delay(delay), act::call(presentIfNew), popUp(),
       act::spawn({act::rotateBy(kFlightSeconds, 720),
                   act::easeIn(act::bezierTo(kFlightSeconds, bend, target, target), 5)})}));
}

// Undoes the onExit() of revealHero(), and the paused actions go on from where they stood.
void KZDrawView::onCloseCallback() { onEnter(); }

void KZDrawView::finishReveal() {
  setShown("DrawResult_Buttons", true);
  if (player()->getGuideStep() == kDrawGuideStep && player()->getGuideId() == kRevealGuideEntry &&
      player()->getGuideStatus()) {
    // Moves the guide on by one entry, now that the buttons are there to be used.
    player()->setGuideNextId(1);
    KZGuideSystem::getInstance()->setGuide();
  }
}

void KZDrawView::hideResult() {
  // The list is emptied before the slots go, so no pointer to a removed slot stays behind and a
  // second call finds nothing to remove.
  for (Node* slot : std::exchange(m_resultSlots, {})) slot->removeFromParent();
  m_resultPanel->setVisible(false);
}
