/*
 * Shows a board of cards that the player state holds: what lies face up, what the next turn costs
 * and the prize won so far. A tap goes from onTouchEnded to turnCard, which checks the card and
 * the coins and then asks the delegate. The view changes the face only when showTurnCradSuccess is
 * called, by which time the board must hold the new value. Prices, faces and prize are read afresh
 * from that board at each drawing, so the view keeps no copy of them.
 */
#include "view/equip/KZEquipGamblingView.h"

#include "model/config/EquipRules.h"
#include "model/player/CardBoard.h"
#include "other/KZGuideSystem.h"
#include "view/equip/EquipLooks.h"
#include "view/widget/KZPublicSlotView.h"

namespace {

using Card = _CARD_ATTRI_TYPE;

constexpr const char* kPrizeSlot = "m_pEquip_name";
constexpr int kPrizeGuideEntry = 6;

// By card value: the face that lies under the value's own picture. With 0 the card stays as it is.
constexpr std::array<int, Card::Last + 1> kGrounds{0, 1, 2, 3, 4, 5, 4, 1, 3, 3, 3, 2, 2, 2,
                                                   0, 2, 3, 4, 2, 3, 4, 2, 3, 4, 2, 3, 4, 27};

// The values from here on, but for the blank, have a picture for each kind of prize.
constexpr int kFirstValueByKind = 21;

// The result is dereferenced at once, and init already shows a price, so the player's board has to
// be there before the view is set up.
const _EQUIP_CARD_INFO& board() { return *player()->getCardInfoView(); }

// The price goes by which turn comes next: with three cards turned it is that of the fourth. The
// cap serves the full board, where nine turned out of nine would otherwise ask for a tenth.
int nextPrice() {
  const int nth = std::min<int>(turnedCount(board()) + 1, board().cards.size());
  return cardPrice(player()->getMaxTaskLevel(), nth);
}

std::string faceImage(int value, const char* ending = "") {
  return fmt::format("card_sprite/card_tips_{}{}.png", value, ending);
}

std::string overlayImage(int value) {
  if (!hasPrize(board()) || value < kFirstValueByKind) return faceImage(value);
  if (value == kBlankCard) return "card_sprite/card_white.png";
  constexpr std::array kEndings{"_weapon", "_armor", "_ornment"};
  return faceImage(value, kEndings[stats::equipSlot(board().equip)]);
}

}  // namespace

bool KZEquipGamblingView::init(Size size) {
  if (!loadScene("EquipGamblingLayer.csb", size)) return false;
  setName("view_equip_gambling_kz");
  setTouchEnabled(true);
  getEquipGamblingUi();
  return true;
}

void KZEquipGamblingView::getEquipGamblingUi() {
  // The order of the scene's children gives the cards their index, the same one that addresses
  // board().cards and goes to the delegate. Each child must be a Sprite, as the cast does not
  // check.
  for (Node* card : find("equipNode")->getChildren()) m_cards.push_back(static_cast<Sprite*>(card));
  m_prizeHolder = find("equipImage");
  m_restartButton = find<Widget>("restartBtn");
  m_takeButton = find<Widget>("getequipBtn");
  setText("rulesText", config()->common.function_introduce[1]);
  setImage("goldNumPos", KZCommon::getFrameWithCurrent(ItemChildType::Coin));
  onShowMoneyNum();
}

void KZEquipGamblingView::addListenerInLayer() {
  onRelease(
      "closeBtn", [this] { closeViewFromParent(); }, kNoSound);
  onRelease(
      "getequipBtn", [this] { m_delegate->onButtonGetEquip(); }, kNoSound);
  m_restartButton->onRelease([this] {
    // Brightness is the gate here: a dim button does nothing when released, and turning a card or
    // showing a board with turned cards lights it.
    if (m_restartButton->isBright()) m_delegate->onButtonRestart();
  });
}

void KZEquipGamblingView::onTouchEnded(const Touch& touch) {
  const Node* prize = m_prizeHolder->getChildByName(kPrizeSlot);
  // The prize comes before the cards, so a tap where the two overlap opens its details and turns
  // nothing.
  if (prize && prize->containsWorldPoint(touch.location)) return m_delegate->onShowPrizeDetail();
  for (int index = 0; index < std::ssize(m_cards); ++index) {
    if (m_cards[index]->containsWorldPoint(touch.location)) return turnCard(index);
  }
}

void KZEquipGamblingView::turnCard(int index) {
  if (board().cards[index] != Card::FaceDown) return;
  if (!canAfford(ItemChildType::Coin, nextPrice())) return showTip("lackMoney");
  // One request at a time: the flag drops here and rises again with showTurnCradSuccess,
  // onShowCardView or setCardIsClick. It is taken last, so that a tap refused for lack of coins
  // does not lock the table.
  if (!std::exchange(m_mayTurn, false)) return;
  playSound("music/audio/Click.mp3");
  m_restartButton->setBright(true);
  m_delegate->onSendInfomation(index);
}

void KZEquipGamblingView::onShowCardView() {
  // Must be set before onShowEquipInfo, which uses it up: a prize sounds once per showing of the
  // board, however often it is redrawn.
  m_prizeSoundDue = true;
  m_mayTurn = true;
  for (int index = 0; index < std::ssize(m_cards); ++index) changCardImage(index);
  onShowEquipInfo();
  onShowMoneyNum();
  m_restartButton->setBright(turnedCount(board()) > 0);
}

void KZEquipGamblingView::showTurnCradSuccess(int index) {
  m_mayTurn = true;
  onShowMoneyNum();
  changCardImage(index);
  Sprite* card = m_cards[index];
  addAt(card->getParent(), makeOneShotEffect("cardFlop", 9, 0.8f / 9), card->getPosition())
      ->setScale(3.6f);
  // A blank leaves the prize area alone, so the entrance of a prize already on show does not play
  // again.
  if (board().cards[index] != kBlankCard) onShowEquipInfo();
}

void KZEquipGamblingView::changCardImage(int index) {
  Sprite* card = m_cards[index];
  const int value = board().cards[index];
  // The old overlay goes first, or redrawing a card would stack pictures on it.
  card->removeAllChildren();
  if (value < Card::First || value > Card::Last) return card->setImage("cardBack.png");
  // Value 6, for example, has ground 4: card_tips_4.png becomes the card and card_tips_6.png lies
  // on top.
  if (kGrounds[value] != 0) card->setImage(faceImage(kGrounds[value]));
  card->addCentered(make<Sprite>(overlayImage(value)));
}

void KZEquipGamblingView::onShowMoneyNum() {
  const int price = nextPrice();
  setText("priceText", std::to_string(price),
          canAfford(ItemChildType::Coin, price) ? kWhite : kRed);
}

void KZEquipGamblingView::onShowEquipInfo() {
  const bool won = hasPrize(board());
  m_prizeHolder->removeAllChildren();
  m_takeButton->setBright(won);
  setImage("headFrameBg", getRingBgName(won ? board().equip.quality : e_QUALITY_TYPE::Green));
  setShown("mysteryMark", !won);
  if (!won) return;

  celebratePrize();
  if (player()->getGuideStep() == kCardFlopGuideStep &&
      player()->getGuideId() == kPrizeGuideEntry) {
    player()->setGuideNextId(1);
    KZGuideSystem::getInstance()->setGuide();
  }
}

void KZEquipGamblingView::celebratePrize() {
  if (std::exchange(m_prizeSoundDue, false)) playSound("music/audio/getGoods.mp3");

  KZPublicSlotView* slot = m_prizeHolder->addCentered(KZPublicSlotView::create());
  slot->initWithEquip(board().equip, false);
  slot->setName(kPrizeSlot);
  slot->setScale(2);
  slot->runAction(act::sequence(
      {act::fadeTo(0.1f, 100), act::easeIn(act::scaleTo(0.3f, 1.2f), 2), act::fadeIn(1.4f)}));

  // The burst waits 0.4 seconds, the 0.1 and 0.3 of the slot's first two actions, and then runs 16
  // frames of 0.09375, 1.5 seconds in all, while the slot fades in.
  Sprite* surprise = m_prizeHolder->addCentered(make<Sprite>("cardSurprise_1.png"));
  surprise->setScale(3);
  surprise->setVisible(false);
  surprise->runAction(act::sequence({act::delay(0.4f), act::show(),
                                     KZCommon::getSpriteAnimation("cardSurprise", 16, 0.09375f),
                                     act::removeSelf()}));
}

// The icon swells, and then drops towards the bag.
void KZEquipGamblingView::showPrizeTaken() {
  const std::string image =
      KZCommon::getSlotNameIconWithType(s_ITEM_MAIN_TYPE::Equip, board().equip.config_id, false);
  // The icon is a child of the view and not of the holder, so the holder's world centre has to be
  // brought into the view's own space.
  Sprite* icon =
      addAt(this, makeTileSprite(image), convertToNodeSpace(m_prizeHolder->getWorldCenter()));
  icon->setScale(1.7f);
  const Vec2 bag{getContentSize().width * 0.9f, 0};
  icon->runAction(
      act::sequence({act::scaleTo(0.5f, 3),
                     act::spawn({act::moveTo(1, bag), act::scaleTo(1, 0.5f)}), act::removeSelf()}));
}
