// The line-up, dressing, and the growth of heroes. The client applies each success by itself.
#include "model/config/HeroGrowth.h"
#include "model/config/Stats.h"
#include "model/config/Unserialize.h"
#include "server/core/Feature.h"

namespace server {
namespace {

using gameproto::PBHeroGrowup;

const s_HERO& rowOf(const gameobj::HeroInfo& hero) {
  return need(tables().getHeroByID(hero.config_id()), "no such hero");
}

void updateTeam(Call& call, const gameproto::UpdateTeam& request) {
  require(request.id_size() > 0, "the team is empty");
  // The number of open places depends on the player's task level.
  require(request.id_size() <= tables().getHeroSlotOpenVal(call.role.taskLevel()),
          "too few places are open");
  auto& places = *call.role.player().mutable_hero_ids();
  // The line-up is rebuilt from nothing, so the test for repeats below looks only at the heroes of
  // this request.
  places.Clear();
  for (const uint32_t heroId : request.id()) {
    require(call.role.findHero(heroId), "the hero is not owned");
    require(!contains(places, heroId), "a hero is named twice");
    places.Add(heroId);
  }
  // Places left over are filled with 0, so the list has the same length whatever the size of the
  // team.
  places.Resize(Role::kTeamPlaces, 0);
  call.reply(ReplyCode::TeamUpdated, request);
}

void dress(Call& call, const gameproto::PBDressEquip& request) {
  gameobj::HeroInfo& hero = call.role.hero(request.hero_id());
  require(request.equip_ids_size() > 0, "no piece is named");
  // The pieces go on one after the other, each tested first. The piece itself decides its slot,
  // and whatever id the slot held is overwritten.
  for (const uint32_t pieceId : request.equip_ids()) {
    const auto piece = toRecord<s_EQUIP_INFO>(call.role.equip(pieceId));
    require(!call.role.wearerOf(pieceId), "the piece is worn");
    // The comparison is inclusive: a hero of level 20 can wear a piece of level 20.
    require(std::cmp_less_equal(piece.level, hero.level()), "the hero's level is too low");
    hero.set_equip_slot(stats::equipSlot(piece), pieceId);
  }
  call.reply(ReplyCode::DressDone, request);
}

void feedExperience(Call& call, const PBHeroGrowup& request) {
  const CommonSettings& common = tables().common;
  // Tested before the props are taken, so a hero at the limit does not use them up.
  require(call.role.hero(request.hero_id()).level() < common.level_upper_limit, "at the top level");
  require(contains(common.level_upgrade_prop_id, static_cast<int>(request.prop_id())),
          "it gives no experience");
  require(request.prop_num() > 0, "no prop is used");
  call.role.takeProps(request.prop_id(), request.prop_num());
  // The experience is worked out for all the props together and added in one call.
  call.role.addHeroExp(
      request.hero_id(),
      stats::propExperience(request.prop_id(), static_cast<int>(request.prop_num())));
  call.reply(ReplyCode::HeroLevelDone, request);
}

void raiseSkill(Call& call, const PBHeroGrowup& request) {
  gameobj::HeroInfo& hero = call.role.hero(request.hero_id());
  // An index that names no skill gives an empty result, refused on the next line, so the write
  // below is reached only with a real skill.
  const auto skill = growth::skillOf(toRecord<_HERO_INFO>(hero), request.skill_index());
  require(skill && skill->raisable, "the skill cannot be raised");
  call.role.pay(ItemChildType::Coin, skill->cost());
  // The client counts skills from 1 and the stored list from 0: index 1 writes entry 0. The level
  // comes from the record taken before the change.
  hero.set_skill_level(static_cast<int>(request.skill_index()) - 1, skill->level + 1);
  call.role.countActivity(_ACTIVE_TASK_TYPE::SkillUpgrade);
  call.reply(ReplyCode::SkillUpgraded, request);
}

void strengthen(Call& call, const PBHeroGrowup& request) {
  call.role.requireOpen(_S_FUNCTION_CONFIG::HeroQuality);
  gameobj::HeroInfo& hero = call.role.hero(request.hero_id());
  // The rung above the present one, made up of quality, quality_lv and star; it is empty at the
  // top.
  const auto next = growth::strengthened(toRecord<_HERO_INFO>(hero));
  require(next.has_value(), "at the top of the ladder");
  // The price is found under the rung to be reached, not under the one the hero stands on.
  const auto& step = need(stats::strengthStep(rowOf(hero), *next), "no such step");
  const auto [currency, amount] = growth::getExpendMoney(step);
  // A step may cost props alone, in which case nothing is paid.
  if (amount > 0) call.role.pay(currency, amount);
  call.role.takeProps(step.cost_prop);
  // These three fields together are one place on the ladder and have to be written together; the
  // next strengthening starts from them.
  hero.set_quality(next->quality);
  hero.set_quality_lv(next->quality_lv);
  hero.set_star(next->star);
  call.role.countActivity(_ACTIVE_TASK_TYPE::HeroStrength);
  call.reply(ReplyCode::HeroStarDone, request);
}

void raiseTalent(Call& call, const gameproto::PBHeroTalent& request) {
  call.role.requireOpen(_S_FUNCTION_CONFIG::HeroTalent);
  gameobj::HeroInfo& hero = call.role.hero(request.hero_id());
  const int level = static_cast<int>(hero.talent_lv()) + 1;
  // The talent tables differ by occupation. The level asked for is one above the present one, and
  // a missing row is what marks the top.
  const auto& talent =
      need(tables().getHeroCommonTalentConfig(level, rowOf(hero).occupation), "at the top talent");
  call.role.takeProps({talent.prop_expend});
  hero.set_talent_lv(level);
  call.role.countActivity(_ACTIVE_TASK_TYPE::HeroTalent);

  // The client gets its request back with the level reached, which the server has worked out from
  // the hero.
  gameproto::PBHeroTalent reply = request;
  reply.set_talent_lv(level);
  call.reply(ReplyCode::TalentDone, reply);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Update_Team_Req, updateTeam, ReplyCode::TeamUpdateFailed},
                 {Msg_Hero_Dress_Equip_Req, dress, ReplyCode::DressFailed},
                 {Msg_Hero_Upgrade_Level_Req, feedExperience, ReplyCode::HeroLevelFailed},
                 {Msg_Skill_Upgrade_Req, raiseSkill, ReplyCode::SkillUpgradeFailed},
                 {Msg_Hero_Upgrade_Star_Req, strengthen, ReplyCode::HeroStarFailed},
                 {Msg_Hero_Talent_Req, raiseTalent, ReplyCode::TalentFailed}},
});

}  // namespace
}  // namespace server
