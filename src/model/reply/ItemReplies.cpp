// Replies about heroes, equipment, the card flop, the bags and the draw.
#include "engine/core/Log.h"
#include "model/config/EquipRules.h"
#include "model/player/CardBoard.h"
#include "model/reply/ReplyTable.h"
#include "protocol/GameProtocol.pb.h"

namespace replies {
namespace {

using namespace gameproto;

// Shared by onDraw and the DrawFailed row, so that an unreadable prize list and a refused draw
// reach the same listeners.
constexpr const char* kDrawFailed = "draw_fialure_msg";

// The id goes out as text, because the user data of this event is a std::string.
std::string heroIdText(const PBHeroGrowup& growth) { return std::to_string(growth.hero_id()); }

// Filled by position, with the number of props before the prop id.
HeroLevelUp toLevelUp(const PBHeroGrowup& growth) {
  return {growth.hero_id(), growth.prop_num(), growth.prop_id()};
}

// Updates the player and also returns the id, which becomes the user data of the event.
unsigned toggleQteSkill(const ResEquipQTESkill& skill) {
  player().updateQteSkill(skill.skill_id());
  return skill.skill_id();
}

// Passes on the lock state that the server sent rather than flipping the local one, so a repeated
// reply gives the same state.
void lockPiece(const PBLockEquip& lock) {
  player().updateEquipLockState(lock.equip_id(), lock.lock_state());
}

// Settles a sale: takes over the server's balance, removes the pieces and returns the coins gained
// for the event.
int sellPieces(const PBSellEquip& sale) {
  std::vector<unsigned> sold;
  // A single sale uses equip_id and a bulk sale uses equip_ids. Both are gathered into one list,
  // and an equip_id of 0 means that there is no single piece.
  if (sale.equip_id() != 0) sold.push_back(sale.equip_id());
  sold.insert(sold.end(), sale.equip_ids().begin(), sale.equip_ids().end());
  // The reply has the new balance, so the gain is the difference from the old one: 620 after 500
  // gives 120. It has to be worked out before the next line hands over the new balance.
  const int gained = sale.remain_coin() - player().getCoinNum(ItemChildType::Coin);
  player().updateExistingCoinNum(ItemChildType::Coin, sale.remain_coin());
  player().deleteEquip(sold);
  return gained;
}

// Gives the new piece to the player as a list of one, and returns just its id for the event.
unsigned takeMadePiece(const gameobj::EquipInfo& piece) {
  player().increaseEquip({toRecord<s_EQUIP_INFO>(piece)}, true);
  return piece.id();
}

// Only converts the piece for the event; nothing in the player's state changes here.
s_EQUIP_INFO grownPiece(const PBEquipGrowup& growth) {
  return toRecord<s_EQUIP_INFO>(growth.equip_info());
}

void takeBoard(const PBCardInfo& board) {
  player().setCardInfoView(toRecord<_EQUIP_CARD_INFO>(board));
}

// The player gets the board first and its cards are covered afterwards. In the other order, the
// fill would work on the old board, and the new one would show the faces from the message.
void resetBoard(const PBCardInfo& board) {
  takeBoard(board);
  player().getCardInfoView()->cards.fill(_CARD_ATTRI_TYPE::FaceDown);
}

// A message without a piece leaves the prize on the board as it is. Used both for a turned card
// and for the reply that hands out the prize.
void takeCardPrize(const PBCardInfo& board) {
  if (board.has_equip()) player().getCardInfoView()->equip.Unserialize(&board.equip());
}

// Applies one turned card: first a prize that may come along, then the face of the card, and last
// the price. The order matters, because the price is worked out from the board as it stands after
// the turn.
void turnCard(const PBCardInfo& turn) {
  takeCardPrize(turn);
  auto& cards = player().getCardInfoView()->cards;
  engine::logDebug("index: {}", turn.card_index());
  // The server counts cards from 1, so 0 means no card. Such an index, or one past the end, leaves
  // the cards alone and costs nothing, but a prize in the message has already been taken.
  if (turn.card_index() < 1 || turn.card_index() > cards.size()) return;
  // A reference into the player's own board, so the assignment below changes that board and
  // turnedCount sees it. Index 1 is cards[0].
  _CARD_ATTRI_TYPE::Enum& card = cards[turn.card_index() - 1];
  if (turn.has_card_attri()) card = static_cast<_CARD_ATTRI_TYPE::Enum>(turn.card_attri());
  engine::logDebug("card: {}", static_cast<int>(card));

  // Paid here, as the screen may have been closed since the card was tapped.
  const int price = cardPrice(player().getMaxTaskLevel(), turnedCount(*player().getCardInfoView()));
  // The price is passed as a negative change of the coins, whereas sellPieces passes the new
  // balance.
  player().updateExistingMoneyNum(ItemChildType::Coin, -price);
}

// Handles its reply without the apply helper, as it sends a notification that carries a counted
// holder instead of an event.
void onDraw(KZMainModel& model, const NetData& reply) {
  const auto draw = parseBody<DrawPrizes>(reply);
  // A body that can't be parsed ends here, before the draw count or the prize pack changes.
  if (!draw) return engine::postNotification(kDrawFailed, model);
  auto* prizes = engine::make<AddtionData<s_ITEM_DATA>>();
  prizes->m_values = toRecords<s_ITEM_DATA>(draw->item());
  // getGoldDrawTime gives a reference, so this writes the server's count straight into the player.
  player().getGoldDrawTime() = draw->coin_draw_count();
  engine::logDebug("DRAW_SUCCESS - From Server Data Size: {}", prizes->m_values.size());
  // The prizes go into the pack before the notification, so a listener already finds them there.
  player().addItemIntoLotteryPack(prizes->m_values, false);
  engine::postNotification("draw_success_msg", *prizes);
}

// Serves both PrizePack and PrizePackMore. KZLoginModel has its own handler for the same two
// codes.
void fillPrizePack(const DrawPrizes& pack) {
  player().addItemIntoLotteryPack(toRecords<s_ITEM_DATA>(pack.item()), false);
}

// Prize ids and equipment ids are separate lists; each is copied out of the message into a
// container for the player.
void takePrizes(const ReqGetOnePrize& taken) {
  player().updateGetAllDrawData({taken.prize_ids().begin(), taken.prize_ids().end()},
                                {taken.equip_id().begin(), taken.equip_id().end()});
}

// Fills the player's exchange record in place. The exchanged hero comes with another reply.
void takeOffers(const PBExchangeHeroData& exchange) {
  player().m_exchange.Unserialize(&exchange.exchange_info());
}

// Only converts the hero for the event; it is not added to the player here.
_HERO_INFO exchangedHero(const PBExchangeHeroData& exchange) {
  return toRecord<_HERO_INFO>(exchange.hero_info());
}

}  // namespace

// Ties each reply code to its reaction. The function given to apply returns the user data of the
// event, and the note beside a row names its type, so the function, the note and the listeners
// have to change together.
Table itemReplies() {
  using enum ReplyCode;
  // Events are found by their text, so a listener has to use exactly the spelling given here, down
  // to the capital in "equip_gambling_touch_Fail_event".
  return {
      {TeamUpdated, relay<UpdateTeam>("update_team_suc_event")},
      {TeamUpdateFailed, announce("update_team_fail_event")},
      {HeroStarDone, apply(heroIdText, "hero_strength_success_event")},  // std::string
      {HeroStarFailed, announce("hero_strength_fail_event")},
      {HeroLevelDone, apply(toLevelUp, "hero_upgrade_level_success_event")},  // HeroLevelUp
      {HeroLevelFailed, announce("hero_upgrade_level_fail_event")},
      {DressDone, relay<PBDressEquip>("hero_dress_equip_success_event")},
      {DressFailed, announce("hero_dress_equip_fail_event")},
      {QteSkillDone, apply(toggleQteSkill, "equip_qte_skill_success_event")},  // unsigned: its id
      {QteSkillFailed, announce("equip_qte_skill_fail_event")},
      {TalentDone, relay<PBHeroTalent>("hero_activation_talent_success_event")},
      {TalentFailed, announce("hero_activation_talent_fail_event")},
      {SkillUpgraded, announce("hero_skill_up_success_event")},
      {SkillUpgradeFailed, announce("hero_skill_up_fail_event")},

      {LockDone, apply(lockPiece, "equip_lock_success_event")},
      {LockFailed, announce("equip_lock_fail_event")},
      {SellDone, apply(sellPieces, "equip_sell_out_success_event")},  // int: the coins gained
      {SellFailed, announce("equip_sell_out_fail_event")},
      {EquipMade, apply(takeMadePiece, "make_equip_success_event")},  // unsigned: its id
      {EquipMakeFailed, announce("make_equip_fail_event")},
      {EquipQualityDone, apply(grownPiece, "equip_upgrade_quality_success_event")},  // s_EQUIP_INFO
      {EquipQualityFailed, announce("equip_upgrade_quality_fail_event")},
      {EquipStarDone, relay<PBEquipGrowup>("equip_strength_success_event")},
      {EquipStarFailed, announce("equip_strength_fail_event")},
      {InheritDone, announce("inherit_equip_success_event")},
      {InheritFailed, announce("inherit_equip_fail_event")},

      {CardInfo, apply(takeBoard, "equip_gambling_touch_success_event")},
      {CardInfoFailed, announce("equip_gambling_touch_Fail_event")},
      {CardTurned, apply(turnCard, "card_gambling_touch_success_event")},
      {CardTurnFailed, announce("card_gambling_touch_Fail_event")},
      {CardsReset, apply(resetBoard, "card_gambling_reset_success_event")},
      {CardResetFailed, announce("card_gambling_reset_Fail_event")},
      {CardEquipTaken, apply(takeCardPrize, "card_get_equip_success_event")},
      {CardEquipFailed, announce("card_get_equip_fail_event")},

      {PrizePack, handle(fillPrizePack)},
      {PrizePackMore, handle(fillPrizePack)},
      {PrizeTaken, apply(takePrizes, kPrizePackEvent)},
      {PrizeTakeFailed, announce("get_one_prize_fail_event")},
      {PropUsed, relay<ReqUseProp>("use_prop_success_event")},
      {PropUseFailed, announce("use_prop_fail_event")},
      {PackExpanded, announce("expand_pack_success_event")},
      {PackExpandFailed, announce("expand_pack_fail_event")},

      // Notification "draw_success_msg", with an AddtionData<s_ITEM_DATA> of the prizes.
      {DrawDone, onDraw},
      {DrawFailed, notify(kDrawFailed)},
      {ExchangeInfo, apply(takeOffers, "draw_synchronization_info_success_event")},
      {ExchangeInfoFailed, announce("draw_synchronization_info_fail_event")},
      {ExchangeDone, apply(exchangedHero, "draw_exchange_success_event")},  // _HERO_INFO
      {ExchangeFailed, announce("draw_exchange_fail_event")},
  };
}

}  // namespace replies
