// The card flop. A board's first card brings up a piece, and each later one improves it.
#include "model/config/EquipRules.h"
#include "server/core/Feature.h"

namespace server {
namespace {

using Card = _CARD_ATTRI_TYPE;
using gameproto::PBCardInfo;

constexpr int kCards = 9;
// Shown when a card was paid for but left the prize as it was.
constexpr int kBlank = Card::Last;

// The faces 1 to 5 show the quality that the prize now has. These add to its strengthening.
struct ForgeCard {
  int face;
  int steps;
  int weight;
};

// The weights add up to 100, so they read as percentages: one step in 80 of 100 draws, two in 17
// and three in 3.
constexpr std::array<ForgeCard, 3> kForgeCards{{{7, 1, 80}, {11, 2, 17}, {8, 3, 3}}};

// In percent, for a green prize; a better one has a share of it.
constexpr int kQualityChance = 40;

// Every handler gets the board through here, so this one check keeps the feature closed until it
// is unlocked.
PBCardInfo& boardOf(Role& role) {
  role.requireOpen(_S_FUNCTION_CONFIG::CardFlop);
  PBCardInfo& board = *role.state.mutable_cards();
  // Resize gives the value to added places only. A new or cleared board gets nine hidden cards,
  // and one in play keeps its turned faces.
  board.mutable_card()->Resize(kCards, Card::FaceDown);
  return board;
}

// Both return the face that tells what happened.
int dealPrize(Call& call, gameobj::EquipInfo& prize) {
  const auto& stage = need(tables().getLevelConfig(call.role.taskLevel()), "no such stage");
  prize = rollEquip(stage.equip_drop_level, call.random);
  return prize.quality();
}

int improvePrize(Random& random, gameobj::EquipInfo& prize) {
  const int quality = prize.quality();
  // The share is an integer division: quality 1 has a 40 percent chance, 2 has 20 and 3 has 13. At
  // Flash there is nothing higher, so the card goes straight to strengthening.
  if (quality < e_QUALITY_TYPE::Flash && random.chance(kQualityChance / quality, 100)) {
    setQuality(prize, quality + 1);
    return prize.quality();
  }
  const ForgeCard& card = random.pickWeighted(kForgeCards, &ForgeCard::weight);
  const size_t strength = prize.strength() + card.steps;
  // A step past the end of the level's table is not cut down to fit. With 10 rows, a prize at 9
  // that draws two steps stays at 9 and the card is blank.
  if (strength > tables().getEquipStrengthConfig(prize.level()).size()) return kBlank;
  prize.set_strength(strength);
  return card.face;
}

void showBoard(Call& call) { call.reply(ReplyCode::CardInfo, boardOf(call.role)); }

void turnCard(Call& call, const PBCardInfo& request) {
  PBCardInfo& board = boardOf(call.role);
  require(request.card_index() >= 1 && request.card_index() <= kCards, "no such card");
  const int index = request.card_index() - 1;
  require(board.card(index) == Card::FaceDown, "it has been turned");
  // With seven of the nine still hidden, 2 have been turned, and the next is charged as the third.
  const int turned = kCards - std::ranges::count(board.card(), Card::FaceDown);
  // The first card needs no prize, since it brings one up. After takePrize() the board has turned
  // cards but no prize, and stays blocked until it is reset.
  require(turned == 0 || board.has_equip(), "the prize has been taken");
  call.role.pay(ItemChildType::Coin, cardPrice(call.role.taskLevel(), turned + 1));

  // Must come after the has_equip() check, because mutable_equip() creates the field and would
  // make that check pass.
  gameobj::EquipInfo& prize = *board.mutable_equip();
  board.set_card(index, turned == 0 ? dealPrize(call, prize) : improvePrize(call.random, prize));

  PBCardInfo reply;
  reply.set_card_index(request.card_index());
  reply.set_card_attri(board.card(index));
  *reply.mutable_equip() = prize;
  call.reply(ReplyCode::CardTurned, reply);
}

// A prize that was not taken is lost with the old board. boardOf() then lays out nine hidden
// cards.
void resetBoard(Call& call) {
  call.role.state.clear_cards();
  call.reply(ReplyCode::CardsReset, boardOf(call.role));
}

void takePrize(Call& call) {
  PBCardInfo& board = boardOf(call.role);
  require(board.has_equip(), "there is no prize");
  require(call.role.equipRoom() > 0, "the equipment bag is full");
  PBCardInfo reply;
  *reply.mutable_equip() = call.role.addEquip(board.equip());
  // The turned cards stay as they are, which is how turnCard() can tell that the prize is gone.
  board.clear_equip();
  // The activity counts when a prize is taken, not for each card turned.
  call.role.countActivity(_ACTIVE_TASK_TYPE::CardFlop);
  call.reply(ReplyCode::CardEquipTaken, reply);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Get_Equip_Card_Info_Req, showBoard, ReplyCode::CardInfoFailed},
                 {Msg_Turn_Card_Req, turnCard, ReplyCode::CardTurnFailed},
                 {Msg_Turn_Card_Reset_Req, resetBoard, ReplyCode::CardResetFailed},
                 {Msg_Get_Turn_Card_Equip_Req, takePrize, ReplyCode::CardEquipFailed}},
});

}  // namespace
}  // namespace server
