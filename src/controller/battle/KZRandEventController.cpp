/*
 * Runs the random event machine: a paid draw, the turning roller, and the box or monster that it
 * stops on. The server picks the event; its id is stored in m_event before the roller stops, and
 * onRandEventActStop then opens what belongs to it. A second request carries the event out, and
 * its reply holds the chest or the fight log. m_event and m_ready together decide whether that
 * request may go out.
 */
#include "controller/battle/KZRandEventController.h"

#include "controller/battle/KZQTEFightController.h"
#include "model/reply/KZMainModel.h"
#include "net/KZSocketClient.h"
#include "view/battle/KZFightEndView.h"
#include "view/widget/KZAwardShowView.h"

namespace {

using gameproto::PBRandomEventData;

// The roller turns while the draw is out, with no wait view over it; it gives up on the server as
// a wait view does, and the connection then counts as lost.
constexpr const char* kDrawPatience = "draw_patience";
constexpr Vec2 kBossPanelPlace{0, 215};

// Adds the chest to the player and also returns the list to show. It credits on each call, so a
// reply should pass through it once.
AwardList creditChest(const PBRandomEventData& reply) {
  AwardList awards;
  player()->addDropInfo(toRecords<_DROP_ITEM_INFO>(reply.chest_award()), awards);
  return awards;
}

}  // namespace

bool KZRandEventController::init() {
  setName("ctr_rand_event_kz");
  setContentSize(visibleSize());
  m_view = addChild(KZRandEventView::create(visibleSize()));
  if (!m_view) return false;
  m_view->setdelegate(this);
  m_view->addListenerUI();
  m_view->setRandStartValTxt(player()->getRandEventVal());
  fillRoller();

  listen("randevent_get_suc_event",
         [this](const Event& event) { onDrawn(*event.data<unsigned>()); });
  listen("randevent_get_fail_event", [this] { onDrawFailed(); });
  listen("randevent_do_suc_event",
         [this](const Event& event) { onDone(*event.data<PBRandomEventData>()); });
  listen("randevent_do_fail_event", [this] {
    // onDoEventTouch cleared the flag when it sent the request. Without setting it again, the
    // player could not retry.
    m_ready = true;
    showTip("error_Again");
    hideWait();
  });
  return true;
}

// With fewer fillers than places, some show twice.
void KZRandEventController::fillRoller() {
  std::vector<std::string> names;
  config()->getRandEventNone(names);
  const auto count = static_cast<int>(names.size());
  // Also guards the remainder below, which cannot be taken with a count of 0.
  if (count == 0) return;
  for (int i = 0; i < std::min(count, KZRandEventView::kNames); ++i) {
    std::swap(names[i], names[KZCommon::getRandomNum(count)]);
  }
  // With three names, places 0 to 4 show names 0, 1, 2, 0, 1.
  for (int i = 0; i < KZRandEventView::kNames; ++i) m_view->setRandName(i, names[i % count]);
}

void KZRandEventController::onButtonRandStart() {
  if (player()->getRandEventVal() < 1) return showTip("randValNull");
  // Forgets the last draw, so that neither onDoEventTouch nor a stopping roller can act on an old
  // event.
  m_event = nullptr;
  player()->setRandomEventVal(-1);
  m_view->setRandStartValTxt(player()->getRandEventVal());
  m_view->onStartRandAnimate();
  sendRequest(Msg_Get_Random_Event_Req);
  scheduleOnce(kDrawPatience, KZCommon::kWaitPatience, [] {
    logWarning("no draw in {} s: the connection counts as lost", KZCommon::kWaitPatience);
    KZSocketClient::getInstance()->abandon();
  });
  dispatchEvent("randevent_val_syc_event");
}

void KZRandEventController::onDrawn(unsigned eventId) {
  // The answer is here, so the timer must go; left running, it would abandon a working connection.
  unschedule(kDrawPatience);
  // An event that the table does not know comes to rest on the name in place, and leads nowhere.
  m_event = config()->getRandEventConfig(eventId);
  if (m_event) m_view->setRandSelect(m_event->name);
  m_view->onStopAct();
}

void KZRandEventController::onDrawFailed() {
  unschedule(kDrawPatience);
  showTip("error_Again");
  m_view->onInit(player()->getRandEventVal());
  m_view->onStopAct();
}

void KZRandEventController::onRandEventActStop() {
  // Set even when there is no event, as after a failed draw; onDoEventTouch tests m_event too, so
  // nothing is sent then.
  m_ready = true;
  if (!m_event) return;
  if (m_event->type == s_RAND_EVENT::Box) return m_view->onInitWithBox();
  // A filler leaves the machine open on its name.
  if (m_event->type != s_RAND_EVENT::Monster) return;
  m_view->onInit(player()->getRandEventVal());
  showMonster();
}

void KZRandEventController::showMonster() {
  // Over the hub's content panel, clear of its bottom bar.
  const Node* hubPanel = runningScene()->find("Game_Panel");
  m_bossPanel =
      addChild(KZBossInfoView::create(hubPanel ? hubPanel->getContentSize() : getContentSize()));
  if (!m_bossPanel) return;
  m_bossPanel->setPosition(kBossPanelPlace);
  m_bossPanel->setBossInfoType(_E_BOSSINFO_TYPE::Encounter);
  m_bossPanel->onInitWithId(m_event->monster_id);
  m_bossPanel->setBossDrop(m_event->drop_id);
  m_bossPanel->setDelegate(this);
  m_bossPanel->addListenerUI();
  bindRelease(m_bossPanel->getBossCloseButton(), [this] { onTouchBossInfoLeft(); });
}

void KZRandEventController::onTouchBossInfoLeft() {
  // The pointer is cleared along with the removal, so no stale panel remains in the member.
  std::exchange(m_bossPanel, nullptr)->removeFromParent();
}

void KZRandEventController::onTouchBossInfoRight() {
  playSound(kClickSound);
  onDoEventTouch();
}

void KZRandEventController::onDoEventTouch() {
  // Taking the flag lets one touch through: a second touch before the reply sends nothing. Without
  // an event the flag is left as it was.
  if (!m_event || !std::exchange(m_ready, false)) return;
  PBRandomEventData request;
  request.set_event_id(m_event->id);
  sendAndWait(Msg_Do_Random_Event_Req, request);
}

void KZRandEventController::onDone(const PBRandomEventData& reply) {
  hideWait();
  // A box keeps this layer until its animation is over. After a monster the layer goes at once,
  // since the fight runs on the scene and not inside it.
  if (m_event && m_event->type == s_RAND_EVENT::Box) return openBox(reply);
  if (m_event && m_event->type == s_RAND_EVENT::Monster) startFight(reply);
  removeFromParent();
}

void KZRandEventController::startFight(const PBRandomEventData& reply) {
  _HOOK_FIGHT_LOG log;
  KZMainModel::getTypeFightLog(reply.fight_log(), log);
  // Hides the idle fight; the special fight sends the matching "fight_visible_true_event" when it
  // ends.
  dispatchEvent("fight_visible_false_event");
  const AwardList awards =
      log.fight_result == _FIGHT_RESULT::Win ? creditChest(reply) : AwardList{};
  KZQTEFightController::start(_KZ_QTE_FIGHT_TYPE::RandomEvent, log,
                              [awards] { KZAwardShowView::create(awards); });
}

void KZRandEventController::openBox(const PBRandomEventData& reply) {
  const float seconds = m_view->setActionWithBox();
  playSound("music/audio/randOpenBox.mp3");
  KZAwardShowView::create(creditChest(reply), 0.8f);
  // The layer stays 0.1 s longer than the box's animation: for one of 2 s it is removed after 2.1
  // s.
  runAction(act::sequence({act::delay(seconds + 0.1f), act::removeSelf()}));
}
