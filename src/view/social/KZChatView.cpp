/*
 * Handles the chat panel's input and reports it to the delegate: tabs, typed text, voice touches
 * and emoticons. init sets the starting look, with the World tab and text mode.
 * setchatViewDelegate then binds the widgets and must be called before the panel enters the scene,
 * since onEnter and onExit use the delegate unchecked. Sending only notifies the delegate, which
 * can fetch and clear the text with takeTypedText.
 */
#include "view/social/KZChatView.h"

#include "view/widget/Tabs.h"

namespace {

constexpr size_t kLongestText = 40;
// The length of a code such as /07/: two slashes and two digits. It holds for indices up to 99.
constexpr size_t kEmoticonCodeLength = 4;

struct Tab {
  CHATITEMPANEL tab;
  const char* image;
  const char* caption;
};

constexpr Tab kTabs[] = {
    {CHATITEMPANEL::World, "Image_1", "World_Text"},
    {CHATITEMPANEL::Guild, "Image_2", "Guild_Text"},
    {CHATITEMPANEL::System, "Image_3", "System_Text"},
};

}  // namespace

bool KZChatView::init(Size size) {
  Node* root = loadScene("ChatLayer.csb", size);
  m_editBox = find<TextField>("Chat_EditBox");
  if (!root || !m_editBox) return false;
  setName("view_chat_kz");
  root->setName("CreateChatNode");
  m_editBox->setMaxLength(kLongestText);
  m_editBox->setPlaceholder(language("chat_content_num", kLongestText));
  showChannel(CHATITEMPANEL::World);
  setVoiceMode(false);
  return true;
}

void KZChatView::setchatViewDelegate(KZChatViewDelegate* delegate) {
  m_delegate = delegate;
  // The handler keeps a reference to the entry, which works because kTabs has static storage; a
  // copy local to the loop would be gone by the time of the touch.
  for (const Tab& tab : kTabs) onRelease(tab.image, [this, &tab] { selectTab(tab.tab); });
  onRelease("Send_Button", [this] { m_delegate->onButtonChatSendTouch(); });
  m_editBox->onSubmit([this] { m_delegate->onButtonChatSendTouch(); });
  // Takes every phase of the touch, unlike the buttons, so that the delegate can tell a press from
  // its release.
  find<Widget>("Textbg_Image")->onTouch([this](Widget*, TouchEventType phase) {
    m_delegate->onButtonAudio(phase);
  });
  onRelease("Input_Btn", [this] { setVoiceMode(!m_voiceMode); });
  onRelease("Chat_Closebtn", [this] { close(); });
  onRelease("Chat_Panel", [this] { close(); });
  bindEmoticons();
}

void KZChatView::bindEmoticons() {
  onRelease("Expression_Button", [this] { setShown("Layout_Look", true); });
  onRelease(
      "Image_Bg", [this] { setShown("Layout_Look", false); }, kNoSound);
  // An emoticon's number is its position among the children of Look_Node, so reordering them in
  // the scene changes the codes that are sent.
  int index = 0;
  for (Node* icon : find("Look_Node")->getChildren()) {
    onRelease(
        icon->getName(), [this, icon, index] { pickEmoticon(icon, index); }, kNoSound);
    ++index;
  }
}

void KZChatView::onEnter() {
  KZViewBase::onEnter();
  m_delegate->initChatInfo();
}

void KZChatView::onExit() {
  KZViewBase::onExit();
  m_delegate->onChatViewClosed();
}

std::string KZChatView::takeTypedText() {
  std::string text = m_editBox->getString();
  m_editBox->setString("");
  return text;
}

void KZChatView::selectTab(CHATITEMPANEL tab) {
  // The guild tab only brings up a tip: the highlighted tab stays and the delegate hears nothing.
  if (tab == CHATITEMPANEL::Guild) return showTip("chat_no_guild_channel");
  showChannel(tab);
  m_delegate->onShowChatPanel(tab);
}

void KZChatView::showChannel(CHATITEMPANEL tab) {
  for (const Tab& each : kTabs) {
    showTab(find<Sprite>(each.image), find<Label>(each.caption), each.tab == tab);
  }
  // Nobody writes to the system.
  setShown("Guild_Panel", tab != CHATITEMPANEL::System);
}

// Text and voice exclude each other: the talk area replaces the edit box, and sending and
// emoticons are off while voice is on. The switch button shows the mode it leads to, not the
// present one.
void KZChatView::setVoiceMode(bool voice) {
  m_voiceMode = voice;
  setImage("Input_Btn", voice ? "chat_text.png" : "chat_audio.png");
  setShown("Textbg_Image", voice);
  m_editBox->setVisible(!voice);
  for (const char* name : {"Send_Button", "Expression_Button"})
    find<Widget>(name)->setUsable(!voice);
}

void KZChatView::pickEmoticon(Node* icon, int index) {
  icon->runAction(act::sequence({act::scaleTo(0.1f, 0.7f), act::scaleTo(0.1f, 1)}));
  // At 39 a code still goes in and makes 43; from 40 on, none is added.
  if (m_editBox->getString().size() >= kLongestText) return;
  // A code may run past the limit, as half of one would show as plain text.
  m_editBox->setMaxLength(kLongestText + kEmoticonCodeLength);
  m_editBox->setString(fmt::format("{}/{:02}/", m_editBox->getString(), index));
  m_editBox->setMaxLength(kLongestText);
}

void KZChatView::close() {
  dispatchEvent("Chat_Button_View_Event");
  removeFromParent();
}
