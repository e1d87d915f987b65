#include "view/social/KZChatItemView.h"

#include "view/widget/Heads.h"

namespace {

constexpr const char* kSpeakingEffect = "chat_item_effect_bg";
constexpr Color3B kTextColor{255, 244, 223};
constexpr int kFontSize = 48;
constexpr float kRowHeight = 170;
constexpr float kWidestText = 624;
constexpr float kBesideText = 290;  // the head, the bubble's margins and some air
constexpr float kTextMargins = 60;  // across and down, of a bubble round a text
constexpr float kTextInset = 40;
constexpr float kBubbleTail = 14;

}  // namespace

bool KZChatItemView::init(const _PLAYER_CHAT_INFO& line, float width) {
  m_isSelf = line.is_self;
  m_voiceSeconds = line.voice_seconds;
  m_root =
      loadScene(m_isSelf ? "ChatItemLayer.csb" : "ChatItemOtherLayer.csb", {width, kRowHeight});
  m_bubble = find<Sprite>("Chat_Bubble");
  if (!m_bubble) return false;

  setName("chat_tableview_item");
  setText("Text_name", line.name);
  setText("Text_time", line.time);
  setImage("Chat_Head", headImage(line.head_icon));
  line.kind == _PLAYER_CHAT_INFO::kVoice ? showVoice() : showText(line.chat, width);
  addAt(this, make<Sprite>("cutOff_icon.png"), {width / 2, -15});
  return true;
}

void KZChatItemView::showText(const std::string& text, float width) {
  RichText* words = KZCommon::getStringToRichtext({std::min(kWidestText, width - kBesideText), 0},
                                                  text, kTextColor, kFontSize);
  words->fitToText();
  const Size size = words->getContentSize();
  const float usualHeight = m_bubble->getContentSize().height;
  m_bubble->setContentSize({size.width + kTextMargins, size.height + kTextMargins});
  // The wider margin is on the side of the tail, and below.
  addAt(m_bubble, words, {m_isSelf ? kTextMargins - kTextInset : kTextInset, kTextInset},
        kAnchorBottomLeft);
  // A line is never shorter than its head.
  const float growth = std::max(0.f, m_bubble->getContentSize().height - usualHeight);

  // The bubble hangs from the top of the line, which grows downward.
  setContentSize({width, kRowHeight + growth});
  m_root->setPositionY(growth);
}

void KZChatItemView::showVoice() {
  m_speaker = make<Sprite>("audio_0.png");
  m_speaker->setName("kz_chat_tem_audio");
  const float height = m_bubble->getContentSize().height;
  addToBubble(m_speaker, height / 4);
  addAt(m_bubble, makeLabel(fmt::format("{:.2f}s", m_voiceSeconds), kFontSize, kTextColor),
        m_bubble->getContentSize().center());
}

void KZChatItemView::addToBubble(Node* content, float left) {
  // The tail of one's own bubble is on the right.
  const Vec2 place(left + (m_isSelf ? 0 : kBubbleTail), m_bubble->getContentSize().height / 2);
  addAt(m_bubble, content, place, kAnchorLeft);
}

void KZChatItemView::startSpeaking() {
  if (!m_speaker) return;
  Sprite* waves = m_speaker->addCentered(make<Sprite>("audio_1.png"));
  waves->setName(kSpeakingEffect);
  const int seconds = static_cast<int>(std::ceil(m_voiceSeconds));
  waves->runAction(act::sequence(
      {KZCommon::getSpriteAnimation("audio", 3, 1.f / 3, seconds), act::removeSelf()}));
}

void KZChatItemView::stopSpeaking() {
  if (m_speaker) m_speaker->removeChildByName(kSpeakingEffect);
}
