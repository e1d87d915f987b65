/*
 * Handles the replies between login and entering the game: the role data, the list of roles, the
 * creation of a role and early prize packs. handlerOf looks up the reaction to a reply code, and
 * onUpdate runs it. A role is set up by init on the shared KZPlayer, either from the login data or
 * from a newly created role. Prizes can arrive before that, so they are also kept in m_earlyPrizes
 * and handed over again by restorePrizes, which has to run after init and before the success
 * event.
 */
#include "model/reply/KZLoginModel.h"

#include <map>

#include "engine/scene/Events.h"
#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"
#include "model/reply/ReplyBody.h"
#include "protocol/GameProtocol.pb.h"
#include "protocol/ReplyCode.h"

namespace {

constexpr size_t kLongestRoleName = 31;
constexpr const char* kCreationFailedEvent = "create_player_failuer_event";

auto announce(const char* event) {
  // The lambda keeps the pointer and not a copy of the text, so the name must live as long as the
  // handler table; string literals do.
  return [event](KZLoginModel&, const NetData&) { engine::dispatchEvent(event); };
}

}  // namespace

const KZLoginModel::Handler* KZLoginModel::handlerOf(const NetData& reply) {
  // Built once, on the first call, and shared by all models. This is why the handlers take the
  // model as an argument instead of being bound to one.
  static const std::map<ReplyCode, Handler> handlers = {
      {ReplyCode::LoginData, &KZLoginModel::onRoleData},
      {ReplyCode::NoRoleYet, announce("create_player_event")},
      {ReplyCode::RoleList, &KZLoginModel::onRoleList},
      {ReplyCode::CreateRoleFailed, announce(kCreationFailedEvent)},
      {ReplyCode::RoleCreated, &KZLoginModel::onRoleCreated},
      {ReplyCode::RoleNameTaken, announce("role_name_exist_event")},
      {ReplyCode::AccountInUse, announce("account_has_used_event")},
      {ReplyCode::PrizePack, &KZLoginModel::onPrizePack},
      {ReplyCode::PrizePackMore, &KZLoginModel::onPrizePack},
  };
  // A code without a row gives null, which handles reports as false and onUpdate ignores.
  return findRow(handlers, static_cast<ReplyCode>(reply.m_code));
}

bool KZLoginModel::handles(const NetData& reply) { return handlerOf(reply) != nullptr; }

void KZLoginModel::onUpdate(const NetData* reply) {
  // A null reply is ignored as well, before its code would be read.
  if (const Handler* handler = reply ? handlerOf(*reply) : nullptr) (*handler)(*this, *reply);
}

void KZLoginModel::onRoleData(const NetData& reply) {
  const auto data = parseBody<gameproto::ResRoleLoginData>(reply);
  // An unreadable body leaves the player as it was and sends no event.
  if (!data) return;
  KZPlayer* player = KZPlayer::getInstance();
  player->init(
      toRecord<s_PLAYER_INFO>(data->player_info()), toRecords<s_EQUIP_INFO>(data->equip_info()),
      toRecords<_HERO_INFO>(data->hero_info()), toRecords<s_PROP_INFO>(data->prop_info()),
      toRecords<_TASK_INFO>(data->task_info()), toRecords<_LEVEL_INFO>(data->level_info()));
  player->m_onlineTime = data->online_time();
  // Comes before the event because the event has to be the last step, and its listeners should
  // find the prizes in place.
  restorePrizes();
  // Its listener removes this model, so nothing may follow.
  engine::dispatchEvent("player_login_success_event");
}

void KZLoginModel::onRoleList(const NetData& reply) {
  const auto list = parseBody<gameproto::PBGetPlayerList>(reply);
  if (!list) return;
  for (const auto& role : list->role_item()) {
    // The values follow the order of the fields. substr keeps the first 31 bytes of a name of 40
    // and returns a shorter one whole.
    roles.push_back({role.head_icon_id(), role.vip(), role.level(),
                     role.role_name().substr(0, kLongestRoleName), role.role_id()});
  }
  engine::dispatchEvent("get_player_list_info_sccuss_event");
}

void KZLoginModel::onRoleCreated(const NetData& reply) {
  const auto role = parseBody<gameproto::ResCreateRole>(reply);
  // Reported in the same way as a creation that the server refused, so whoever waits for the
  // answer gets one in both cases.
  if (!role) return engine::dispatchEvent(kCreationFailedEvent);
  // A new role comes with heroes and one task only, so this init takes no equipment, props or win
  // rates.
  KZPlayer::getInstance()->init(toRecord<s_PLAYER_INFO>(role->player_info()),
                                toRecords<_HERO_INFO>(role->hero_info()),
                                toRecord<_TASK_INFO>(role->task_info()));
  restorePrizes();
  engine::dispatchEvent("create_player_success_event");
}

void KZLoginModel::onPrizePack(const NetData& reply) {
  const auto pack = parseBody<gameproto::DrawPrizes>(reply);
  if (!pack) return;
  const auto prizes = toRecords<s_ITEM_DATA>(pack->item());
  // Appended, as the prizes may be spread over a PrizePack and a PrizePackMore reply.
  m_earlyPrizes.insert(m_earlyPrizes.end(), prizes.begin(), prizes.end());
  // The player gets the prizes at once too; the copy above is for handing them over again after
  // init.
  KZPlayer::getInstance()->addItemIntoLotteryPack(prizes, false);
}

void KZLoginModel::restorePrizes() {
  if (m_earlyPrizes.empty()) return;
  // exchange empties the list while handing it over, so a second call finds nothing and can't add
  // the same prizes twice.
  KZPlayer::getInstance()->addItemIntoLotteryPack(std::exchange(m_earlyPrizes, {}), false);
}
