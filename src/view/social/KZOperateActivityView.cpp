/*
 * Shows one advertising page at a time and marks its icon in a strip. Icons and arrows all lead to
 * onSelectOperateType, which keeps m_page, and the go button reads m_page to find the feature to
 * visit. The visit callback comes from the caller and is kept for the life of the popup.
 */
#include "view/social/KZOperateActivityView.h"

#include "view/widget/KZItemInfoSlotView.h"

namespace {

// promisesGifts decides whether the page also shows "OperAc_bg2".
struct Page {
  Feature::Enum feature;
  bool promisesGifts = false;
};

// The order ties the table to the scene: entry 0 goes with "OperAc_icon0" and "OperAc_act1", entry
// 7 with "OperAc_icon7" and "OperAc_act8".
constexpr Page kPages[] = {
    {Feature::SignIn}, {Feature::Mail, true},  {Feature::Mail, true}, {Feature::Fight},
    {Feature::Mine},   {Feature::Arena, true}, {Feature::CardFlop},   {Feature::DailyTasks},
};
constexpr int kPageCount = std::size(kPages);

constexpr const char* kSelectionEffect = "shopItemEffect";
constexpr float kLoginDayHeight = 190;
constexpr float kRewardSpacing = 170;

std::string iconName(int page) { return fmt::format("OperAc_icon{}", page); }

}  // namespace

bool KZOperateActivityView::init(Visit visit) {
  if (!loadScene("OperateActivityLayer.csb")) return false;
  setName("view_operate_act_kz");
  m_visit = std::move(visit);
  for (int page = 0; page < kPageCount; ++page) {
    onRelease(iconName(page), [this, page] { onSelectOperateType(page); });
  }
  // Adding the count first keeps the remainder from going negative: from page 0, (0 + 8 - 1) % 8
  // gives 7.
  onRelease("OperAc_left", [this] { onSelectOperateType((m_page + kPageCount - 1) % kPageCount); });
  onRelease("OperAc_right", [this] { onSelectOperateType((m_page + 1) % kPageCount); });
  onRelease("OperAc_gobtn", [this] { go(); });
  onRelease(
      "OperAc_closeBtn", [this] { close(); }, kNoSound);
  onRelease(
      "OperAc_bgpanel", [this] { close(); }, kNoSound);
  fillLoginDays();
  onSelectOperateType(0);
  return true;
}

void KZOperateActivityView::fillLoginDays() {
  auto* list = find<ListView>("OperAc_act2");
  int day = 0;
  for (const auto& rewards : config()->landRewards) {
    Node* row =
        loadSceneFile("LandRewardNode.csb", {list->getContentSize().width, kLoginDayHeight});
    // One row that fails to load ends the filling; the rows added before it stay.
    if (!row) return;
    row->find<Sprite>("Land_daysp")->setImage(fmt::format("OperAc_day{}.png", ++day));
    Vec2 place;
    for (const LAND_DAY_REWARD& reward : rewards) {
      auto* tile = KZItemInfoSlotView::create(
          static_cast<s_ITEM_MAIN_TYPE::Enum>(reward.main_type), reward.id,
          static_cast<e_QUALITY_TYPE::Enum>(reward.quality), static_cast<int>(reward.count));
      addAt(row->find("Land_node"), tile, place, kAnchorBottomLeft);
      place.x += kRewardSpacing;
    }
    list->addItem(row);
  }
}

void KZOperateActivityView::onSelectOperateType(int page) {
  // Must come before m_page changes, as it takes the glow off the icon of the old page. On the
  // first call, from init, there is none to remove.
  find(iconName(m_page))->removeChildByName(kSelectionEffect);
  m_page = page;
  for (int each = 0; each < kPageCount; ++each) {
    setShown(fmt::format("OperAc_act{}", each + 1), each == page);
  }
  setShown("OperAc_bg2", kPages[page].promisesGifts);
  // Page 0 scrolls to 0 percent and page 7 to 100.
  find<ScrollView>("OperAc_listView")->scrollToPercent(100.f * page / (kPageCount - 1));

  Node* icon = find(iconName(page));
  Sprite* glow = icon->addCentered(makeLoopingEffect("sign", 9, 1.f / 12));
  glow->setName(kSelectionEffect);
  glow->setAdditive(true);
  // The pointer keeps to the strip's frame while the strip scrolls under it.
  const float line = find("OperAc_line")->getContentSize().width;
  const float strip = find("OperAc_listView")->getContentSize().width;
  // Points at the middle of the page's eighth of the strip, which is centred on the line. With a
  // line of 1000 and a strip of 800, page 3 gives 100 + 800 * 3.5 / 8 = 450.
  find("OperAc_arror")->setPositionX((line - strip) / 2 + strip * (page + 0.5f) / kPageCount);
}

void KZOperateActivityView::go() {
  // When the gate refuses, the popup stays open.
  if (!passGate(kPages[m_page].feature)) return;
  // Called before the removal, which may destroy this view and m_visit with it.
  m_visit(kPages[m_page].feature);
  removeFromParent();
}

void KZOperateActivityView::close() {
  dispatchEvent("Chat_Button_View_Event");
  dispatchEvent("on_eject_view_event");
  closeCurrentFunView();
}
