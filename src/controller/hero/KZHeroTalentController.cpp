/*
 * Requests a talent level for one hero, and on success stores the level from the reply, takes the
 * props for it and plays the effect. The click changes nothing on the hero itself; the success
 * handler does.
 */
#include "controller/hero/KZHeroTalentController.h"

#include "model/config/KZLog.h"
#include "other/KZGuideSystem.h"
#include "protocol/GameProtocol.pb.h"

namespace {

constexpr int kGuideStep = 66012;
constexpr int kGuideEntryThatWaits = 5;

}  // namespace

KZHeroTalentController::KZHeroTalentController() {
  for (const char* sheet : {"effect/talent.plist", "effect/sweep.plist", "effect/advanced.plist"}) {
    useSheet(sheet);
  }
  listen("hero_activation_talent_success_event",
         [this](const Event& event) { on_HERO_ACTIVATION_TALENT_SUCCESS(event); });
  listen("hero_activation_talent_fail_event", refusal("error_Again"));
}

bool KZHeroTalentController::init(Size size, unsigned heroId) {
  setName("ctr_hero_talent_kz");
  setContentSize(size);
  m_heroId = heroId;
  KZHeroTalentViewDelegate* delegate = this;
  m_view = addChild(makeAndInit<KZHeroTalentView>(size, heroId, delegate));
  return m_view != nullptr;
}

void KZHeroTalentController::onActivationTalent() {
  if (!player()->getHeroInfo(m_heroId)->IsHeroUpTalent(true)) return;
  gameproto::PBHeroTalent request;
  request.set_hero_id(m_heroId);
  sendAndWait(Msg_Hero_Talent_Req, request);
}

void KZHeroTalentController::on_HERO_ACTIVATION_TALENT_SUCCESS(const Event& event) {
  const KZLog trace(__func__, __LINE__);
  // Read before the new level is stored, so that finishGrowthStep gets the power from before the
  // step.
  const int powerBefore = player()->getPlayerFight();
  KZHero* hero = player()->getHeroInfo(m_heroId);
  // The level is taken from the reply and not counted up here.
  const unsigned level = hero->m_info->talent_lv =
      event.data<gameproto::PBHeroTalent>()->talent_lv();
  // The price is that of the level just reached: going from 2 to 3 pays prop_expend of row 3 for
  // the hero's occupation. Without such a row nothing is paid and the rest still runs.
  const HEROCOMMONTALENT* talent =
      config()->getHeroCommonTalentConfig(static_cast<int>(level), hero->m_config->occupation);
  if (talent) payProps({talent->prop_expend});

  hideWait();
  playSound("music/audio/equipStrength.mp3");
  m_view->onShowActivationTalent();
  if (player()->getGuideStep() == kGuideStep && player()->getGuideId() == kGuideEntryThatWaits) {
    KZGuideSystem::getInstance()->setGuide();
  }
  finishGrowthStep(powerBefore, _ACTIVE_TASK_TYPE::HeroTalent);
}
