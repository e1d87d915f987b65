/*
 * Shows the player's standing and team in the arena and passes button presses to a delegate. The
 * scene and the team are set up at the start, while the score, badge and remaining challenges wait
 * for a standing to be passed in. That refresh also stores the count that decides whether a fight
 * may begin.
 */
#include "view/mode/KZPVPView.h"

#include <algorithm>
#include <limits>

#include "view/mode/KZPVPItemView.h"
#include "view/widget/KZHeroGallerySlotView.h"

namespace {

constexpr float kShineSecondsPerTurn = 10;
constexpr float kSlotGap = 15;

struct TabParts {
  const char* button;
  const char* normalText;
  const char* pressedText;
};

// By RANK_ENUM.
constexpr TabParts kTabs[] = {
    {"Fight_btn", "Fight_nomal_text", "Fight_press_text"},
    {"Rank_btn", "Rank_noaml_text", "Rank_press_text"},
    {"Reward_btn", "Reward_nomal_text", "Reward_press_text"},
};

// Uses the enum's value as the index, so a new tab needs its entry at the same position.
const TabParts& partsOf(RANK_ENUM tab) { return kTabs[static_cast<size_t>(tab)]; }

}  // namespace

bool KZPVPView::init() {
  setName("view_pvp_kz");
  Node* root = loadScene("PVPLayer.csb");
  if (!root) return false;
  root->setName("PVPLayer");
  find("badgebg_icon")->runAction(spinForever(kShineSecondsPerTurn));
  // Fills nodes of the scene, so it has to follow the loading.
  setHeroEmbattle();
  return true;
}

void KZPVPView::setonButtonListener() {
  onRelease(
      "Army_btn", [this] { m_delegate->setEditArmy(); }, kNoSound);
  onRelease(
      "Begain_btn", [this] { setDispalyTime(); }, kNoSound);
  onRelease(
      "visible_Panel", [this] { onButtonClose(); }, kNoSound);
  onRelease(
      "PVP_CloseBtn", [this] { onButtonClose(); }, kNoSound);
  bindTab(RANK_ENUM::FightJournal, &KZPVPViewDelegate::setFightJournal);
  bindTab(RANK_ENUM::RankList, &KZPVPViewDelegate::setRankList);
  bindTab(RANK_ENUM::RankReward, &KZPVPViewDelegate::setRankReward);
}

// A touch shows the pressed look when it begins and the normal one when it ends or is cancelled;
// moves change nothing. Only a touch that ends on the tab opens it, after the look is restored.
void KZPVPView::bindTab(RANK_ENUM tab, void (KZPVPViewDelegate::*open)()) {
  find<Widget>(partsOf(tab).button)->onTouch([this, tab, open](Widget*, TouchEventType type) {
    if (type != TouchEventType::Moved) onChangePvpView(tab, type != TouchEventType::Began);
    if (type == TouchEventType::Ended) (m_delegate->*open)();
  });
}

void KZPVPView::onChangePvpView(RANK_ENUM tab, bool normalLook) {
  setShown(partsOf(tab).normalText, normalLook);
  setShown(partsOf(tab).pressedText, !normalLook);
}

void KZPVPView::onRefreshViewDisplay(const ARENA_RANK_INFO& standing) {
  const auto& settings = config()->common.arena;
  find<GlyphLabel>("Score_Index1")->setString(std::to_string(standing.rank_socre));
  setImage("Panel_2", gradeBadge(standing.rank_type));
  setText("PVP_refreshtime", language("pvp_refresh_time", settings.flush_time));
  // Widened, since the server's count may be anything.
  const int64_t left = int64_t{settings.challenge_count} - int64_t{standing.challenge_count};
  // Can go below zero: 5 allowed and 7 used gives -2, shown in red. Clamping makes the cast back
  // to int keep its sign.
  m_challengesLeft = static_cast<int>(
      std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  setText("PVP_challagenum", std::to_string(m_challengesLeft),
          m_challengesLeft < 1 ? kRed : kWhite);
}

void KZPVPView::setHeroEmbattle() {
  Node* row = find("HeroTeam_Panel");
  // Cleared first, so the team can be shown again after a change without doubling.
  row->removeAllChildren();
  const auto& heroIds = player()->getPlayerInfo()->hero_ids;
  for (size_t place = 0; place < heroIds.size(); ++place) {
    // An empty place keeps its gap: with heroes 12, 0 and 7, the last still stands two steps from
    // the left.
    if (heroIds[place] == 0) continue;
    auto* slot = makeAndInit<KZHeroGallerySlotView>();
    slot->initSlot(heroIds[place], false, false);
    slot->setTouchEnabled(false);
    addAt(row, slot, {(kTileSize.width + kSlotGap) * place, 0}, kAnchorBottomLeft);
  }
  find<GlyphLabel>("Score_Index2")->setString(std::to_string(player()->getPlayerFight()));
}

void KZPVPView::setDispalyTime() {
  // The count starts at zero, so no fight can begin before the first refresh.
  if (m_challengesLeft < 1) return showTip("pvp_chanllage_num");
  m_delegate->setPVPFighting();
}

void KZPVPView::onButtonClose() {
  // Sent before the removal, which takes this view away together with its parent.
  dispatchEvent("Chat_Button_View_Event");
  getParent()->removeFromParent();
}
