// The hero's level, and the panel on which experience props raise it.
#include "controller/hero/KZHeroInfoController.h"
#include "model/reply/KZMainModel.h"
#include "protocol/GameProtocol.pb.h"
#include "view/hero/KZHeroInfoView.h"
#include "view/hero/KZHeroLevelUpgrade.h"
#include "view/hero/KZSuccessView.h"
#include "view/widget/KZFightScrollView.h"

namespace {

// The ratio runs from 0 to 1, and missing is the experience still needed. Both stay 0 when there
// is no usable row.
struct Progress {
  float ratio = 0;
  int missing = 0;
};

// The last level is measured against its own row, which its experience may have outgrown.
Progress progressOf(const _HERO_INFO& hero) {
  // The row of the next level holds the experience needed to reach it. At level 4 with 30 gained
  // and 120 in row 5, the ratio is 0.25 and 90 are missing.
  const s_HEROEXP* row = config()->getHeroExp(hero.level + 1);
  if (!row) row = config()->getHeroExp(hero.level);
  if (!row || row->exp <= 0) return {};
  // Clamped so that surplus experience shows as a full bar with 0 missing, not as a negative
  // remainder.
  const int gained = std::clamp(hero.exp, 0, row->exp);
  return {static_cast<float>(gained) / static_cast<float>(row->exp), row->exp - gained};
}

bool isAtMaximum(const KZHero& hero) { return hero.getLv() >= config()->common.level_upper_limit; }

}  // namespace

void KZHeroInfoController::setHeroInfoLevelAbout() {
  m_view->setHeroLevelShow(hero().getLv());
  m_view->setHeroExp(progressOf(*hero().m_info).ratio);
}

void KZHeroInfoController::loadingLevelUpgradeUi() {
  KZHeroInfoViewDelegate* delegate = this;
  m_levelPanel = addChild(makeAndInit<KZHeroLevelUpgrade>(getContentSize(), delegate));
  setLevelGuiShowInit(true);
}

void KZHeroInfoController::setLevelGuiShowInit(bool first) {
  if (!m_levelPanel) return;
  // The portrait and the prop slots are added once, on opening; adding them at each refresh would
  // pile up further slots. The player's selection survives a refresh for the same reason.
  if (first) {
    m_levelPanel->showPortrait(hero());
    const std::vector<int>& propIds = config()->common.level_upgrade_prop_id;
    for (const int propId : propIds) {
      if (const s_ITEM* prop = config()->getItem(propId)) m_levelPanel->addItemSlot(*prop);
    }
    m_selectedPropId = propIds.empty() ? 0 : propIds.front();
  }
  const auto [ratio, missing] = progressOf(*hero().m_info);
  m_levelPanel->showLevel(hero().getLv(), isAtMaximum(hero()));
  m_levelPanel->showExperience(ratio, missing);
  m_levelPanel->showAttributes(hero(), !isAtMaximum(hero()));
  m_levelPanel->showPropCounts();
  m_levelPanel->itemRadio(m_selectedPropId);
}

void KZHeroInfoController::onButtonPropClick(int propId) {
  m_selectedPropId = propId;
  m_levelPanel->itemRadio(propId);
}

void KZHeroInfoController::onButtonSeeSurplusUpgardeExpCtrl(TouchEventType type) {
  // The figure is on show while the finger is down: Began shows it, a move changes nothing, and
  // whatever else ends the touch hides it.
  if (type == TouchEventType::Moved) return;
  playSound(kClickSound);
  m_levelPanel->showMissingExperience(type == TouchEventType::Began);
}

void KZHeroInfoController::useProps(int count) {
  if (isAtMaximum(hero())) return showTip("maxLevelTips");
  // The full count must be in stock: with 7 props, the button for ten is refused and does not use
  // the 7.
  if (player()->getPropNum(m_selectedPropId) < count) return showTip("lackProp");
  gameproto::PBHeroGrowup request;
  request.set_hero_id(m_heroId);
  request.set_prop_id(m_selectedPropId);
  request.set_prop_num(count);
  sendAndWait(Msg_Hero_Upgrade_Level_Req, request);
}

void KZHeroInfoController::onExperienceGained(const Event& event) {
  const HeroLevelUp& use = *event.data<HeroLevelUp>();
  // A copy, not a reference, since the update below changes the hero's record and the old level is
  // compared afterwards. Both powers are read here for the same reason.
  const _HERO_INFO before = *hero().m_info;
  const int heroPowerBefore = hero().onCalFighting();
  const int teamPowerBefore = player()->getPlayerFight();
  player()->updateHeroLevelExp(static_cast<int>(use.hero_id), {use.prop_id, use.prop_num});
  payProps({{use.prop_id, use.prop_num}});

  const _HERO_INFO& after = *hero().m_info;
  if (after.level > before.level) {
    KZSuccessView::show({"Hero", "Level", m_heroId, before.quality, before.level, after.quality,
                         after.level, heroPowerBefore, hero().onCalFighting()});
  } else {
    hideWait();
  }
  showGrowth();
  // The panel may have been closed before the reply came; the call then returns at once, while the
  // page itself is still brought up to date.
  setLevelGuiShowInit(false);
  showPowerChange(teamPowerBefore);
  dispatchEvent("hero_battle_fight_refresh_event");
}
