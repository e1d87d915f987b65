// The bags: selling equipment, taking prizes, using props and buying places.
#include <numeric>

#include "server/core/Feature.h"

namespace server {
namespace {

using namespace gameproto;

constexpr uint32_t kMostUses = 10;
constexpr int kEnlargement = 10;
constexpr int kEnlargementPrice = 100;  // diamonds
constexpr uint32_t kMostPlaces = 200;

// The price is worked out and paid before the removal, because `piece` refers to the role's own
// record.
void sellPiece(Role& role, uint32_t pieceId) {
  const gameobj::EquipInfo& piece = role.equip(pieceId);
  require(!piece.lock_status(), "the piece is locked");
  role.credit(ItemChildType::Coin, salePrice(piece));
  role.removeEquip(pieceId);
}

void sell(Call& call, const PBSellEquip& request) {
  require(request.equip_id() != 0 || !request.equip_ids().empty(), "nothing to sell");
  if (request.equip_id() != 0) sellPiece(call.role, request.equip_id());
  // One locked piece refuses the whole request, and the pieces sold before it are back in the bag,
  // since the transaction is dropped.
  for (const uint32_t pieceId : request.equip_ids()) sellPiece(call.role, pieceId);

  PBSellEquip reply = request;
  reply.set_remain_coin(call.role.player().coin());
  call.reply(ReplyCode::SellDone, reply);
}

// A prize whose bag is full stays in the pack.
void takePrize(Role& role, const gameobj::PrizeItem& prize, ReqGetOnePrize& reply) {
  if (prize.item_type() == s_ITEM_MAIN_TYPE::Equip) {
    // Room is asked for again at each prize, so a quick take fills the bag with the first ones and
    // leaves the rest.
    if (role.equipRoom() <= 0) return;
    // Replies with the id of the piece as it now lies in the bag, which the client needs to refer
    // to it later.
    reply.add_equip_id(role.addEquip(parseBody<gameobj::EquipInfo>(prize.item_data())).id());
  } else {
    if (role.propRoom() <= 0) return;
    const auto stack = parseBody<gameobj::PropInfo>(prize.item_data());
    role.addProps(stack.id(), stack.count());
  }
  // Reached only when the prize was handed over. takePrizes() removes exactly the prizes listed
  // here.
  reply.add_prize_ids(prize.id());
}

void takePrizes(Call& call, const ReqGetOnePrize& request) {
  auto& pack = *call.role.state.mutable_prizes();
  ReqGetOnePrize reply;
  // Positions count from 1, so a prize_index of 2 tries the second prize, while quick_get tries
  // them all.
  for (uint32_t number = 0; const gameobj::PrizeItem& prize : pack) {
    if (++number == request.prize_index() || request.quick_get())
      takePrize(call.role, prize, reply);
  }
  // Covers an empty pack, a position outside it and a full bag alike.
  require(!reply.prize_ids().empty(), "no prize can be taken");
  // Removal waits until the loop above is over, because erasing from the pack while walking it
  // would upset the iteration.
  for (const uint32_t prizeId : reply.prize_ids()) eraseBy(pack, &gameobj::PrizeItem::id, prizeId);
  call.reply(ReplyCode::PrizeTaken, reply);
}

// They come on top of the stock that grows back by itself, which starts full.
void addBombs(Role& role, int count) {
  // The role's level decides which kind of bomb is added to, so bombs gained at different levels
  // may go to different stocks.
  const auto& kind = need(tables().getNormalBombConfig(role.taskLevel()), "no free bomb");
  auto* stock = findBy(*role.state.mutable_bombs(), &gameobj::BombInfo::bomb_id, kind.id);
  // A first stock starts at the carry limit, and the bombs are added on top. With a limit of 5 and
  // 3 bombs, 8 remain, while max_count stays 5.
  if (!stock) {
    stock = role.state.add_bombs();
    stock->set_bomb_id(kind.id);
    stock->set_max_count(kind.carry_limit);
    stock->set_remain_count(kind.carry_limit);
  }
  stock->set_remain_count(stock->remain_count() + count);
}

// Rolls the drop anew for each box, so boxes opened together can differ, and grants all of it at
// once for a single reply.
Drops openBoxes(Call& call, uint32_t dropId, int count) {
  requireRoomFor(call.role, dropId);
  std::vector<Reward> rewards;
  for (int box = 0; box < count; ++box) {
    std::ranges::copy(rollDrop(dropId, call.random), std::back_inserter(rewards));
  }
  return grant(call.role, rewards);
}

// The client credits a currency prop by itself, so that is not among the items returned.
Drops applyProp(Call& call, const s_ITEM& prop, int count) {
  // The sum of the prop's numbers times the amount: {100, 50} used 3 times gives 450. Hero props
  // and boxes ignore it and read data[0] as the id of a drop.
  const int total = std::reduce(prop.data.begin(), prop.data.end()) * count;
  switch (prop.child_type) {
    case ItemChildType::CoinProp: call.role.credit(ItemChildType::Coin, total); return {};
    case ItemChildType::DiamondProp: call.role.credit(ItemChildType::Diamond, total); return {};
    case ItemChildType::SoulProp: call.role.credit(ItemChildType::Soul, total); return {};
    case ItemChildType::BombProp: addBombs(call.role, total); return {};
    case ItemChildType::HeroProp:
    case ItemChildType::Box: return openBoxes(call, prop.data[0], count);
    default: throw Refusal("it cannot be used");
  }
}

void useProp(Call& call, const ReqUseProp& request) {
  const s_ITEM& prop = need(tables().getItem(request.prop_id()), "no such item");
  // The upper bound also limits how many boxes one request can roll.
  require(request.use_count() >= 1 && request.use_count() <= kMostUses, "no such amount");
  ReqUseProp reply = request;
  *reply.mutable_items() = applyProp(call, prop, request.use_count());
  // Taken after the effect, which is harmless to the order of things: a Refusal in either step
  // leaves both undone.
  call.role.takeProps(prop.id, request.use_count());
  call.reply(ReplyCode::PropUsed, reply);
}

void expand(Call& call, const ReqExpandPackSlot& request) {
  // A single request adds exactly ten places, and 20 is refused. The price is therefore a fixed
  // sum with no multiplication.
  require(request.expand_count() == kEnlargement, "places come in tens");
  gameobj::PlayerInfo& player = call.role.player();
  const bool forEquipment = request.pack_type() == ReqExpandPackSlot::EQUIP_PACK;
  // This is the size after the purchase: a bag of 190 may grow to 200, but one of 200 would reach
  // 210 and is refused before anything is paid.
  const uint32_t limit = (forEquipment ? player.equip_limit() : player.prop_limit()) + kEnlargement;
  require(limit <= kMostPlaces, "the bag is as large as it gets");
  call.role.pay(ItemChildType::Diamond, kEnlargementPrice);
  // A pack type other than EQUIP_PACK enlarges the prop bag.
  forEquipment ? player.set_equip_limit(limit) : player.set_prop_limit(limit);
  call.reply(ReplyCode::PackExpanded);
}

// The constant exists so that addFeature() runs during static initialisation; its value is not
// read here.
const bool kAdded = addFeature({
    .requests = {{Msg_Equip_Sell_Out_Req, sell, ReplyCode::SellFailed},
                 {Msg_Get_One_Prize_Item_Req, takePrizes, ReplyCode::PrizeTakeFailed},
                 {Msg_Use_Prop_Req, useProp, ReplyCode::PropUseFailed},
                 {Msg_Expand_Pack_Req, expand, ReplyCode::PackExpandFailed}},
});

}  // namespace
}  // namespace server
