/*
 * Shows the rankings, fetched over HTTP on entering and kept in the config, and lets the player
 * claim a reward for his place. onChangeRankClass is the centre: it copies the chosen kind's list
 * into m_entries and redraws the table, the podium and the player's own place. The podium takes
 * the first entries, and the table asks for the rest through getItemSize and getRankItem. A reward
 * is claimed with a game request, whose success is noted in the config before the redraw.
 */
#include "controller/mode/KZRankController.h"

#include "controller/shop/KZShopController.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "model/config/Prizes.h"
#include "model/config/TableCell.h"
#include "other/ServiceLimits.h"
#include "protocol/GameProtocol.pb.h"
#include "view/mode/KZRankTableView.h"
#include "view/mode/KZRankView.h"
#include "view/widget/KZAwardShowView.h"

using gameproto::PBRankingData;

namespace {

// The order is also the one in which the arrows step through the kinds.
constexpr std::array kKinds{_RANKING_TYPE::Fighting, _RANKING_TYPE::Gold, _RANKING_TYPE::Chaos};
constexpr int kPodiumPlaces = KZRankView::kPodiumPlaces;
// The room between the list and its frame's border.
constexpr float kListInset = 14;

// The name comes from the service: it may name no picture, and must not lead to another folder.
std::string headPicture(const _RANK_DATA_STRUCT& entry) {
  const std::string file = fmt::format("head_icon/{}.png", entry.role_head_icon);
  const bool isPlainName = entry.role_head_icon.find('/') == std::string::npos;
  // An icon named 7 gives head_icon/7.png if that file exists; a name with a slash or without a
  // file gives an empty path.
  return isPlainName && FileUtils::getInstance()->exists(file) ? file : "";
}

}  // namespace

bool KZRankController::init(Size size) {
  setName("ctr_rank_kz");
  setContentSize(size);
  m_view = addChild(KZRankView::create(size));
  if (!m_view) return false;
  m_view->setRankDelegate(this);
  m_view->addListenerUI();
  m_view->setRankClassList(kKinds);
  m_view->setRankClassArrow(m_kind);
  Node* panel = m_view->getRankListPanel();
  // A narrow window's frame is narrower than a row: there the list takes the room inside it.
  const float room = panel->getParent()->getContentSize().width - 2 * kListInset;
  if (panel->getContentSize().width > room) {
    panel->setContentSize({room, panel->getContentSize().height});
    panel->setPositionX(kListInset);
  }
  // Made after the panel has its final width, which the table takes over here.
  m_table = panel->addChild(
      make<KZRankTableView>(panel->getContentSize(), static_cast<KZRankDelegate*>(this)));

  listen("rank_get_award_suc_event",
         [this](const Event& event) { onRewardClaimed(*event.data<PBRankingData>()); });
  listen("rank_get_award_fail_event", refusal("net_error_msg_1"));
  return true;
}

void KZRankController::onEnter() {
  Node::onEnter();
  showWait();
  // Pairs the wait view with a single hideWait: the reply or onExit clears the flag, whichever
  // comes first, and the other then leaves the wait view alone.
  m_fetching = true;
  const std::string address = substitute(config()->getApi("ranking_api"), player()->getServerId(),
                                         player()->getPlayerInfo()->role_id);
  HttpClient::getInstance()->get(
      this, address, kServiceReplyLimits,
      [this](const HttpResponse& response) { on_GetRankData_Res(response); });
}

// The request ends with the screen, and nothing else would take its wait view away.
void KZRankController::onExit() {
  if (std::exchange(m_fetching, false)) hideWait();
  Node::onExit();
}

void KZRankController::on_GetRankData_Res(const HttpResponse& response) {
  if (!std::exchange(m_fetching, false)) return;
  // The body is read only if the request succeeded. A failed request and a body that cannot be
  // taken in both count as unread, which picks the text for an empty list.
  m_unread = !(response.succeeded() && config()->setRankData(response.body));
  onChangeRankClass();
  hideWait();
}

void KZRankController::onChangeRankClass() {
  m_entries.clear();
  // Filled before the reload, because the table counts and reads its rows from m_entries.
  config()->getRankListData(m_kind, m_entries);
  m_view->setRankClassArrow(m_kind);
  m_table->reloadData();
  m_view->setRankNullView(m_entries.empty());
  // A list held from before is shown all the same; an empty one must not pass for nobody ranked.
  m_view->setRankNullText(language(m_unread ? "rankUnread" : "rankEmpty"));
  m_view->setRankMyView(!m_entries.empty());
  showPodium();
  showOwnPlace();
}

void KZRankController::showPodium() {
  std::vector<KZRankView::Winner> winners;
  // A short ranking gives a short podium: two entries make two winners. The index counts from 0,
  // the place for the award from 1.
  for (int index = 0; index < std::min<int>(kPodiumPlaces, m_entries.size()); ++index) {
    const _RANK_DATA_STRUCT& entry = m_entries[index];
    winners.push_back(
        {headPicture(entry), getRankAwardIcon(index + 1), entry.role_name, valueText(entry)});
  }
  m_view->setRankPodium(winners);
}

void KZRankController::showOwnPlace() {
  const _RANK_MY_DATA* record = config()->getRankMySequence(m_kind);
  // With an empty list the player's own record is blanked as well, so that no place is shown in a
  // ranking that has no entries.
  const _RANK_MY_DATA own = record && !m_entries.empty() ? *record : _RANK_MY_DATA{};
  const int place = own.player_ranking;
  m_view->setRamkMyState(
      fmt::format("{}:{}", language("rankMySeqKey"),
                  place != 0 ? std::to_string(place) : language("rankMySeqNull")));
  m_view->setRankMyAward(getRankAwardIcon(place));
  // A player who did not take part sees the button disabled; once the reward is taken, it
  // disappears.
  m_view->setRankGetButtonEnable(own.is_partake && !own.is_rec_reward);
  m_view->setRankGetBtnView(!own.is_rec_reward);
}

std::string KZRankController::valueText(const _RANK_DATA_STRUCT& entry) const {
  const auto line = [](const char* key, const std::string& value) {
    return fmt::format("{}:{}", language(key), value);
  };
  // Gold and Chaos show the entry's value, while the fighting ranking reads role_fighting instead.
  switch (m_kind) {
    case _RANKING_TYPE::Gold: return line("rankGoldKey", entry.value);
    case _RANKING_TYPE::Chaos: return line("rankChaosKey", entry.value);
    default: return line("rankFightKey", entry.role_fighting);
  }
}

RankAward KZRankController::getRankAwardIcon(int place) const {
  RankAward award;
  const DropEntry* prize = firstOfDrop(config()->getRankReward(m_kind, place));
  // A place without a prize gets the default award.
  if (!prize) return award;
  award.amount = KZCommon::moneyNumberTransformation(prize->count, 1);
  const std::string icon = KZCommon::getSlotNameIconWithType(prize->main_type, prize->id, false);
  // Without an icon name, the default picture of RankAward stays, next to the real amount.
  if (!icon.empty()) award.icon = icon;
  return award;
}

int KZRankController::getItemSize() {
  // With a podium of three, ten entries leave seven rows, and two entries leave 0 rather than -1.
  // The size becomes signed before the subtraction, which would wrap otherwise.
  return std::max(0, static_cast<int>(m_entries.size()) - kPodiumPlaces);
}

bool KZRankController::getRankItem(KZRankNodeView* row, int index) {
  if (index >= getItemSize()) return false;
  // With a podium of three, row 0 is place 4 and reads entry 3.
  const int place = kPodiumPlaces + index + 1;
  const _RANK_DATA_STRUCT& entry = m_entries[place - 1];
  row->setRankSeqVal(place);
  row->setRankName(entry.role_name);
  row->setRankIcon(headPicture(entry));
  row->setRankVipLevel(TableCell(entry.vip_lv).number());
  row->setRankValue(valueText(entry));
  row->setRankAward(getRankAwardIcon(place));
  return true;
}

void KZRankController::onTouchRankClassIcon(_RANKING_TYPE::Enum kind) {
  // A touch on the kind already shown causes no redraw.
  if (std::exchange(m_kind, kind) != kind) onChangeRankClass();
}

_RANKING_TYPE::Enum KZRankController::getLeftRightType(int step) const {
  const auto index = std::ranges::find(kKinds, m_kind) - kKinds.begin() + step;
  // Stops at either end instead of going round: a step of -1 from Gold leads to Fighting, and from
  // Fighting it stays there.
  return index >= 0 && index < std::ssize(kKinds) ? kKinds[index] : m_kind;
}

void KZRankController::onTouchRandLeftRight(int step) {
  m_kind = getLeftRightType(step);
  onChangeRankClass();
}

void KZRankController::onTouchRankGetButton() {
  // An empty list shows no place of the player's own, so nothing is claimed for it, even if a
  // record is held.
  if (m_entries.empty()) return;
  const _RANK_MY_DATA* own = config()->getRankMySequence(m_kind);
  if (!own || !own->is_partake) return showTip("rankMyNullTip");
  PBRankingData request;
  request.set_rank_type(m_kind);
  sendAndWait(Msg_Receive_Ranking_Reward_Req, request);
}

void KZRankController::onRewardClaimed(const PBRankingData& reply) {
  AwardList awards;
  player()->addDropInfo(toRecords<_DROP_ITEM_INFO>(reply.award()), awards);
  KZAwardShowView::create(awards);
  // Noted before the redraw, which reads it to settle the claim button, so the list need not be
  // fetched again.
  config()->setRankMyState(m_kind, true);
  onChangeRankClass();
  hideWait();
}

void KZRankController::onTouchHonorShopButton() {
  // Added to the parent and not to this screen, which is about to leave and would take a child
  // along.
  getParent()->addChild(KZShopController::create(getContentSize(), _SHOP_TYPE::Honour));
  removeFromParent();
}

void KZRankController::onTouchRankCloseButton() {
  // Sent before the removal, which can end this object and therefore has to come last.
  dispatchEvent("Chat_Button_View_Event");
  removeFromParent();
}
