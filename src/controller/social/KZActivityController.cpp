/*
 * Ties the daily tasks and the point boxes to the player's progress. A touch on a task claims it,
 * or leads to the place where it is done; a touch on a box claims or previews it. What was asked
 * for is remembered in a member until the reply credits it and adds it to the player's log, after
 * which refresh works everything out anew. The list of tasks in the configuration is itself sorted
 * for display, so an index is good only until the next refresh.
 */
#include "controller/social/KZActivityController.h"

#include "controller/hub/KZMainController.h"
#include "controller/mode/KZAdventureController.h"
#include "controller/shop/KZDrawController.h"
#include "controller/social/DailyRewards.h"
#include "protocol/GameProtocol.pb.h"
#include "view/social/KZActivityView.h"

namespace {

using gameproto::PBActiveTaskData;
using Task = _ACTIVE_TASK_TYPE;

// Where each kind of task is done.
const std::map<Task::Enum, Feature::Enum> kPlaces{
    {Task::CardFlop, Feature::CardFlop},   {Task::EquipStrength, Feature::Bag},
    {Task::EquipQuality, Feature::Bag},    {Task::EquipInherit, Feature::Bag},
    {Task::HeroStrength, Feature::Team},   {Task::HeroTalent, Feature::Team},
    {Task::SkillUpgrade, Feature::Team},   {Task::MineOrArena, Feature::Mine},
    {Task::Draw, Feature::Draw},           {Task::Arena, Feature::Arena},
    {Task::Adventure, Feature::Adventure},
};

// Those to claim come first, and those claimed last.
bool sortActivity(const EVERYDAYACTIVITY& a, const EVERYDAYACTIVITY& b) {
  // Tuples compare from left to right and false sorts before true. With task 1 taken, task 2
  // unfinished and task 3 ready, the order becomes 3, 2, 1; equal states fall back on the id.
  return std::tuple(a.taken, !a.ready, a.task_id) < std::tuple(b.taken, !b.ready, b.task_id);
}

}  // namespace

bool KZActivityController::init(Size size) {
  setName("ctr_activity_kz");
  setContentSize(size);
  m_view = addChild(makeAndInit<KZActivityView>(size, *this));
  if (!m_view) return false;

  listen("activity_get_info_success_event", [this] {
    if (refresh()) dispatchEvent("activity_is_new_reward_event");
  });
  listen("activity_get_reward_success_event", [this] { onTaskClaimed(); });
  listen("activity_get_accumulate_success_event",
         [this](const Event& event) { onBoxOpened(event); });
  for (const char* failure : {"activity_get_info_fail_event", "activity_get_reward_fail_event",
                              "activity_get_accumulate_fail_event"}) {
    listen(failure, refusal());
  }
  sendAndWait(Msg_Get_Active_Info_Req);
  return true;
}

bool KZActivityController::refresh() {
  hideWait();
  const bool claimable = player()->synPlayerActivityInfo();
  // Sorts after the player's progress has been synchronised and before the view is filled, so rows
  // and indices agree.
  std::ranges::sort(config()->activities, sortActivity);
  m_view->showTasks();
  m_view->refreshViewDisplay();
  return claimable;
}

void KZActivityController::onButtonGetReward(int index) {
  const EVERYDAYACTIVITY& task = config()->activities.at(index);
  if (task.taken) return;
  // An unfinished task turns the same button into a shortcut to its place.
  if (!task.ready) return goTo(task.task_type);
  // A copy, since a refresh may reorder the list before the reply arrives, and an index or
  // reference would then mean another task.
  m_taskAskedFor = task;
  PBActiveTaskData request;
  request.set_res_reward_task_id(task.task_id);
  sendAndWait(Msg_Receive_Active_Task_Reward_Req, request);
}

void KZActivityController::goTo(Task::Enum task) {
  const Feature::Enum* place = findRow(kPlaces, task);
  // A task without a listed place does nothing, and a closed gate leaves this screen open.
  if (!place || !passGate(*place)) return;
  if (*place == Feature::Draw) {
    getParent()->addChild(KZDrawController::create(getContentSize()));
  } else if (*place != Feature::Adventure) {
    visitFeature(*place);
  } else if (auto* adventure =
                 getParent()->addChild(KZAdventureController::create(getContentSize()))) {
    // Hands over the old value of the flag and sets it to true, so a flag that was false is passed
    // as false once and as true from then on.
    adventure->onRequsetCopyInfo(std::exchange(KZMainController::m_bHasGameCopy, true));
  }
  // Comes last, because the branches above still need the parent, and removal may destroy this
  // controller.
  removeFromParent();
}

void KZActivityController::onTaskClaimed() {
  const EVERYDAYACTIVITY& task = m_taskAskedFor;
  receivePropOrCurrency(task.reward_type, task.reward_id, task.reward_num);
  // Points and log are updated before announceProgress, so that its refresh already counts this
  // task.
  player()->m_activity.total_active_num += task.reward_active_num;
  player()->m_activity.task_log.push_back(task.task_id);
  announceProgress();
}

void KZActivityController::onImageViewGetReward(int index) {
  if (index >= std::ssize(config()->activityBoxes)) return;
  const ActivityBox& box = config()->activityBoxes[index];
  // A box that is out of reach or already taken shows its contents instead of sending a request.
  if (!box.reachable || box.taken) return previewDrop(box.drop_id);
  m_boxAskedFor = box.points;
  PBActiveTaskData request;
  request.set_res_active_reward_id(box.points);
  sendAndWait(Msg_Receive_Active_Cumulative_Reward_Req, request);
}

void KZActivityController::onBoxOpened(const Event& event) {
  receiveDrops(toRecords<_DROP_ITEM_INFO>(event.data<PBActiveTaskData>()->active_award()));
  player()->m_activity.receive_reward.push_back(m_boxAskedFor);
  announceProgress();
}

void KZActivityController::announceProgress() {
  // Sent when nothing is left to claim; the opposite event is sent after the first fetch.
  if (!refresh()) dispatchEvent("activity_no_new_reward_event");
  player()->getMainHasRedPoint();
}
