/*
 * Fills a row for either a friend or a friend request, with one code path for what both show. init
 * picks the scene and binds the buttons for answering a request; onInitWithFriendInfo then writes
 * the data and must come after it, as it relies on the kind of row and on the loaded widgets.
 * Guild, gift points and the gift button are handled for friends only.
 */
#include "view/social/KZFriendItemView.h"

#include "view/widget/Heads.h"

namespace {

constexpr float kGuildLetterSpacing = 5;

// The two kinds of row show the same things under different names.
struct RowNames {
  const char* scene;
  const char* headFrame;
  const char* head;
  const char* name;
  const char* power;
  const char* vip;
};

// The entries follow the order of the fields in RowNames. They must match the names in the scenes,
// as the widgets are found by them.
constexpr RowNames kFriendRow{"FriendInfoItem.csb", "Icon_FriendHead_Bg",     "Icon_FriendIcon",
                              "Label_FriendName",   "Label_FriendFight_list", "Node_VIP_Lv_Info"};
constexpr RowNames kRequestRow{"FriendRequestItem.csb", "Icon_RequestIcon_Bg",   "Icon_RequestIcon",
                               "Label_RequestName",     "Label_FriendFight_Req", "Node_VIP_Lv_Req"};

// A press on these is only heard.
void clickOnly(Widget* widget) {
  // Plays the sound and tells the delegate nothing.
  widget->onRelease([] { playSound(kTabSound); });
}

}  // namespace

bool KZFriendItemView::init(Size size, _FRIENDLIST_TYPE list, KZFriendItemDelegate& delegate) {
  m_delegate = &delegate;
  m_isRequest = list == _FRIENDLIST_TYPE::Requests;
  const RowNames& names = m_isRequest ? kRequestRow : kFriendRow;
  if (!loadScene(names.scene, size)) return false;
  clickOnly(find<Widget>(names.headFrame));
  if (m_isRequest) {
    // The tag is read at the press, not when the button is bound. So the owner can set it after
    // init, and must renumber the rows that remain when one leaves the list, or an answer would go
    // to the wrong request.
    const auto answer = [this](bool accept) {
      m_delegate->onDisposeReqNewsTouch(getTag(), accept);
    };
    // Each handler holds its own copy of answer, which is local to init and gone when the button
    // is pressed.
    onRelease(
        "Button_ArgeeReq", [answer] { answer(true); }, kTabSound);
    onRelease(
        "Label_RefuseFriend", [answer] { answer(false); }, kTabSound);
  }
  return true;
}

void KZFriendItemView::onInitWithFriendInfo(const s_FRIEND_INFO& other) {
  const RowNames& names = m_isRequest ? kRequestRow : kFriendRow;
  setImage(names.head, headImage(other.friend_icon));
  setText(names.name, other.friend_name);
  setText(names.power,
          fmt::format("{}:{}", language("HeroFightingRank"), other.friend_fighting_num));
  find<GlyphLabel>(names.vip)->setString(std::to_string(other.friend_vip));
  // The widgets filled there are looked up only for a friend's row.
  if (!m_isRequest) showFriendship(other);
}

void KZFriendItemView::showFriendship(const s_FRIEND_INFO& other) {
  const std::string& guild = other.friend_consortia_name;
  // A friend without a guild gets the wording for none in place of an empty name.
  setText("Label_FriendGild", fmt::format("{}:{}", language("friendGild"),
                                          guild.empty() ? language("friendHasNot") : guild))
      ->setLetterSpacing(kGuildLetterSpacing);
  setText("Text_GetFriDotVal", fmt::format("+{}", config()->getFriendGiftDot()));
  setShown("Image_getFriendDotBg", other.is_get_friend_point);
  clickOnly(find<Widget>("Image_getFriendDotBg"));

  // Copied into the handler, so the delegate hears the state as it was when the row was filled.
  // The button reports a press even if the points were already sent, and the delegate decides what
  // follows.
  const bool sent = other.is_launch_friend_point;
  Widget* gift = onRelease(
      "Button_GiftFriDot", [this, sent] { m_delegate->onTouchGiftButton(sent); }, kTabSound);
  gift->setCascadeColor(true);
  KZCommon::setGrey(gift, !sent);
}
