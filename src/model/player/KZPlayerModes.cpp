/*
 * Holds the expedition line-up, the counters of the copies by type, and the lookup of shops. The
 * line-up is a list of hero ids in which 0 marks an empty place, and a hero needs fights left to
 * join it. The number getters answer 0 for a copy type that has no record yet.
 */
#include <algorithm>

#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"

int KZPlayer::getExpeditionPlayVal(unsigned heroId) const {
  if (heroId == 0) return 0;
  const unsigned* left = findRow(m_expedition.hero_values, heroId);
  // A hero without an entry of its own still has the full number from the config.
  return left ? static_cast<int>(*left) : ConfigData::getInstance()->getExpeditionPlayVal();
}

bool KZPlayer::getExpeditionIsBattle(unsigned heroId) const {
  // Id 0 is ruled out first, because it would match the empty places.
  return heroId != 0 && std::ranges::count(m_expedition.hero_embattle, heroId) > 0;
}

void KZPlayer::getExpeditionBattleID(std::vector<unsigned>& out) const {
  std::ranges::remove_copy(m_expedition.hero_embattle, std::back_inserter(out), 0U);
}

KZHero* KZPlayer::getExpeditionBattle(int index) const {
  const auto& lineUp = m_expedition.hero_embattle;
  return index >= 0 && index < std::ssize(lineUp) ? getHeroInfo(lineUp[index]) : nullptr;
}

void KZPlayer::getExpeditionBattle(std::vector<KZHero*>& out, bool onlyAvailable) {
  auto& lineUp = m_expedition.hero_embattle;
  if (onlyAvailable) {
    // Changes the stored line-up, not just the result. Empty places go too, since id 0 has no
    // fights left: {5, 0, 7} becomes {5, 7}, and hero 7 moves from place 2 to place 1.
    std::erase_if(lineUp, [this](unsigned id) { return getExpeditionPlayVal(id) <= 0; });
  }
  std::ranges::copy(heroesOf(lineUp), std::back_inserter(out));
}

int KZPlayer::getExpeditionFight() const { return fightingOf(m_expedition.hero_embattle); }

int KZPlayer::updateExpeditionBattle(unsigned oldId, unsigned newId) {
  auto& lineUp = m_expedition.hero_embattle;
  // An oldId of 0 looks for an empty place to join, and a newId of 0 empties the place of oldId.
  // The result is the place changed, or a code that tells why nothing was.
  const bool joins = oldId == 0;
  for (int place = 0; place < kTeamPlaces; ++place) {
    // The list may be shorter than the team, and the place just behind its end counts as empty. In
    // {5, 7}, hero 9 joins at place 2, for which the list grows; in {5, 0, 7} it takes place 1.
    const bool pastTheEnd = place == std::ssize(lineUp);
    const unsigned standing = pastTheEnd ? 0 : lineUp[place];
    if (standing != oldId) {
      if (pastTheEnd || (joins && standing == newId)) return kNothingToChange;
      continue;
    }
    if (joins && getExpeditionPlayVal(newId) <= 0) return kNoFightsLeft;
    if (oldId == newId) return kNothingToChange;
    // An empty place may come before the one where the hero stands already.
    if (joins && getExpeditionIsBattle(newId)) return kNothingToChange;
    if (pastTheEnd) lineUp.emplace_back();
    lineUp[place] = newId;
    return place;
  }
  return kNoSuchPlace;
}

void KZPlayer::addGameCopyData(const std::vector<_COPY_INFO>& copies) {
  for (const _COPY_INFO& copy : copies) m_copies[copy.copy_type] = copy;
}

void KZPlayer::updateCopyData(_COPY_TYPE::Enum type, bool isChallenge, int delta, unsigned copyId) {
  // Creates the record when the type has none, which is why copy_type is set below.
  _COPY_INFO& copy = m_copies[type];
  copy.copy_type = type;
  int& count = isChallenge ? copy.challenge_count : copy.buy_count;
  count = stats::add(count, delta);
  // An id is kept once, so finishing a copy again does not change which one is last.
  if (copyId != 0 && std::ranges::count(copy.finish_copy_id, copyId) == 0) {
    copy.finish_copy_id.push_back(copyId);
  }
}

unsigned KZPlayer::getCopyMax(_COPY_TYPE::Enum type) const {
  const _COPY_INFO* copy = findRow(m_copies, type);
  // The copy finished last in order of recording, not the highest id.
  return copy && !copy->finish_copy_id.empty() ? copy->finish_copy_id.back() : 0;
}

int KZPlayer::getCopyChanllengeCount(_COPY_TYPE::Enum type) const {
  const _COPY_INFO* copy = findRow(m_copies, type);
  return copy ? copy->challenge_count : 0;
}

int KZPlayer::getCopyBuyCount(_COPY_TYPE::Enum type) const {
  const _COPY_INFO* copy = findRow(m_copies, type);
  return copy ? copy->buy_count : 0;
}

_SHOP_INFO* KZPlayer::getPlayerShopInfo(_SHOP_TYPE::Enum type) { return findRow(m_shops, type); }
