/*
 * Leads the player from a version check to a signed-in role, each step starting the next. Once the
 * transition is over, the version is checked, the tables are loaded and the server list is
 * fetched. A touch on the login button then opens the socket, whose events send the login request,
 * and the replies open the panel for a new role or the loading scene. The login model carries the
 * servers, the chosen index and the account between these steps, so it must exist from init()
 * until the loading scene takes over. m_signingIn marks whether a connection event concerns this
 * login.
 */
#include "controller/login/KZLoginController.h"

#include <cstdlib>

#include "controller/login/KZloadingScene.h"
#include "controller/login/ServerList.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/VideoPlayer.h"
#include "kit/channel/AgentManager.h"
#include "model/config/KZLog.h"
#include "model/reply/KZModeCenter.h"
#include "net/KZSocketClient.h"
#include "other/PluginChannel.h"
#include "other/ServiceLimits.h"
#include "protocol/GameProtocol.pb.h"
#include "view/login/KZLoginView.h"
#include "view/login/KZPlacardView.h"
#include "view/login/KZServerSelectView.h"
#include "view/widget/KZConfirmationBoxView.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr int kPlacardZOrder = 10;
constexpr int kPartsOfAName = 3;
constexpr const char* kLastServerKey = "LastLoginSeverId";

KZLoginModel& model() { return *KZModeCenter::m_instance->loginModel(); }

std::string channelId() { return kit::AgentManager::getInstance()->getChannelId(); }

void endApplication() { Director::getInstance()->end(); }

// Nothing that the player did would be kept, nor could an update be unpacked.
void endOnUnwritableFolder() {
  const std::string message =
      language("loginFolderUnwritable", FileUtils::getInstance()->getWritablePath());
  KZConfirmationBoxView::create(language("PopupViewTitle1"), message,
                                [](bool, Node*) { Director::getInstance()->end(EXIT_FAILURE); });
}

// The game may go on without the damaged file, or the player may end it to bring the file back.
void tellSetAside(const std::string& key, const std::string& aside) {
  const std::string name = std::filesystem::path(aside).filename();
  KZConfirmationBoxView::create(language("PopupViewTitle1"), language(key, name),
                                [](bool accepted, Node*) {
                                  if (!accepted) endApplication();
                                });
}

// Says which service failed and how, and asks it again on OK; closing the box ends the game.
void offerRetry(const std::string& whatKey, int status, const std::function<void()>& retry) {
  const std::string how =
      status == 0 ? language("loginNoAnswer") : language("loginBadAnswer", status);
  // `retry` is captured by copy, because the parameter is only a reference and the box is answered
  // after this call has returned.
  KZConfirmationBoxView::create(language("PopupViewTitle1"),
                                language("loginServiceFailed", language(whatKey), how),
                                [retry](bool accepted, Node*) {
                                  if (!accepted) return endApplication();
                                  retry();
                                });
}

// Joins one random word from each list of name parts. An empty list is skipped, since a remainder
// by 0 is undefined; with lrand48() at 47 and ten words, word 7 is taken. If all the lists are
// empty the name is empty too, and onButtonCreateRoleTouch() refuses it.
std::string randomName() {
  std::string name;
  for (int part = 0; part < kPartsOfAName; ++part) {
    const std::vector<std::string>& words = config()->nameParts[part];
    if (!words.empty()) name += words[lrand48() % words.size()];
  }
  return name;
}

}  // namespace

void KZLoginController::fadeIn() {
  auto* scene = makeAndInit<KZLoginController>();
  if (!scene) return endApplication();
  Director::getInstance()->runScene(scene, kFadeSeconds);
}

void KZLoginController::offerNewLogin(Scene* from) {
  // A request that was out is answered no more; its wait would give up on the server meanwhile.
  hideWait();
  const auto onAnswer = [from](bool accepted, Node*) {
    if (!accepted) return endApplication();
    // The old scene is still there while the new one fades in over 0.3 seconds, so its timers are
    // stopped first; otherwise they could go on working, or even open another scene.
    from->unscheduleAll();
    fadeIn();
    sendRequest(Msg_Get_Player_List_Info_Req);
  };
  KZConfirmationBoxView::create(language("loginAccountError"), language("forcedOffLineTip"),
                                onAnswer);
}

bool KZLoginController::init() {
  srand48(Clock::nowSeconds());
  // model() dereferences what is created here, so this comes before any use of it.
  KZModeCenter::m_instance->createModel(e_Model_Login);
  // Ahead of the view, whose scene file takes its captions from this table.
  const bool hasTexts = config()->readLanguageConfig("data/language_config.xml");

  // The delegate is a private base, so the conversion has to be made here, inside the class;
  // makeAndInit() could not make it.
  KZLoginViewDelegate* delegate = this;
  m_view = addChild(makeAndInit<KZLoginView>(delegate));
  if (!m_view) return false;
  m_view->setMainPanelShow(false);
  // Has to agree with the initial m_sex, which is what gets sent if the player never touches an
  // icon.
  m_view->setCreatePlayerSelect(KZLoginView::kWomanIcon);
  if (!hasTexts) m_view->onLoadConfigFail();

  m_versionUpdate = make<VersionUpdate>();
  listenToServer();
  return true;
}

void KZLoginController::listenToServer() {
  listen(KZSocketClient::kFirstConnectionEvent, [this] { on_START_LOGIN_SERVER(); });
  // The connection of any later login in the process opens as a reconnection, which hides the
  // wait; the role is asked for all the same.
  listen(KZSocketClient::kReconnectEvent, [this] {
    if (!m_signingIn) return;
    showWait();
    on_START_LOGIN_SERVER();
  });
  listen(KZSocketClient::kConnectionFailureEvent, [this] {
    // The connection of an earlier, logged-off role may close at any time.
    if (m_signingIn) returnToServerChoice("loginConnectionFailed");
  });
  listen(PluginChannel::kGuestIdSetAsideEvent, [](const Event& event) {
    tellSetAside("loginGuestIdDamaged", *event.data<std::string>());
  });
  listen("create_player_event", [this] { on_CREATE_PLAYER_EVENT(); });
  listen("player_login_success_event", on_PLAYER_LOGIN_SUCCESS_EVENT);
  listen("get_player_list_info_sccuss_event", hideWait);
  listen("create_player_success_event", [this] { on_CREATE_PLAYER_SUCCESS_EVENT(); });
  listen("account_has_used_event", [this] { returnToServerChoice("accountHasRole"); });
  listen("role_name_exist_event", refusal("roleNameExist"));
  listen("create_player_failuer_event", [this] { on_CREATE_PLAYER_FAILURE_EVENT(); });
}

void KZLoginController::onEnter() {
  Scene::onEnter();
  playMusic("music/bg/denglu.mp3");
}

// An unwritable folder stops the chain here, before the version check. A damaged settings file
// does not: the check starts without waiting for the player's answer to the box.
void KZLoginController::onEnterTransitionDidFinish() {
  Scene::onEnterTransitionDidFinish();
  if (!FileUtils::getInstance()->isWritable()) return endOnUnwritableFolder();
  const std::string settingsAside = KeyValueStore::getInstance()->takeSetAside();
  if (!settingsAside.empty()) tellSetAside("loginSettingsDamaged", settingsAside);
  onRequestCheckVersion();
}

// --- The version ---

void KZLoginController::onRequestCheckVersion() {
  m_versionUpdate->onCheckVersion(
      config()->getApi("version_check_api"),
      [this](const _DOWNLOAD_INFO& info) { onVersionChecked(info); },
      [this](int status) {
        offerRetry("loginVersionCheckFailed", status, [this] { onRequestCheckVersion(); });
      });
}

void KZLoginController::onVersionChecked(const _DOWNLOAD_INFO& info) {
  if (info.update == UpdateKind::Current) return onRequestSeverList();
  if (!info.offersDownload()) return VersionUpdate::showFailure();
  const std::string question = language("UpdateVersionTip", info.new_version) + info.sizeText();
  KZConfirmationBoxView::create(language("PopupViewTitle1"), question,
                                [this](bool accepted, Node*) { onUpdateAnswered(accepted); });
}

void KZLoginController::onUpdateAnswered(bool accepted) {
  if (!accepted) return endApplication();
  m_versionUpdate->onDownloadUpdate([this](double total, double downloaded) {
    m_view->onShowUpdateProgress(downloaded / total * 100);
  });
}

// --- The servers ---

void KZLoginController::onRequestSeverList() {
  m_view->onUpdateVersion(m_versionUpdate->getVersion());
  // Paths found before the version check are forgotten, so that the tables are looked up afresh. A
  // table that fails to load is only reported; the server list is fetched all the same.
  FileUtils::getInstance()->clearPathCache();
  if (!localXmlParse()) m_view->onLoadConfigFail();
  fetchServerList();
}

// Kept apart from onRequestSeverList(), so that a retry asks for the list again without loading
// the tables a second time.
void KZLoginController::fetchServerList() {
  const std::string url = substitute(config()->getApi("server_list_api"), "android", channelId());
  HttpClient::getInstance()->get(
      this, url, kServiceReplyLimits,
      [this](const HttpResponse& response) { onResponseHttpRequest(response); });
}

bool KZLoginController::localXmlParse() { return config()->loadAllTables(); }

void KZLoginController::onResponseHttpRequest(const HttpResponse& response) {
  if (!response.succeeded()) {
    return offerRetry("loginServerListFailed", response.status, [this] { fetchServerList(); });
  }
  const auto servers = parseServerList(response.body);
  // parseServerList() gives nothing for a reply it cannot use. The list then gets one default
  // server, so that the panel behind the error box can still be built; either answer to that box
  // ends the game.
  model().servers = servers.value_or(std::vector{s_SERVER_INFO()});
  // The default choice falls back on the last server, index 4 of five; with no servers that index
  // would be -1.
  if (model().servers.empty()) return;
  createServerSelectList();
  if (!servers) {
    KZConfirmationBoxView::create(language("PopupViewTitle1"), language("message4"),
                                  [](bool, Node*) { endApplication(); });
    return;
  }
  onLoadPlacardInfo();
  PluginChannel::getInstance()->onLogin();
}

void KZLoginController::createServerSelectList() {
  const KZLog trace(__func__, __LINE__);
  const std::vector<s_SERVER_INFO>& servers = model().servers;
  judgeDefaultServer(std::ssize(servers) - 1);
  for (int index = 0; index < std::ssize(servers); ++index) {
    Button* button = KZServerSelectView::makeButton(servers[index], index);
    // A null button is skipped, which shifts the places in m_serverButtons, so
    // onButtonDistrictTouch() takes the server's index from the button's tag instead.
    if (button) m_serverButtons.emplace_back(button);
  }
  m_view->buildServerList();
  m_view->setMainPanelShow(true);
}

// The server of the last login, if it is still there, or else the one at `index`.
void KZLoginController::judgeDefaultServer(int index) {
  const std::vector<s_SERVER_INFO>& servers = model().servers;
  const int lastId = KeyValueStore::getInstance()->getInt(kLastServerKey);
  const auto last = std::ranges::find(servers, lastId, &s_SERVER_INFO::id);
  // An id of 0 counts as no remembered server, since parseServerList() reads a missing number as
  // 0. A server without a name is not chosen this way either.
  const bool isKnown = lastId != 0 && last != servers.end() && !last->name.empty();
  onSelectServer(isKnown ? last - servers.begin() : index, true);
}

void KZLoginController::onLoadPlacardInfo() {
  addChild(makeAndInit<KZPlacardView>(), kPlacardZOrder);
}

void KZLoginController::onSelectServer(int index, bool fromLastLogin) {
  model().selected_server = index;
  m_view->refreshLoginUI(model().servers[index].name, fromLastLogin, index);
}

void KZLoginController::onButtonDistrictTouch(Widget* sender) {
  onSelectServer(sender->getTag(), true);
}

// --- Signing in ---

void KZLoginController::onButtonLoginTouch(Widget* sender) {
  if (sender->getName() == KZLoginView::kSelectButton) return m_view->showServerPanel();
  const std::string userId = PluginChannel::getInstance()->getUserId();
  if (userId.empty()) return PluginChannel::getInstance()->onLogin();
  onPlayerLogin(userId);
}

// No request carries the password, so nothing may show the account panel until one does.
void KZLoginController::onButtonLogonTouch(Widget*) {
  if (m_view->getAccount().empty() || m_view->getPassword().empty()) return;
  onPlayerLogin(m_view->getAccount());
}

void KZLoginController::onPlayerLogin(const std::string& account) {
  const KZLog trace(__func__, __LINE__);
  model().account = account;
  const s_SERVER_INFO& server = model().servers[model().selected_server];
  // Stored before the state is examined, so even a closed server is preselected next time.
  KeyValueStore::getInstance()->setInt(kLastServerKey, server.id);
  // The second test also protects the remainder below, which needs at least one gateway.
  if (server.state == s_SERVER_INFO::kClosed || server.agents.empty()) {
    return showTip("loginServerClosed");
  }

  showWait();
  // Set before the socket starts, because the reconnection and failure events are ignored while it
  // is false.
  m_signingIn = true;
  player()->setServerId(server.id);
  // The microseconds of the time of day spread the players over the gateways.
  constexpr int64_t kMicrosecondsASecond = 1'000'000;
  const int64_t microseconds = Clock::nowMicroseconds() % kMicrosecondsASecond;
  // With three gateways, 123457 microseconds give 123457 % 3 = 1, the second gateway.
  const auto& gateway = server.agents[microseconds % server.agents.size()];
  KZSocketClient::getInstance()->greet(server.id);
  KZSocketClient::getInstance()->startWebsocket(gateway.address);
}

// Serves first connections and reconnections alike. sendRequest() is enough here, as the wait is
// already on the screen.
void KZLoginController::on_START_LOGIN_SERVER() {
  gameproto::PBGetPlayerList request;
  request.set_account(channelAccount());
  sendRequest(Msg_Player_Login_Req, request);
}

// Ends the attempt: with m_signingIn cleared, a later failure or reconnection is ignored. The
// panel for a new role is closed as well, since the attempt may have got that far.
void KZLoginController::returnToServerChoice(const std::string& tipKey) {
  m_signingIn = false;
  hideWait();
  m_view->setCreateRoleShow(false);
  showTip(tipKey);
}

// Login and role creation both send this account, so they have to build it alike: "anna" becomes
// "anna_official" without a channel id and "anna_77" under channel 77.
std::string KZLoginController::channelAccount() const {
  return model().account + "_" + (channelId().empty() ? "official" : channelId());
}

// --- A new role ---

void KZLoginController::on_CREATE_PLAYER_EVENT() {
  hideWait();
  m_view->setCreateRoleName(randomName());
  m_view->setCreateRoleShow(true);
}

void KZLoginController::onButtonCreateNameTouch(Widget*) {
  m_view->setCreateRoleName(randomName());
}

void KZLoginController::onImageViewSexTouch(Widget* sender) {
  m_view->setCreatePlayerSelect(sender->getName());
  m_sex = sender->getName() == KZLoginView::kManIcon ? kMan : kWoman;
}

void KZLoginController::onButtonCreateRoleTouch(Widget*) {
  const std::string& name = m_view->getCreateRoleName();
  if (name.empty()) return showTip("message3");
  if (config()->onCheckScreenChar(name)) return showTip("roleNameIllegal");
  if (KZCommon::onCheckSpecialChar(name)) return showTip("roleNameRuleTip");

  gameproto::ReqCreateRole request;
  request.set_account(channelAccount());
  request.set_icon(m_sex);
  request.set_sex(m_sex);
  request.set_role_name(name);
  sendAndWait(Msg_Create_Player_Req, request);
}

// Only the wait is taken away; the panel stays open, so the player may try again.
void KZLoginController::on_CREATE_PLAYER_FAILURE_EVENT() {
  hideWait();
  logWarning("the server did not create the role");
}

void KZLoginController::on_CREATE_PLAYER_SUCCESS_EVENT() {
  hideWait();
  KZCommon::setPauseBackMusic(true);
  auto* scene = make<Scene>();
  VideoPlayer* video = scene->addCentered(make<VideoPlayer>());
  video->setName("Intro_Video");
  video->setContentSize(visibleSize());
  // The callback captures the video alone and not this controller, whose scene is replaced below;
  // that is why on_PLAYER_LOGIN_SUCCESS_EVENT() is static.
  video->play("vd.mp4", [video] {
    video->removeFromParent();
    on_PLAYER_LOGIN_SUCCESS_EVENT();
  });
  Director::getInstance()->runScene(scene);
}

void KZLoginController::on_PLAYER_LOGIN_SUCCESS_EVENT() {
  hideWait();
  auto* loading = KZloadingScene::create();
  if (!loading) return endApplication();
  // Removed only once the loading scene exists. From here on model() must not be called until the
  // next login scene creates the model anew in init().
  KZModeCenter::m_instance->removeModel(e_Model_Login);
  Director::getInstance()->runScene(loading);
}
