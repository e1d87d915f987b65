/*
 * Fills one mail row from its record, lays out the attachments from left to right, then rewrites
 * the time left once a second for as long as the schedule runs.
 */
#include "view/social/KZMailItemView.h"

#include "view/widget/KZItemInfoSlotView.h"

namespace {

constexpr int kAttachmentPlaces = 5;
constexpr float kTileSpacing = 170;

// Days are rounded up: 90000 seconds, or 25 hours, count as 2. Below one day the clock form is
// used, so 3725 seconds give "01: 02: 05".
std::string timeLeftText(int64_t seconds) {
  constexpr int64_t kHour = 3600;
  constexpr int64_t kDay = 24 * kHour;
  if (seconds >= kDay) return std::to_string((seconds + kDay - 1) / kDay) + language("timeday");
  return fmt::format("{:02}: {:02}: {:02}", seconds / kHour, seconds / 60 % 60, seconds % 60);
}

}  // namespace

bool KZMailItemView::init(const CLIENT_MAIL_INFO& mail, Size size) {
  Node* root = loadScene("MailNode.csb", size);
  if (!root) return false;
  root->setName("CreateMailItem");
  setText("Title_Text", mail.mail_title);
  setText("content_Text", mail.mail_content);
  setShown("Mail_Read_Image", !mail.seen);
  showAttachments(mail.attachments);
  setMailLastTime(mail.mail_expire);
  // The expiry is captured by value, because the mail is only a reference that may be gone by a
  // later tick.
  schedule("updatetime", 1, [this, expire = mail.mail_expire](float) { setMailLastTime(expire); });
  return true;
}

void KZMailItemView::showAttachments(const std::vector<_ATTACHMENT_ITEM_INFO>& attachments) {
  Node* panel = find("Annex_Panel");
  const Size place(panel->getContentSize().width / kAttachmentPlaces,
                   panel->getContentSize().height);
  Vec2 center = place.center();
  for (const auto& [type, id, count] : attachments) {
    auto* tile =
        KZItemInfoSlotView::create(type, id, e_QUALITY_TYPE::Orange, static_cast<int>(count));
    tile->setSwallowTouches(true);
    // Shrinks a tile to fit a narrow place but never enlarges it: a place 136 wide gives 0.8.
    tile->setScale(std::min(1.f, place.width / kTileSpacing));
    addAt(panel, tile, center);
    center.x += place.width;
  }
}

void KZMailItemView::setMailLastTime(int64_t expire) {
  // An expired mail stays at zero instead of counting below it.
  setText("Num_Text", timeLeftText(std::max<int64_t>(expire - Clock::nowSeconds(), 0)));
}
