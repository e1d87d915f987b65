/*
 * Shows the month's calendar, a track of chests for the number of days signed, and the button that
 * signs for today. init builds and binds everything; showCalendar then fills the days, and
 * onShowSignDisplay the track, the button and the texts. Both read the month from the delegate, so
 * it should hold the new state before they are called.
 */
#include "view/social/KZSignView.h"

#include "view/social/KZSignTableView.h"

bool KZSignView::init(Size size, KZSignViewDelegate& delegate) {
  if (!loadScene("SignLayer.csb", size)) return false;
  setName("view_sign_kz");
  m_delegate = &delegate;
  Node* panel = find("Sign_rewardpanel");
  m_calendar = panel->addChild(make<KZSignTableView>(delegate, panel->getContentSize()));

  initTrack({"Sign_bgname", "Sign_LoadingBar", "Signlight", "Sign_packeage", "Sign_packeagebg"},
            [this](int index) { m_delegate->onButtonPackageReward(index); });
  // Shares the callback of the calendar's slots, with kSignButton in place of a position.
  onRelease("Sign_getBtn",
            [this] { m_delegate->onButtonGetReward(KZSignViewDelegate::kSignButton); });
  onRelease(
      "Sign_panel", [this] { close(); }, kNoSound);
  onRelease(
      "Sign_close_Button", [this] { close(); }, kNoSound);
  return true;
}

void KZSignView::showCalendar() {
  m_calendar->reloadData();
  // Whole rows already signed are scrolled past: with five to a row, 12 signed days give 2 rows,
  // or 440. The reload comes first, as the shift is added to the offset found after it.
  const int rowsSigned = player()->m_sign.sign_day / SlotGrid::kColumns;
  m_calendar->setContentOffset(
      m_calendar->getContentOffset() + Vec2(0, rowsSigned * KZSignTableView::kRowHeight), true);
}

void KZSignView::onShowSignDisplay(const SignState& state) {
  const SIGNACTIVITY& month = m_delegate->getMonth();
  // The last package's days are the end of the track, and 0 stands in while there are no packages,
  // since back() needs one.
  showProgress(state.sign_day, month.packages.empty() ? 0 : month.packages.back().days);
  for (int i = 0; i < std::min<int>(kChests, std::ssize(month.packages)); ++i) {
    showChest(i, month.packages[i].days, month.packages[i].taken);
  }
  find<Widget>("Sign_getBtn")
      ->setUsable(!state.is_sign_today && state.sign_day < std::ssize(month.days));
  setText("Sign_daytext", language("sign_day_num", state.sign_day));
  setText("Signmonth", language("Sign_month_reward", state.now_time));
}

void KZSignView::close() {
  dispatchEvent("Chat_Button_View_Event");
  dispatchEvent("on_eject_view_event");
  closeViewFromParent();
}

void KZSignTableView::createCellChild(Node* cell, int /*row*/) {
  constexpr float kSlotBottom = 60;
  constexpr float kLineInset = 15;
  constexpr float kClearOfLine = 10;
  constexpr int kBehindTheSlots = -1;
  const float width = getContentSize().width;
  const float column = width / kColumns;
  // A slot is never larger than a tile, and ends 10 short of the line at its right. In a row 900
  // wide a column is 180, the slot 155, and the line stands at 165.
  const float side = std::min(kTileSize.width, column - kLineInset - kClearOfLine);

  // Our art draws "cutOff_icon4" upright and "cutOff_icon3" across, as the bag's rows use them.
  for (int c = 1; c < kColumns; ++c) {
    Sprite* line = addAt(cell, make<Sprite>("cutOff_icon4.png.png"),
                         {column * c - kLineInset, kLineInset}, kAnchorBottomLeft, kBehindTheSlots);
    line->setScaleY(getRowHeight() / line->getContentSize().height);
  }
  addAt(cell, make<Sprite>("cutOff_icon3.png.png"), {width / 2, kLineInset}, kAnchorMiddle,
        kBehindTheSlots);
  for (int c = 0; c < kColumns; ++c) {
    // The bottom left anchor keeps the corner in place when the slot is scaled down.
    addAt(cell, makeSlot(), {column * c, kSlotBottom}, kAnchorBottomLeft)
        ->setScale(side / kTileSize.width);
  }
}
