/*
 * Answers questions about the heroes and the team: who is in it, how strong it is, how likely it
 * wins a stage and whether a talent is within reach. The team is m_role.hero_ids, where 0 marks an
 * empty place, and heroesOf turns those ids into heroes for the other methods. getPlayerFight
 * feeds the estimate in getLevelWinRate, which is used only when m_winRates has no rate for the
 * stage. The marks on the heroes mirror the line-up, so refreshHeroIsEmbattleState has to run
 * after hero_ids changes.
 */
#include <algorithm>

#include "engine/scene/Events.h"
#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"

namespace {

constexpr int kCertainWin = 100;

// The win rate of a team that has just the power which its stage recommends.
constexpr int kWinRateAtPar = 75;

}  // namespace

KZHero* KZPlayer::getHeroInfo(unsigned heroId) const {
  const auto* hero = findRow(m_heroes, heroId);
  return hero ? hero->get() : nullptr;
}

std::vector<KZHero*> KZPlayer::heroesOf(std::span<const unsigned> ids) const {
  std::vector<KZHero*> heroes;
  for (const unsigned id : ids) {
    // An id with no hero is skipped, so the result keeps the order of the ids but can be shorter
    // than the list.
    if (KZHero* hero = getHeroInfo(id)) heroes.push_back(hero);
  }
  return heroes;
}

int KZPlayer::fightingOf(std::span<const unsigned> ids) const {
  int total = 0;
  for (KZHero* hero : heroesOf(ids)) total = stats::add(total, hero->onCalFighting());
  return total;
}

void KZPlayer::getHeroInfoVec(std::vector<KZHero*>& out) const {
  for (const auto& [id, hero] : m_heroes) out.push_back(hero);
  // The heroes are appended and then the whole vector is sorted, including anything the caller had
  // already put in it.
  std::ranges::sort(out, complareHero);
}

void KZPlayer::getHeroGainVec(std::vector<KZHero*>& out) const {
  for (const auto& [id, hero] : m_heroes) {
    if (hero->m_owned) out.push_back(hero);
  }
  std::ranges::sort(out, complareHero);
}

void KZPlayer::getFightHero(std::vector<KZHero*>& out) const {
  std::ranges::copy(heroesOf(m_role.hero_ids), std::back_inserter(out));
}

void KZPlayer::refreshHeroIsEmbattleState() {
  for (const auto& [id, hero] : m_heroes) {
    // Both marks are written for every hero, so one that has left the team loses them.
    hero->m_inTeam = std::ranges::count(m_role.hero_ids, id) > 0;
    hero->m_leader = id == m_role.hero_ids.front();
  }
}

int KZPlayer::getBattleValue() const {
  // Ids 3, 8, 0, 0, 0 hold three empty places, so the result is 5 - 3 = 2.
  return kTeamPlaces - static_cast<int>(std::ranges::count(m_role.hero_ids, 0U));
}

int KZPlayer::getPlayerFight() const { return fightingOf(m_role.hero_ids); }

int KZPlayer::getLevelWinRate(unsigned stageId) const {
  if (const _LEVEL_INFO* known = findRow(m_winRates, stageId)) return known->win_prob;
  const s_LEVEL_CONFIG* stage = ConfigData::getInstance()->getLevelConfig(stageId);
  // This check also keeps the division below from dividing by zero.
  if (!stage || stage->fighting == 0) return kCertainWin;
  // With 2000 recommended, a team of 1000 gets 1000 * 75 / 2000 = 37, and one of 4000 gets 150,
  // cut to 100. The product is 64 bits wide because 30,000,000 * 75 would already overflow an int.
  return std::min<int64_t>(kCertainWin,
                           int64_t{getPlayerFight()} * kWinRateAtPar / stage->fighting);
}

void KZPlayer::updateLevelFightInfo(int winProb) {
  // The stored rate replaces the earlier one for this stage, and from then on getLevelWinRate
  // returns it instead of the estimate.
  m_winRates[getHookLevel()] = {getHookLevel(), std::min<unsigned>(winProb, kCertainWin)};
}

bool KZPlayer::areTalentsOpen() const {
  const auto* talents =
      ConfigData::getInstance()->getFunctionConfig(_S_FUNCTION_CONFIG::HeroTalent);
  return talents && getMaxTaskLevel() >= talents->levelId;
}

void KZPlayer::onGetHeroUpTalentEvent() const {
  const auto hasPropsForTalent = [this](const KZHero* hero) {
    const HEROCOMMONTALENT* talent = hero->nextTalent();
    if (!talent) return false;
    const auto [propId, needed] = talent->prop_expend;
    return std::cmp_greater_equal(getPropNum(propId), needed);
  };
  // The tip is sent in both cases, because a false value is what switches the red point off again.
  dispatchFunctionTip(std::ranges::any_of(heroesOf(m_role.hero_ids), hasPropsForTalent),
                      e_MAIN_FINCTION_BUTTON::Team);
  if (areTalentsOpen()) engine::dispatchEvent(kTalentEvent);
}
