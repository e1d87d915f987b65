/*
 * Shows the next quality step of one owned hero with its price, requests it on a click and applies
 * it when the success event arrives. setHeroStrAboutData works out the step and stores it in
 * m_step; the click and success handlers both read it from there, so the step on show is the one
 * that is paid for and applied. An empty m_step means there is nothing to buy.
 */
#include "controller/hero/KZHeroStrengthenController.h"

#include "other/KZGuideSystem.h"
#include "protocol/GameProtocol.pb.h"

namespace {

constexpr int kGuideStep = 66014;
// Entries of the guide step at which a success moves the guide on; at entry 7, for example, it is
// left alone.
constexpr int kGuideEntriesThatWait[] = {5, 6, 11};
constexpr int kPastTheLastGuideEntry = 100;

}  // namespace

KZHeroStrengthenController::KZHeroStrengthenController() {
  listen("hero_strength_success_event", [this] { onStrengthened(); });
  listen("hero_strength_fail_event", [this] { onRefused(); });
}

bool KZHeroStrengthenController::init(Size size, unsigned heroId) {
  setName("ctr_hero_strength_kz");
  setContentSize(size);
  m_heroId = heroId;
  KZHeroStrengthenViewDelegate* delegate = this;
  m_view = addChild(makeAndInit<KZHeroStrengthenView>(size, delegate));
  if (!m_view) return false;
  m_view->addHeroSpine(heroId);
  setHeroStrAboutData();
  return true;
}

void KZHeroStrengthenController::setHeroStrAboutData() {
  // Cleared first, so that each early return below leaves the button with no step to request.
  m_step.reset();
  const KZHero* hero = player()->getHeroInfo(m_heroId);
  if (!hero || !hero->m_info) return logError("strengthening: hero {} is not owned", m_heroId);
  const _HERO_INFO& info = *hero->m_info;
  m_view->setQuaAboutImage(info);
  m_view->isOpenQuaEffect(info.quality == e_QUALITY_TYPE::Flash);
  m_view->clearAllPropShow();
  if (!config()->getQualityUpgradeConfig(info.quality, static_cast<int>(info.quality_lv))) {
    return logError("strengthening: hero {} is not on the quality ladder", m_heroId);
  }

  const auto target = growth::strengthened(info);
  m_view->quaIsMax(!target);
  m_view->setExpendPropView(target.has_value());
  m_view->setStrengthBtnView(target.has_value());
  if (!target) return;
  const s_HERO_STRENGTH_CONFIG* row = stats::strengthStep(*hero->m_config, *target);
  if (!row) return logError("strengthening: hero {} has no next step", m_heroId);
  // A target with stars left is one star further on, and one with none begins a new quality level:
  // star 3 gives Strengthen, star 0 gives Advance.
  m_step = {row, *target, target->star > 0 ? e_UPGRADE_TYPE::Strengthen : e_UPGRADE_TYPE::Advance};

  m_view->setAboutValues(*hero, *row);
  m_view->setMoneyExpend(growth::getExpendMoney(*row));
  for (const auto& [propId, count] : row->cost_prop)
    m_view->setProp(propId, static_cast<int>(count));
  m_view->setStrengthenBtnName(m_step->type);
}

void KZHeroStrengthenController::onButtonStrengthenClick() {
  if (!m_step) return;
  // Nothing is taken here; the price is deducted in onStrengthened.
  const auto [currency, amount] = growth::getExpendMoney(*m_step->row);
  if (!canAfford(currency, amount)) return showTip("lackMoney");
  if (!hasProps(m_step->row->cost_prop)) return showTip("lackProp");
  gameproto::PBHeroGrowup request;
  request.set_hero_id(m_heroId);
  sendAndWait(Msg_Hero_Upgrade_Star_Req, request);
}

void KZHeroStrengthenController::onStrengthened() {
  hideWait();
  if (!m_step) return;
  // A copy, because setHeroStrAboutData replaces m_step below while type is still needed to pick
  // the effect.
  const auto [row, target, type] = *m_step;
  const int powerBefore = player()->getPlayerFight();
  KZHero* hero = player()->getHeroInfo(m_heroId);
  _HERO_INFO info = *hero->m_info;  // not the target itself: fights may have given experience since
  info.quality = target.quality;
  info.quality_lv = target.quality_lv;
  info.star = target.star;
  hero->setHeroInfo(info);
  const auto [currency, amount] = growth::getExpendMoney(*row);
  if (amount > 0) pay(currency, amount);
  payProps(row->cost_prop);

  // Has to follow setHeroInfo, since the next step is derived from the stored hero.
  setHeroStrAboutData();
  m_view->setHeroSpinePlayWin();
  type == e_UPGRADE_TYPE::Strengthen ? m_view->playUpgradeStarEffect()
                                     : m_view->playUpgradeQualityEffect();
  playSound("music/audio/equipStrength.mp3");
  if (player()->getGuideStep() == kGuideStep &&
      std::ranges::count(kGuideEntriesThatWait, player()->getGuideId()) > 0) {
    KZGuideSystem::getInstance()->setGuide();
  }
  finishGrowthStep(powerBefore, _ACTIVE_TASK_TYPE::HeroStrength);
}

void KZHeroStrengthenController::onRefused() {
  hideWait();
  // A refusal jumps to entry 100 from whichever entry is current, while the success path checks
  // the entry first.
  if (player()->getGuideStep() != kGuideStep) return;
  player()->setGuideNextId(kPastTheLastGuideEntry);
  KZGuideSystem::getInstance()->setGuide();
}
