/*
 * Runs the card flop as a chain of requests and reply events around the board kept in the player's
 * data. Opening the screen fetches that board if it has not come yet, or else shows it at once. A
 * turned card is matched with the tap remembered in m_turning, and taking the prize asks for a
 * reset, whose reply brings the next board through the same path as the first.
 */
#include "controller/equip/KZEquipGamblingController.h"

#include "controller/equip/KZEquipDetailController.h"
#include "model/player/CardBoard.h"
#include "other/KZGuideSystem.h"
#include "protocol/GameProtocol.pb.h"

namespace {

// More than any step of the guide has, so that skipping them ends it.
constexpr int kAllGuideEntries = 100;

const _EQUIP_CARD_INFO& board() { return *player()->getCardInfoView(); }

}  // namespace

bool KZEquipGamblingController::init(Size size) {
  m_view = addChild(makeAndInit<KZEquipGamblingView>(size));
  if (!m_view) return false;
  setName("ctr_equip_gambling_kz");
  setContentSize(size);
  m_view->setdelegate(this);
  m_view->addListenerInLayer();
  listenToReplies();
  // The flag is cleared in onBoard and not on a refusal, so a refused fetch leaves it set and the
  // next opening asks again.
  if (player()->getFirstCard()) {
    // Until the board comes, its cards may lie turned on the server, at other prices.
    m_view->setCardIsClick(false);
    onToSendNews(Msg_Get_Equip_Card_Info_Req);
  } else {
    m_view->onShowCardView();
  }
  playMusic("music/bg/equipGambling.mp3");
  return true;
}

void KZEquipGamblingController::listenToReplies() {
  listen("equip_gambling_touch_success_event", [this] { onBoard(); });
  listen("equip_gambling_touch_Fail_event", onBoardRefused);
  listen("card_gambling_touch_success_event", [this] { onCardTurned(); });
  listen("card_gambling_touch_Fail_event", [this] {
    // The refused turn left the card as it was, so tapping is allowed again.
    m_view->setCardIsClick(true);
    showTip("turn_card_fail");
  });
  listen("card_gambling_reset_success_event", [this] { onBoard(); });
  listen("card_gambling_reset_Fail_event", refusal());
  listen("card_get_equip_success_event", [this] { onPrizeTaken(); });
  listen("card_get_equip_fail_event", refusal());
}

void KZEquipGamblingController::onBoard() {
  hideWait();
  player()->setFirstCard(false);
  m_view->onShowCardView();
}

// Without a board the guide's card step could not be carried out, so the guide is ended if it
// stands there.
void KZEquipGamblingController::onBoardRefused() {
  if (player()->getGuideStep() == kCardFlopGuideStep) {
    player()->setGuideNextId(kAllGuideEntries);
    KZGuideSystem::getInstance()->setGuide();
  }
  hideWait();
}

void KZEquipGamblingController::onSendInfomation(int index) {
  m_turning = index;
  gameproto::PBCardInfo request;
  // The view counts cards from 0 and the request from 1: card 0 is sent as 1.
  request.set_card_index(index + 1);
  sendRequest(Msg_Turn_Card_Req, request);
}

// The card may have been tapped on an earlier visit to the screen.
void KZEquipGamblingController::onCardTurned() {
  // Takes the index and clears it, so one tap serves one reply. If card 3 was tapped and the board
  // now has it face up, that card alone is shown turning; with no index, or a card still face
  // down, the whole board is redrawn.
  const std::optional<int> index = std::exchange(m_turning, std::nullopt);
  const bool isOurs = index && board().cards[*index] != _CARD_ATTRI_TYPE::FaceDown;
  isOurs ? m_view->showTurnCradSuccess(*index) : m_view->onShowCardView();
}

void KZEquipGamblingController::onButtonRestart() {
  playSound("music/audio/restart.mp3");
  onToSendNews(Msg_Turn_Card_Reset_Req);
}

void KZEquipGamblingController::onShowPrizeDetail() {
  // A piece built from the board's data just for display. The player does not own it yet, so the
  // detail gets hero id 0 and its buttons are disabled.
  KZEquip* prize = KZEquip::create(board().equip.config_id, board().equip);
  auto* detail = m_view->addChild(KZEquipDetailController::create(0, prize, getContentSize()));
  if (detail) detail->disableAllFuncBtn(true);
}

void KZEquipGamblingController::onButtonGetEquip() {
  if (!hasPrize(board())) return;
  // One free place is enough.
  if (player()->getEquipSlotSpace() < 1) return showTip("BagTips1");
  playSound("music/audio/getEquip.mp3");
  onToSendNews(Msg_Get_Turn_Card_Equip_Req);
}

void KZEquipGamblingController::onPrizeTaken() {
  // Stored before the reset is requested, since the reset's reply brings another board. The wait
  // view is not hidden here; onBoard does that when the new board arrives.
  player()->increaseEquip({board().equip}, true);
  m_view->showPrizeTaken();
  onToSendNews(Msg_Turn_Card_Reset_Req);
  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::CardFlop, 1);
}
