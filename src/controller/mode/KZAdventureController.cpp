/*
 * Runs the adventure screen as the delegate of its list, its cards and the map of one kind. A
 * touch on a card passes through choose(), which fixes m_type, and the later purchase and fight
 * requests and their replies work on that kind. Replies first update the player's counters and
 * then reload the list, because the cards show values computed from them. The server's answer
 * decides a purchase or a fight; nothing is booked when the request is sent.
 */
#include "controller/mode/KZAdventureController.h"

#include "controller/battle/KZQTEFightController.h"
#include "model/reply/KZMainModel.h"
#include "protocol/GameProtocol.pb.h"
#include "view/mode/KZAdventureView.h"
#include "view/widget/KZAwardShowView.h"
#include "view/widget/KZConfirmationBoxView.h"

using gameproto::PBCopyAward;

namespace {

// The step of the guide that only presents the list.
constexpr int kPresentingGuideStep = 66015;

}  // namespace

bool KZAdventureController::init(Size size) {
  setName("ctr_adventure_kz");
  setContentSize(size);
  // Read once, so choose() judges by the level the player had when this screen was made.
  m_maxTaskLevel = player()->getMaxTaskLevel();
  KZAdventureView* view = addChild(KZAdventureView::create(size));
  if (!view) return false;
  onCreateTableView(view->getListPanel());
  listenToReplies();
  return true;
}

void KZAdventureController::onCreateTableView(Node* panel) {
  m_list = make<KZAdventureList>(panel->getContentSize());
  m_list->setAdvViewDelegate(this);
  panel->addChild(m_list);
}

void KZAdventureController::listenToReplies() {
  listen("gamecopy_getinfo_success_event", [this] { on_GET_COPYINFO_SUC_EVENT(); });
  listen("gamecopy_getinfo_fail_event", refusal("copygetFail"));
  listen("gamecopy_fight_award_suc_event",
         [this](const Event& event) { on_GET_COPYINFO_AWARD_SUC(*event.data<PBCopyAward>()); });
  listen("gamecopy_fight_award_fail_event", refusal("error_Again"));
  listen("gamecopy_buy_suc_event", [this] { on_BUY_COPY_SUC(); });
  listen("gamecopy_buy_fail_event", refusal("shopTipsError2"));
}

void KZAdventureController::onRequsetCopyInfo(bool isSync) {
  gameproto::PBGetCopyInfo request;
  request.set_is_sync(isSync);
  sendAndWait(MSg_Get_Copy_Info_Req, request);
}

void KZAdventureController::on_GET_COPYINFO_SUC_EVENT() {
  m_list->reloadData();
  hideWait();
}

int KZAdventureController::getAdventureItemSize() {
  return static_cast<int>(config()->getAdventureConfig().size());
}

KZAdventureNodeView* KZAdventureController::getAdventureItem(int index, Size size) {
  // An index past the end gives no card, which also keeps the lookup of the configuration below
  // within its range.
  auto* card = index < getAdventureItemSize() ? makeAndInit<KZAdventureNodeView>(size) : nullptr;
  if (!card) return nullptr;
  card->setAdvNodeDelegate(this);
  card->addListenerUI();

  const _s_ADVENTURE_CONFIG& kind = config()->getAdventureConfig()[index];
  const auto* limits = config()->getAdvCopyConfig(kind.copy_type);
  const auto [red, green, blue, alpha] = kind.lave_color;
  card->setImage(kind.theme_image);
  card->setProduct(kind.product);
  card->setSpecialVal(kind.special);
  card->setCopyType(kind.copy_type);
  // A kind without configured limits counts as having 0 challenges of its own.
  card->setLaveVal(remainingChallenges(kind.copy_type, limits ? limits->challenge_count : 0),
                   Color4B(red, green, blue, alpha));
  card->setImageName(fmt::format("adventureClassItem{}", index));
  return card;
}

bool KZAdventureController::choose(_COPY_TYPE::Enum type) {
  if (player()->getGuideStep() == kPresentingGuideStep) return false;
  // Starts as level 0 with an empty text, and level 0 closes nothing. With an opening level of 15,
  // a player at 12 gets the text and one at 15 gets in.
  std::tuple<unsigned, std::string> opening;
  config()->getAdventureOpenLevel(type, opening);
  const auto& [openLevel, closedText] = opening;
  if (m_maxTaskLevel < openLevel) {
    showTipText(closedText);
    return false;
  }
  m_type = type;
  return true;
}

void KZAdventureController::onAdvChallengeTouch(_COPY_TYPE::Enum type) {
  if (!choose(type)) return;
  m_map = addChild(KZAdventureCopyView::create(getContentSize(), type));
  if (!m_map) return;
  m_map->setCopyDelegate(this);
  m_map->addListenerUI();
}

// Needs an open map. m_map is cleared before the node goes, so that a fight reply arriving later
// finds null and leaves the map alone.
void KZAdventureController::onReturnTouch() { std::exchange(m_map, nullptr)->removeFromParent(); }

void KZAdventureController::onAdvLaveAddTouch(_COPY_TYPE::Enum type) {
  const auto* limits = config()->getAdvCopyConfig(type);
  // choose() also sets m_type, on which the purchase and its reply depend, so it has to run before
  // the offer.
  if (!choose(type) || !limits) return;
  if (!canAfford(ItemChildType::Diamond, limits->buy_price)) return showTip("lackMoney");
  // With three purchases allowed, a count of 2 still passes and a count of 3 is refused.
  if (player()->getCopyBuyCount(type) >= limits->buy_count) return showTip("buyValNull");
  offerChallenge(limits->buy_price);
}

// The map can only have been opened through choose(), so m_type is already its kind. A missing
// limit, too few diamonds and used-up purchases all get the same tip.
void KZAdventureController::onChallengesSpent() {
  const auto* limits = config()->getAdvCopyConfig(m_type);
  const bool canBuy = limits && canAfford(ItemChildType::Diamond, limits->buy_price) &&
                      player()->getCopyBuyCount(m_type) < limits->buy_count;
  if (!canBuy) return showTip("challengeShort");
  offerChallenge(limits->buy_price);
}

// The price only fills the question. The diamonds are taken in on_BUY_COPY_SUC(), after the server
// has agreed.
void KZAdventureController::offerChallenge(int price) {
  confirm(this, language("shopTitleTxt"), language("shopTipExpend1", price), [this] {
    PBCopyAward request;
    request.set_copy_type(m_type);
    sendAndWait(Msg_Buy_Adventure_Challenge_Count, request);
  });
}

void KZAdventureController::on_BUY_COPY_SUC() {
  // `false` books a purchase; on_GET_COPYINFO_AWARD_SUC() makes the same call with `true` for a
  // fight.
  player()->updateCopyData(m_type, false, 1, 0);
  if (const auto* limits = config()->getAdvCopyConfig(m_type)) {
    pay(ItemChildType::Diamond, limits->buy_price);
  }
  m_list->reloadData();
  hideWait();
}

void KZAdventureController::onRequestFightInfo(unsigned copyId) {
  // Kept for the reply, which needs the stage for its background and name even when the fight was
  // lost.
  m_foughtCopyId = copyId;
  PBCopyAward request;
  request.set_copy_id(copyId);
  request.set_copy_type(m_type);
  sendAndWait(Msg_Copy_Fight_Award_Req, request);
}

void KZAdventureController::on_GET_COPYINFO_AWARD_SUC(const PBCopyAward& reply) {
  _HOOK_FIGHT_LOG log;
  KZMainModel::getTypeFightLog(reply.fight_log(), log);
  const bool won = log.fight_result == 1;
  AwardList awards;
  if (won) player()->addDropInfo(toRecords<_DROP_ITEM_INFO>(reply.award()), awards);
  // A lost fight still counts as one, but passes 0 instead of the stage, and its award list stays
  // empty.
  player()->updateCopyData(m_type, true, 1, won ? reply.copy_id() : 0);
  if (m_map) {
    // Comes after updateCopyData(), so that getCopyMax() already reflects a stage just won.
    m_map->setPassId(player()->getCopyMax(m_type));
    m_map->onLoadMonsterSpine();
  }
  m_list->reloadData();

  // Everything is booked by now, so the fight shown here changes no counter. The callback copies
  // `awards`, a local list that would be gone if it were called after this handler.
  KZQTEFightController::start(
      _KZ_QTE_FIGHT_TYPE::Adventure, log, [awards] { KZAwardShowView::create(awards); },
      config()->getAdventureCopyFightBg(m_type, m_foughtCopyId),
      config()->getAdventureCopyName(m_type, m_foughtCopyId));
  hideWait();
  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::Adventure, 1);
}
