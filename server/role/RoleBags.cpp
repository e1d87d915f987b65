// The role's currencies, props and equipment.
#include <limits>

#include "server/role/Role.h"

namespace server {
namespace {

using gameobj::PlayerInfo;

// The client holds amounts as signed 32-bit numbers.
constexpr int64_t kMaxBalance = std::numeric_limits<int32_t>::max();

// Ties a currency to its field in PlayerInfo, so that balance(), pay() and credit() need no case
// for each.
struct Purse {
  int currency;
  uint32_t (PlayerInfo::*get)() const;
  void (PlayerInfo::*set)(uint32_t);
};

// A currency missing here has a balance of 0, and credits to it are dropped. Experience is left
// out because credit() passes it on to the team.
constexpr std::array<Purse, 7> kPurses{{
    {ItemChildType::Coin, &PlayerInfo::coin, &PlayerInfo::set_coin},
    {ItemChildType::FriendPoint, &PlayerInfo::friend_dot, &PlayerInfo::set_friend_dot},
    {ItemChildType::Soul, &PlayerInfo::hun_dot, &PlayerInfo::set_hun_dot},
    {ItemChildType::Diamond, &PlayerInfo::diamond, &PlayerInfo::set_diamond},
    {ItemChildType::ExpeditionPoint, &PlayerInfo::expedition_dot, &PlayerInfo::set_expedition_dot},
    {ItemChildType::RankPoint, &PlayerInfo::rank_dot, &PlayerInfo::set_rank_dot},
    {ItemChildType::ArenaPoint, &PlayerInfo::pvp_dot, &PlayerInfo::set_pvp_dot},
}};

const Purse* purseOf(int currency) { return findBy(kPurses, &Purse::currency, currency); }

void setCount(gameobj::PropInfo& stack, int count) {
  // A pile size of 0 in the table would divide by zero below, so it counts as 1.
  const int pile = std::max(1, need(tables().getItem(stack.id()), "no such item").pile_number);
  stack.set_count(count);
  // Rounds up: 41 props in piles of 20 take (41 + 19) / 20 = 3 places.
  stack.set_slot_count((count + pile - 1) / pile);
}

}  // namespace

int64_t Role::balance(int currency) const {
  const Purse* purse = purseOf(currency);
  return purse ? (player().*purse->get)() : 0;
}

bool Role::canPay(int currency, int64_t amount) const {
  // A negative amount is refused, as paying it would raise the balance.
  return amount >= 0 && amount <= balance(currency);
}

void Role::pay(int currency, int64_t amount) {
  require(canPay(currency, amount), "cannot afford it");
  // Paying 0 of a currency without a purse passes the check above, and must stop here before the
  // null purse is used.
  if (amount == 0) return;
  (player().*purseOf(currency)->set)(balance(currency) - amount);
  if (currency == ItemChildType::Coin) state.set_coins_spent(state.coins_spent() + amount);
}

// Balances stop at kMaxBalance instead of wrapping round in the client's signed numbers.
void Role::credit(int currency, int64_t amount) {
  if (currency == ItemChildType::Exp) {
    const auto members = team();
    // The division rounds down: 100 experience over three heroes gives 33 each and the last point
    // is lost. With an empty team the loop does not run, so nothing is divided by 0.
    for (const auto* member : members)
      addHeroExp(member->config_id(), amount / std::ssize(members));
  } else if (const Purse* purse = purseOf(currency)) {
    (player().*purse->set)(std::min(balance(currency) + amount, kMaxBalance));
  }
}

int Role::propCount(uint32_t itemId) const {
  const auto* stack = findBy(state.props(), &gameobj::PropInfo::id, itemId);
  return stack ? stack->count() : 0;
}

const gameobj::PropInfo& Role::addProps(uint32_t itemId, int count) {
  require(count > 0, "no props to add");
  auto* stack = findBy(*state.mutable_props(), &gameobj::PropInfo::id, itemId);
  if (!stack) stack = state.add_props();
  // Set before setCount(), which finds the pile size by the stack's id.
  stack->set_id(itemId);
  setCount(*stack, stack->count() + count);
  return *stack;
}

void Role::takeProps(uint32_t itemId, int64_t count) {
  const int held = propCount(itemId);
  require(count >= 0 && count <= held, "too few props");
  // Leaves no stack of 0 behind. Taking 0 of a prop that is not held ends here too, so the lookup
  // below finds a stack.
  if (count == held) return eraseBy(*state.mutable_props(), &gameobj::PropInfo::id, itemId);
  setCount(*findBy(*state.mutable_props(), &gameobj::PropInfo::id, itemId), held - count);
}

void Role::takeProps(const ItemCosts& costs) {
  for (const auto& [itemId, count] : costs) takeProps(itemId, count);
}

// Goes below 0 when the bag overflows, since addProps() does not check for room.
int Role::propRoom() const {
  int room = player().prop_limit();
  for (const gameobj::PropInfo& stack : state.props()) room -= stack.slot_count();
  return room;
}

gameobj::EquipInfo& Role::equip(uint32_t pieceId) {
  return need(findBy(*state.mutable_equipment(), &gameobj::EquipInfo::id, pieceId),
              "no such piece");
}

gameobj::EquipInfo& Role::addEquip(gameobj::EquipInfo piece) {
  piece.set_id(newId());
  return *state.add_equipment() = std::move(piece);
}

void Role::removeEquip(uint32_t pieceId) {
  // equip() refuses an unknown piece first. A worn one must stay, or its hero's slot would name a
  // piece that is gone.
  require(!wearerOf(equip(pieceId).id()), "the piece is worn");
  eraseBy(*state.mutable_equipment(), &gameobj::EquipInfo::id, pieceId);
}

const gameobj::HeroInfo* Role::wearerOf(uint32_t pieceId) const {
  for (const gameobj::HeroInfo& owned : state.heroes()) {
    // Empty slots hold 0, so without the first test an id of 0 would match a hero with a free
    // slot.
    if (pieceId != 0 && contains(owned.equip_slot(), pieceId)) return &owned;
  }
  return nullptr;
}

int Role::equipRoom() const {
  int room = player().equip_limit();
  // Takes off 1 for a piece nobody wears and 0 for a worn one: a limit of 50 with 12 pieces, 3 of
  // them worn, leaves 41.
  for (const gameobj::EquipInfo& piece : state.equipment()) room -= !wearerOf(piece.id());
  return room;
}

}  // namespace server
