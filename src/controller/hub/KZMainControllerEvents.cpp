// KZMainController: the popups that greet the player, the badges, and the connection's dialogs.
#include "controller/hub/KZMainController.h"
#include "controller/login/KZLoginController.h"
#include "model/reply/AddtionData.h"
#include "other/update/VersionUpdate.h"
#include "protocol/GameProtocol.pb.h"
#include "view/hub/KZOutlineRewardView.h"
#include "view/widget/KZConfirmationBoxView.h"
#include "view/widget/KZMarqueeView.h"

namespace {

constexpr int kOfflineAwardOrder = 126;
constexpr int kNoticeRepeats = 3;

}  // namespace

// --- Popups --- The offers, the offline award and the sign-in, each when the one before closes.

void KZMainController::listenForPopups() {
  observe("outline_fighting_reward_msg", [this](const Event& e) { on_OUTLINE_FIGHTING_REWARD(e); });
  listen("on_eject_view_event", [this] { on_ON_EJECT_VIEW_EVENT(); });
  listen("sign_get_info_success_event", [this] { on_SIGN_GET_INFO_SUCCESS_EVENT(); });
}

// Starts the chain of popups. While the sign-in is locked the offers are skipped, and the event of
// a closing popup is sent in their place, so that the chain still moves on to the award.
void KZMainController::initOperateAcInfo() {
  if (onJudgeFunctionOpen(Feature::SignIn, false)) return dispatchEvent("on_eject_view_event");
  openOffers();
}

void KZMainController::on_OUTLINE_FIGHTING_REWARD(const Event& event) {
  // Only stored here; on_ON_EJECT_VIEW_EVENT shows it when the first popup closes.
  m_offlineAward = event.data<AddtionData<gameobj::OfflineAward>>()->m_value;
  sendRequest(Msg_Get_Friend_Info_Req);
}

void KZMainController::on_ON_EJECT_VIEW_EVENT() {
  // The test sees the old stage, and the stage then rises by one with each event. With an award,
  // the first event goes from 0 to 1 and shows it, and the second reaches 2 and asks for the
  // sign-in. Without one, the first event sets 2 at once.
  if (m_popupStage++ == NothingShown) {
    if (!m_offlineAward) {
      m_popupStage = AwardShown;
    } else if (auto* popup = addChild(makeAndInit<KZOutlineRewardView>(), kOfflineAwardOrder)) {
      popup->setOutLineFightReward(*m_offlineAward);
    }
  }
  // Tests for equality, so that later events, which count on past 2, do not ask for the sign-in
  // again.
  if (m_popupStage == AwardShown && !isOpen(kSignScreen)) initSignInterface();
}

void KZMainController::initSignInterface() {
  if (onJudgeFunctionOpen(Feature::SignIn, false)) return;
  gameproto::PBSignData request;
  request.set_is_synchronization(player()->m_signReceived);
  sendRequest(Msg_Get_Sign_Info_Req, request);
}

void KZMainController::on_SIGN_GET_INFO_SUCCESS_EVENT() {
  // Ends the chain: close events now count up from 3 and miss AwardShown, until
  // on_Function_OPEN_EVENT sets the stage back.
  m_popupStage = SignInKnown;
  if (!player()->m_sign.is_sign_today) m_view->setSignButtonTip(true);
  // With the screen open already, only the stage and the badge are brought up to date; opening it
  // again would disturb the player.
  if (isOpen(kSignScreen)) return;

  player()->m_signReceived = true;
  if (player()->synPlayerSignInfo()) {
    openSignIn();
    m_view->setSignButtonTip(true);
  }
  player()->getMainHasRedPoint();
}

// --- Badges and notices ---

void KZMainController::listenForBadges() {
  listen(kFunctionTipEvent, [this](const Event& e) { on_MAIN_FUN_TIP_EVENT(e); });
  listen("main_fun_view_close_event", [this] { on_MAIN_FUN_VIEW_CLOSE_EVENT(); });
  listen("chat_have_new_event", [this] { on_MAIN_HAVE_NEW_EVENT(); });
  listen("Chat_Button_View_Event", [this] { on_Chat_Button_View_Event(); });
  listen("sign_get_new_event", [this] { on_SIGN_GET_NEW_EVENT(); });
  listen("activity_get_info_success_event", [this] { on_ACTIVITY_GET_INFO_SUCCESS_EVENT(); });
  listen("activity_is_new_reward_event", [this] { on_ACTIVITY_IS_NEW_REWARD_EVENT(); });
  listen("activity_no_new_reward_event", [this] { on_ACTIVITY_NO_NEW_REWARD_EVENT(); });
  listen("get_email_information_success", [this] { on_MAIL_HAVE_NEW_EVENT(); });
  listen("get_new_email_success_event", [this] { on_GET_NEW_EMAIL_SUCCESS_EVENT(); });
  listen("function_open_event", [this](const Event& e) { on_Function_OPEN_EVENT(e); });
  listen("system_notice_event", &on_System_Notice_Event);
}

void KZMainController::on_MAIN_FUN_TIP_EVENT(const Event& event) {
  const auto* tip = event.data<s_MAIN_FUNCTION_TIP>();
  m_view->setFunctionView(tip->button, tip->show);
}

void KZMainController::on_MAIN_FUN_VIEW_CLOSE_EVENT() {
  m_view->setFunctionButtonIconMutex(FunctionButton::Association);
}

// Takes the badge away that on_SIGN_GET_INFO_SUCCESS_EVENT puts up.
void KZMainController::on_SIGN_GET_NEW_EVENT() {
  if (!onJudgeFunctionOpen(Feature::SignIn, false)) m_view->setSignButtonTip(false);
}

void KZMainController::on_ACTIVITY_GET_INFO_SUCCESS_EVENT() {
  // While the daily tasks are on screen, their badge is left as it is.
  if (isOpen(kDailyTasksScreen)) return;
  if (player()->synPlayerActivityInfo()) m_view->setActivityTip(true);
  player()->getMainHasRedPoint();
}

void KZMainController::on_ACTIVITY_IS_NEW_REWARD_EVENT() {
  if (onJudgeFunctionOpen(Feature::DailyTasks, false)) return;
  m_view->setActivityTip(true);
  dispatchFunctionTip(true, FunctionButton::Association);
}

void KZMainController::on_MAIL_HAVE_NEW_EVENT() {
  if (!player()->getPlayerOpenMailInfo().empty()) flagMail();
}

void KZMainController::on_GET_NEW_EMAIL_SUCCESS_EVENT() {
  // Asking uses up the news, so a mail is announced either here or in checkMail, not twice. After
  // checkMail the answer here is false, and the event still serves to set the badge below.
  if (player()->getPlayerHasNewMail()) announceMail();
  if (!isOpen(kMailScreen)) flagMail();
}

void KZMainController::announceMail() {
  KZMarqueeView::getInstance()->setMarqueeText(language("hasnewmailcome"), 1);
}

void KZMainController::flagMail() {
  m_view->setEMailButtonTip(true);
  // The mail button selects Association when touched, so that button is marked together with the
  // mail's own.
  dispatchFunctionTip(true, FunctionButton::Association);
}

void KZMainController::on_Function_OPEN_EVENT(const Event& event) {
  const auto feature = static_cast<Feature::Enum>(*event.data<int>());
  m_view->setFunctionOpen(feature, true);
  if (feature == Feature::SignIn) {
    // Set to 1 so that the next close event passes over the award and raises the stage to 2, which
    // asks for the sign-in info.
    m_popupStage = OfferShown;
    initOperateAcInfo();
  }
  // The gate is asked again inside, so the request goes out only if the feature counts as open by
  // now.
  if (feature == Feature::DailyTasks) initEveryActivityInfo();
  if (feature == Feature::Rankings) m_view->setRankTip(true);
}

void KZMainController::on_System_Notice_Event(const Event& event) {
  KZMarqueeView::getInstance()->setMarqueeText(*event.data<std::string>(), kNoticeRepeats);
}

// --- The connection ---

void KZMainController::listenToConnection() {
  listen("scoket_client_connection_failure", &on_SCOKET_CLIENT_CONNECTION_FAILURE);
  listen("websocket_reconnect", &on_WEBSOCKET_RECONNECTION);
  listen("froced_offline_event", [this] { on_Froced_off_Line_Event(); });
}

void KZMainController::on_SCOKET_CLIENT_CONNECTION_FAILURE() {
  hideWait();
  KZCommon::onShowOpenView(false);
  KZConfirmationBoxView::create(
      language("disconnect_server"), language("disconnect_game_server"), [](bool restart, Node*) {
        // Confirming restarts the app; declining ends it, so the player does not stay in a game
        // without a server.
        restart ? VersionUpdate::onRestartApp() : Director::getInstance()->end();
      });
}

void KZMainController::on_Froced_off_Line_Event() { KZLoginController::offerNewLogin(this); }

void KZMainController::on_WEBSOCKET_RECONNECTION() {
  // A request from before the break may have left the wait on show, and its reply may never come.
  hideWait();
  sendRequest(Msg_Get_Player_List_Info_Req);
}
