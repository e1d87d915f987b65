/*
 * Draws one day of the sign-in calendar. The constructor builds the layers once, and showDay then
 * sets each of them from a day's record, so the same slot can be filled again for another day.
 * Whether the day glows as today depends on the player's sign state, read at the time of that
 * call.
 */
#include "view/social/KZSignSlotView.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

constexpr const char* kTodayEffect = "sign_add_effect";
constexpr Color4B kPastDayColor{125, 109, 84};
constexpr Color4B kComingDayColor{255, 233, 189};

}  // namespace

KZSignSlotView::KZSignSlotView() {
  setName("kz_sign_slot_name");
  setContentSize(kTileSize);
  // Lets a touch also reach what lies beneath, so that a drag that starts on a slot can still move
  // the calendar.
  setSwallowTouches(false);
  // The layers are added from back to front: the received mask has to come after the icon and the
  // count to cover them.
  addCentered(makeTileSprite("frame.png"));
  m_qualityFrame = addCentered(makeTileSprite("blue.png"));
  m_icon = addCentered(makeTileSprite("diamond_icon.png"));
  m_count =
      addAt(this, makeLabel("0", 32, kWhite, 3), {kTileSize.width - 15, 15}, kAnchorBottomRight);
  m_receivedMask = addCentered(makeTileSprite("Signmask.png"));
  m_receivedMask->addCentered(make<Sprite>("Signmask1.png"));
  m_day = addAt(this, makeLabel({}, 32, kWhite, 3), {kTileSize.width / 2, -15}, kAnchorMiddle);
}

void KZSignSlotView::showDay(const SIGNACTIVITY::Day& day) {
  setSignSlotQuality(day.quality);
  setSignSlotIcon(day.main_type, day.id);
  m_count->setString(std::to_string(day.count));
  setSignSlotDay(day.position, day.received);
  // sign_day counts the days signed and positions start at 0, so after 4 signed days position 4 is
  // the next. It glows only until today is signed.
  setSignToday(day.position == player()->m_sign.sign_day && !player()->m_sign.is_sign_today);
}

void KZSignSlotView::setSignSlotQuality(e_QUALITY_TYPE::Enum quality) {
  // A reward without a quality gets the orange frame. A value above Flash leaves the frame as it
  // was.
  if (quality == e_QUALITY_TYPE::None) quality = e_QUALITY_TYPE::Orange;
  if (quality <= e_QUALITY_TYPE::Flash) m_qualityFrame->setImage(qualityFrame(quality));
  showQualityFlash(this, quality);
}

void KZSignSlotView::setSignSlotIcon(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id) {
  std::string icon;
  switch (mainType) {
    case s_ITEM_MAIN_TYPE::Equip:
    case s_ITEM_MAIN_TYPE::Prop:
    case s_ITEM_MAIN_TYPE::Hero:
      icon = KZCommon::getSlotNameIconWithType(mainType, id, false);
      break;
    case s_ITEM_MAIN_TYPE::Currency: icon = KZCommon::getFrameWithCurrent(id); break;
    default: break;  // the icon stays as it was
  }
  // An empty name also keeps the former picture.
  if (!icon.empty()) m_icon->setImage(icon);
}

void KZSignSlotView::setSignSlotDay(int position, bool received) {
  // Position 0 reads as day 1.
  m_day->setString(language("Sign_day_num", position + 1));
  m_day->setTextColor(received ? kPastDayColor : kComingDayColor);
  m_receivedMask->setVisible(received);
}

void KZSignSlotView::setSignToday(bool today) {
  // Removing the old glow first keeps a refilled slot from gathering several, and clears it when
  // the day is no longer today.
  removeChildByName(kTodayEffect);
  if (!today) return;
  Sprite* glow = addCentered(makeLoopingEffect("sign", 9, 1.f / 12));
  glow->setName(kTodayEffect);
  glow->setAdditive(true);
}
