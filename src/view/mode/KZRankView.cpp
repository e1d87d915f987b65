/*
 * Shows the kinds of ranking, the podium and the player's own reward, and hands taps to the
 * delegate. init() loads the scene and finds the list of kinds; setRankClassList() must then fill
 * it before setRankClassArrow() can mark one. The button callbacks read the delegate when they
 * run, so it has to be set before the first tap, not before addListenerUI().
 */
#include "view/mode/KZRankView.h"

namespace {

constexpr const char* kLeftButton = "Button_RankLeft";
constexpr const char* kRightButton = "Button_RankRight";
constexpr const char* kClaimButton = "Button_GetRankAward";

void showSelection(Node* icon, bool selected) {
  // The effect is taken to be the icon's only child, so having a child means being selected.
  // Marking the same icon again therefore does not start a second effect.
  if (!selected) return icon->removeAllChildren();
  if (!icon->getChildren().empty()) return;
  icon->addCentered(makeLoopingEffect("sign", 9, 1 / 12.f))->setName("RankClassSelect");
}

}  // namespace

bool KZRankView::init(Size size) {
  setName("view_rank_kz");
  if (!loadScene("RankInfoLayer.csb", size)) return false;
  m_classList = find<ListView>("ListView_RankClass");
  return true;
}

void KZRankView::addListenerUI() {
  onRelease(
      kLeftButton, [this] { m_delegate->onTouchRandLeftRight(-1); }, kNoSound);
  onRelease(
      kRightButton, [this] { m_delegate->onTouchRandLeftRight(1); }, kNoSound);
  onRelease(
      kClaimButton, [this] { m_delegate->onTouchRankGetButton(); }, kNoSound);
  onRelease(
      "Button_RankHonorShop", [this] { m_delegate->onTouchHonorShopButton(); }, kNoSound);
  onRelease(
      "Button_CloseRankBtn", [this] { m_delegate->onTouchRankCloseButton(); }, kNoSound);
}

void KZRankView::setRankClassList(std::span<const _RANKING_TYPE::Enum> kinds) {
  m_classList->removeAllItems();
  for (const _RANKING_TYPE::Enum kind : kinds) {
    auto* icon = make<ImageView>(fmt::format("rankListIcon_{}.png", static_cast<int>(kind)));
    // setRankClassArrow() finds the icon of a kind by this tag.
    icon->setTag(kind);
    icon->setSwallowTouches(false);
    icon->onRelease([this, kind] { m_delegate->onTouchRankClassIcon(kind); });
    m_classList->addItem(icon);
  }
}

// Needs at least one icon, because icons[selected] is read at the end. A kind that is not in the
// list marks no icon and leaves the arrow at the first.
void KZRankView::setRankClassArrow(_RANKING_TYPE::Enum kind) {
  const auto& icons = m_classList->getItems();
  const int last = static_cast<int>(icons.size()) - 1;
  int selected = 0;
  for (int index = 0; index <= last; ++index) {
    const bool matches = icons[index]->getTag() == kind;
    showSelection(icons[index], matches);
    if (matches) selected = index;
  }
  find<Widget>(kLeftButton)->setUsable(selected > 0);
  find<Widget>(kRightButton)->setUsable(selected < last);
  // With four icons the third has index 2, which gives 100 * 2 / 3, about 67 percent. The max
  // keeps a single icon from dividing by zero.
  m_classList->scrollToPercent(100.f * selected / std::max(1, last));
  find("Sprite_RankClassArrow")
      ->setPositionX(convertToNodeSpace(icons[selected]->getWorldCenter()).x);
}

void KZRankView::setRankPodium(const std::vector<Winner>& winners) {
  for (int place = 1; place <= kPodiumPlaces; ++place) {
    // The scene numbers its nodes from 1: for place 2, "Text_RankName" becomes "Text_RankName2".
    const auto part = [place](const char* name) { return name + std::to_string(place); };
    const bool taken = place <= std::ssize(winners);
    setShown(part("Panel_RankShow"), taken);
    // With two winners the third panel is hidden and keeps its old texts, unseen.
    if (!taken) continue;
    const Winner& winner = winners[place - 1];
    setImage(part("Sprite_RankHeadIcon"), winner.head);
    setImage(part("Sprite_RankRewardIcon"), winner.award.icon);
    setText(part("Text_RankRewardVal"), winner.award.amount);
    setText(part("Text_RankName"), winner.name);
    setText(part("Text_RankValue"), winner.value);
  }
}

void KZRankView::setRankMyAward(const RankAward& award) {
  setImage("Image_RankMyAwardIcon", award.icon);
  setText("Text_RankMyAwardValue", award.amount);
}

void KZRankView::setRankGetButtonEnable(bool bright) {
  find<Widget>(kClaimButton)->setBright(bright);
}

void KZRankView::setRankGetBtnView(bool shown) {
  setShown(kClaimButton, shown);
  setShown("Text_RankRefreshText", !shown);
}
