// Replies about the session, the idle fight and the story tasks.
#include "model/config/ConfigData.h"
#include "model/reply/ReplyTable.h"
#include "protocol/GameProtocol.pb.h"

namespace replies {
namespace {

// Takes the model itself, which handle would not pass on, because the notification carries it. The
// player's data is refreshed in one call before the notification, so its listeners do not see a
// half-updated role. An unreadable body changes nothing and posts nothing.
void onRelogin(KZMainModel& model, const NetData& reply) {
  const auto data = parseBody<gameproto::ResRoleLoginData>(reply);
  if (!data) return;
  player().refurbishLoginData(
      toRecord<s_PLAYER_INFO>(data->player_info()), toRecords<s_EQUIP_INFO>(data->equip_info()),
      toRecords<_HERO_INFO>(data->hero_info()), toRecords<s_PROP_INFO>(data->prop_info()),
      toRecords<_TASK_INFO>(data->task_info()));
  engine::postNotification("player_login_success_event", model);
}

void onNotice(KZMainModel&, const NetData& reply) {
  // The body is plain text here, not a protocol message, and goes out as it came.
  engine::dispatchEvent("system_notice_event", reply.m_data);
}

void onChat(const gameproto::ResChat& line) {
  // The player's own lines are recognised by role name and raise no notification. The text is not
  // stored or passed on, so listeners learn only that someone wrote.
  if (line.name() != player().getPlayerInfo()->role_name) engine::postNotification("recv_chat");
}

// The award is booked before the notification, so a listener should show it and not add it again.
// The holder gets its own copy, since the message belongs to the caller.
void onOfflineAward(const gameobj::OfflineAward& award) {
  player().updateExistingMoneyNum(ItemChildType::Coin, award.coin());
  player().increaseEquip(toRecords<s_EQUIP_INFO>(award.equip()), true);
  player().onUpdateHeroLVExp(award.exp());
  auto* holder = engine::make<AddtionData<gameobj::OfflineAward>>();
  holder->m_value = award;
  engine::postNotification("outline_fighting_reward_msg", *holder);
}

void onHookFight(KZMainModel& model, const NetData& reply) {
  const auto log = parseBody<gameproto::PBFightLog>(reply);
  if (!log) return;
  // The record is overwritten in place and the event carries no user data, so listeners must read
  // the fight from the model before the next one arrives.
  KZMainModel::getTypeFightLog(*log, model.hook_fight_log);
  // The win probability goes to the player separately because the fight record has no place for
  // it.
  player().updateLevelFightInfo(log->win_prob());
  engine::dispatchEvent("hook_fight_success_msg");
}

void moveToStage(const gameproto::PBUpdateLevel& stage) {
  player().getPlayerInfo()->hook_level_id = stage.level_id();
}

// The server has taken the currency that such a task asked for.
void payForTask(unsigned taskId) {
  const s_TASK_CONFIG* row = findRow(ConfigData::getInstance()->tasks, taskId);
  // Tasks that are not in the config, or whose first target is not a currency, cost nothing.
  if (!row || row->target.empty() || row->target.front().tag_type != TaskTarget::Currency) return;
  std::vector<_TASK_INFO> tasks;
  // The config row gives the kind of target; the currency and the amount come from the first
  // target of the first task held of that type.
  player().getTaskInfo(row->type, tasks);
  if (tasks.empty() || tasks.front().targets.empty()) return;
  const _TASK_INFO::_TARGET_INFO& target = tasks.front().targets.front();
  // The clamp keeps a negative amount from turning the payment into a gain: 30 changes the
  // currency by -30, while -5 changes it by 0.
  player().updateExistingMoneyNum(static_cast<KZPlayer::Currency>(target.item_id),
                                  -std::max(target.tag_data, 0));
}

AwardList finishTask(const gameproto::ResFinishTask& result) {
  // The payment must come before the deletion, because it reads its amount from the player's task
  // list.
  payForTask(result.finish_task_id());
  player().deleteTaskData(result.finish_task_id());
  gameobj::TaskInfo next;
  // The next task is nested as serialized bytes and needs its own parse. If it is absent or
  // unreadable, no task is added, but the prizes below still are.
  if (result.has_new_task() && next.ParseFromString(result.new_task())) {
    player().addTaskData(_TASK_TYPE::Story, {toRecord<_TASK_INFO>(next)});
  }
  // Filled by addDropInfo and returned, so that apply hands it to the listeners as the event's
  // user data.
  AwardList awards;
  player().addDropInfo(toRecords<_DROP_ITEM_INFO>(result.prizes()), awards);
  return awards;
}

}  // namespace

// toFightLog stands in the table directly: its parameter tells apply which message to parse, and
// its result is the user data.
Table storyReplies() {
  using enum ReplyCode;
  return {
      // Notification "player_login_success_event", with the KZMainModel.
      {LoginData, onRelogin},
      {ForcedOffline, announce("froced_offline_event")},
      // "system_notice_event", with a std::string.
      {SystemNotice, onNotice},
      // Notification "recv_chat", for the lines of others.
      {Chat, handle(onChat)},
      // Notification "outline_fighting_reward_msg", with an AddtionData<gameobj::OfflineAward>.
      {OfflineAward, handle(onOfflineAward)},

      // "hook_fight_success_msg"; the fight is in the model's hook_fight_log.
      {HookFight, onHookFight},
      {HookFightFailed, announce("hook_fight_fail_msg")},
      {RandomEventFound, notify("random_event_msg")},
      {HookLevelUpdated, apply(moveToStage, "update_hook_level_success_event")},
      {HookLevelFailed, announce("update_hook_level_fail_event")},

      {TaskFinished, apply(finishTask, "task_finish_success_event")},  // AwardList
      {TaskFinishFailed, announce("task_finish_fail_event")},
      {TaskBossFight, apply(toFightLog, "challenge_task_boss_suc_event")},  // _HOOK_FIGHT_LOG
      {TaskBossFailed, announce("challenge_task_boss_fail_event")},
  };
}

}  // namespace replies
