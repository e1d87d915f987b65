/*
 * Fills a player's card from a friend record and a list of heroes, and sends touches on its
 * background and two buttons to a delegate. After init, the caller sets the delegate, binds the
 * touches with addListenerUI and fills the card with onInitWithFriend. The handlers use m_delegate
 * without a check when a touch arrives, so it must be set by then and stay alive while the card
 * can be touched.
 */
#include "view/social/KZOtherInfoView.h"

#include "view/widget/KZHeroGallerySlotView.h"

namespace {

constexpr const char* kBackground = "OtherDetailBg_Panel";
constexpr const char* kLeftButton = "DOtherLeft_Button";
constexpr const char* kRightButton = "DOtherRight_Button";
constexpr float kHeroPitch = 180;

}  // namespace

bool KZOtherInfoView::init(Size size) {
  setName("view_other_info_kz");
  return loadScene("OtherInfoLayer.csb", size) != nullptr;
}

void KZOtherInfoView::addListenerUI() {
  onRelease(
      kBackground, [this] { m_delegate->onTouchOtherBackground(); }, kNoSound);
  onRelease(
      kLeftButton, [this] { m_delegate->onLeftOtherBtnTouch(); }, kNoSound);
  onRelease(
      kRightButton, [this] { m_delegate->onRightOtherBtnTouch(); }, kNoSound);
}

void KZOtherInfoView::onInitWithFriend(const s_FRIEND_INFO& other,
                                       const std::vector<_HERO_INFO>& heroes,
                                       _OTHERVIEW_TYPE::Enum purpose) {
  // The purpose and the id change nothing on the card; they are kept so that the caller can ask
  // later whom it shows and why.
  m_purpose = purpose;
  m_otherId = other.friend_id;
  setOtherIcon(fmt::format("res/head_icon/{}.png", other.friend_icon));
  setOtherName(other.friend_name);
  setOtherGild(other.friend_consortia_name);
  setOtherFight(other.friend_fighting_num);
  setOtherVipLevel(other.friend_vip);
  // The heroes here are for looking at only, so their slots take no touches.
  setOtherHeroList(heroes, false);
}

void KZOtherInfoView::setOtherGild(const std::string& name) {
  setText("DOtherGild_Text", fmt::format("{}:{}", language("friendGild"),
                                         name.empty() ? language("friendHasNot") : name));
}

void KZOtherInfoView::setOtherFight(unsigned power) {
  setText("DOtherFight_Text", fmt::format("{}:{}", language("HeroFightingRank"), power));
}

void KZOtherInfoView::setOtherVipLevel(unsigned level) {
  find<GlyphLabel>("DOthVipValue_Node")->setString(std::to_string(level));
}

void KZOtherInfoView::setOtherHeroList(const std::vector<_HERO_INFO>& heroes, bool touchEnabled) {
  Node* row = find("DOthHeroList_Panel");
  // Shows at most kTeamPlaces heroes, and fewer when the list is shorter; an empty list adds no
  // slot. The third hero stands at 180 * 2 = 360.
  for (int place = 0; place < std::min<int>(kTeamPlaces, heroes.size()); ++place) {
    auto* slot = makeAndInit<KZHeroGallerySlotView>();
    slot->initSlot(heroes[place]);
    slot->setTouchEnabled(touchEnabled);
    addAt(row, slot, {kHeroPitch * place, 0}, kAnchorBottomLeft);
  }
}

void KZOtherInfoView::setOtherLeftText(const std::string& text, bool alone) {
  setText("DOtherLeft_Text", text);
  if (alone) standAlone(kLeftButton, kRightButton);
}

void KZOtherInfoView::setOtherRightText(const std::string& text, bool alone) {
  setText("DOtherRight_Text", text);
  if (alone) standAlone(kRightButton, kLeftButton);
}

// Hides one button and moves the other to half the background's width, such as 300 of 600. Nothing
// here undoes this: a later call with `alone` false changes only the text.
void KZOtherInfoView::standAlone(std::string_view button, std::string_view otherButton) {
  setShown(otherButton, false);
  find(button)->setPositionX(find(kBackground)->getContentSize().width / 2);
}

// The buttons and the heroes lie inside the background, and follow it.
void KZOtherInfoView::setUIEnabled(bool enabled) { find<Widget>(kBackground)->setEnabled(enabled); }
