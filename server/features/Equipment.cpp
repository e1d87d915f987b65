// Locking a piece, raising its quality and strengthening, and passing the strengthening on.
#include "model/config/EquipRules.h"
#include "model/config/Unserialize.h"
#include "server/core/Feature.h"

namespace server {
namespace {

using Function = _S_FUNCTION_CONFIG;
using gameproto::PBEquipGrowup;

// The client files a changed piece under the hero that it named, so that must be the wearer.
gameobj::EquipInfo& pieceOf(Role& role, uint32_t heroId, uint32_t pieceId) {
  // A piece that nobody wears counts as worn by hero 0. If hero 12 wears it, a request that names
  // 0 is refused, and so is one that names 12 for a piece lying free.
  const gameobj::HeroInfo* wearer = role.wearerOf(pieceId);
  require((wearer ? wearer->config_id() : 0) == heroId, "the piece is elsewhere");
  return role.equip(pieceId);
}

// The request is copied, so its other fields return to the client unchanged. The piece is copied
// as it stands, so call this after the change.
PBEquipGrowup withPiece(PBEquipGrowup growth, const gameobj::EquipInfo& piece) {
  *growth.mutable_equip_info() = piece;
  return growth;
}

ItemChildType::Enum kindOf(const s_EQUIP_INFO& piece) {
  return need(tables().getItem(piece.config_id), "no such item").child_type;
}

// The wearer is not asked for here, unlike in the handlers that follow.
void lock(Call& call, const gameproto::PBLockEquip& request) {
  call.role.equip(request.equip_id()).set_lock_status(request.lock_state());
  call.reply(ReplyCode::LockDone, request);
}

void raiseQuality(Call& call, const PBEquipGrowup& request) {
  call.role.requireOpen(Function::EquipQuality);
  gameobj::EquipInfo& piece = pieceOf(call.role, request.hero_id(), request.equip_id());
  const auto next = static_cast<e_QUALITY_TYPE::Enum>(piece.quality() + 1);
  // The cost table sets the limit: there is no other test for the top quality, and a missing row
  // for this level and quality is the refusal. It has to come before anything is charged or
  // changed.
  const auto& cost =
      need(tables().getEquipUpgradeQuaExpend(piece.level(), next), "no higher quality");
  call.role.takeProps(cost.cost_prop);
  call.role.pay(ItemChildType::Coin, cost.cost_coin);
  setQuality(piece, next);
  call.role.countActivity(_ACTIVE_TASK_TYPE::EquipQuality);
  call.reply(ReplyCode::EquipQualityDone, withPiece(request, piece));
}

void strengthen(Call& call, const PBEquipGrowup& request) {
  call.role.requireOpen(Function::EquipStrength);
  gameobj::EquipInfo& piece = pieceOf(call.role, request.hero_id(), request.equip_id());
  // The piece's level chooses the list of steps, and its strength is the index of the next one.
  // With 10 steps, a strength of 3 uses steps[3] and becomes 4, while a strength of 10 is refused.
  const auto& steps = tables().getEquipStrengthConfig(piece.level());
  require(std::cmp_less(piece.strength(), steps.size()), "no further step");
  const s_EQUIP_STRENGTH_CONFIG& step = steps[piece.strength()];
  call.role.takeProps(step.cost_prop);
  // Diamonds buy a certain success; coins buy a chance of success_prob in 100. The props are used
  // up either way.
  if (request.super_strength()) {
    call.role.pay(ItemChildType::Diamond, step.cost_diamond);
  } else {
    call.role.pay(ItemChildType::Coin, step.cost_coin);
    // As any refusal, bad luck costs nothing.
    require(call.random.chance(step.success_prob, 100), "the attempt failed");
  }
  piece.set_strength(piece.strength() + 1);
  call.role.countActivity(_ACTIVE_TASK_TYPE::EquipStrength);
  call.reply(ReplyCode::EquipStarDone, withPiece(request, piece));
}

void inherit(Call& call, const gameproto::PBInheritData& request) {
  call.role.requireOpen(Function::EquipInherit);
  gameobj::EquipInfo& giver = pieceOf(call.role, request.hero_id(), request.old_equip_id());
  // Naming hero 0 means that the heir must not be worn by anyone, while the giver may be.
  gameobj::EquipInfo& heir = pieceOf(call.role, 0, request.new_equip_id());
  // These records are copies from before the change, so the checks and the terms see both pieces
  // as they were.
  const auto from = toRecord<s_EQUIP_INFO>(giver);
  const auto to = toRecord<s_EQUIP_INFO>(heir);
  require(from.strength >= tables().common.inherit.start_lv, "too little to pass on");
  require(kindOf(from) == kindOf(to) && canInherit(from, to), "it cannot inherit");

  const InheritTerms terms = inheritTerms(from, to);
  call.role.pay(terms.currency, terms.cost);
  // The giver drops to 0, and the heir's own strength is replaced by that of the terms, not added
  // to it.
  giver.set_strength(0);
  heir.set_strength(terms.strength);
  call.role.countActivity(_ACTIVE_TASK_TYPE::EquipInherit);
  call.reply(ReplyCode::InheritDone);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Equip_Lock_Req, lock, ReplyCode::LockFailed},
                 {Msg_Equip_Upgrade_Quality_Req, raiseQuality, ReplyCode::EquipQualityFailed},
                 {Msg_Equip_Upgrade_Star_Req, strengthen, ReplyCode::EquipStarFailed},
                 {Msg_Equip_Inherit_Req, inherit, ReplyCode::InheritFailed}},
});

}  // namespace
}  // namespace server
