/*
 * Loads the player's state from login data and updates currencies, carried skills and random
 * events. A first login fills a separate object and moves it over the singleton, while a repeated
 * login changes the singleton in place, so that items still held remain the same objects. Either
 * way the pieces enter the bag before the heroes are read, because each owned hero takes its worn
 * pieces out of it.
 */
#include "model/player/KZPlayer.h"

#include <algorithm>

#include "engine/scene/Events.h"
#include "model/config/ConfigData.h"

namespace {

constexpr size_t kGoldDrawCounter = 1;

// Null for what the role does not count, such as experience.
unsigned s_PLAYER_INFO::*purseOf(KZPlayer::Currency currency) {
  switch (currency) {
    case ItemChildType::Coin: return &s_PLAYER_INFO::coin;
    case ItemChildType::FriendPoint: return &s_PLAYER_INFO::friend_dot;
    case ItemChildType::Soul: return &s_PLAYER_INFO::hun_dot;
    case ItemChildType::Diamond: return &s_PLAYER_INFO::diamond;
    case ItemChildType::ExpeditionPoint: return &s_PLAYER_INFO::expedition_dot;
    case ItemChildType::RankPoint: return &s_PLAYER_INFO::rank_dot;
    case ItemChildType::ArenaPoint: return &s_PLAYER_INFO::pvp_dot;
    default: return nullptr;
  }
}

}  // namespace

KZPlayer* KZPlayer::getInstance() {
  // Never deleted, so it outlives every static object that might still use it at exit.
  static auto* const instance = new KZPlayer;
  return instance;
}

void KZPlayer::init(const s_PLAYER_INFO& role, const std::vector<s_EQUIP_INFO>& equips,
                    const std::vector<_HERO_INFO>& heroes, const std::vector<s_PROP_INFO>& props,
                    const std::vector<_TASK_INFO>& tasks, const std::vector<_LEVEL_INFO>& levels) {
  // Whatever is not filled below returns to its default when `fresh` replaces this object, so a
  // value that must survive a login has to be copied like the server id.
  KZPlayer fresh;
  fresh.m_serverId = m_serverId;
  fresh.takeRole(role);
  for (const s_EQUIP_INFO& piece : equips) fresh.addPiece(piece, false);
  fresh.replaceProps(props, false);
  for (const auto& [id, row] : ConfigData::getInstance()->heroes) {
    fresh.m_heroes[id] = KZHero::create(id);
  }
  fresh.takeHeroes(heroes);
  fresh.takeTasks(tasks);
  for (const _LEVEL_INFO& level : levels) fresh.m_winRates[level.level_id] = level;
  // Adding leaves the bags unsorted, so they are sorted once, after the worn pieces have left.
  fresh.sortEquips();
  fresh.sortProps();
  *this = std::move(fresh);
}

void KZPlayer::init(const s_PLAYER_INFO& role, const std::vector<_HERO_INFO>& heroes,
                    const _TASK_INFO& task) {
  init(role, {}, heroes, {}, {task}, {});
}

void KZPlayer::refurbishLoginData(const s_PLAYER_INFO& role,
                                  const std::vector<s_EQUIP_INFO>& equips,
                                  const std::vector<_HERO_INFO>& heroes,
                                  const std::vector<s_PROP_INFO>& props,
                                  const std::vector<_TASK_INFO>& tasks) {
  takeRole(role);
  // Must run before takeHeroes(): it puts worn pieces back into the bag, where the heroes look for
  // them.
  const bool newPieces = replaceEquips(equips);
  const bool newProps = replaceProps(props, true);
  takeHeroes(heroes);
  takeTasks(tasks);
  sortProps();

  // Announced only now, when listeners can read the new role, bags, heroes and tasks together.
  equipBagChanged();
  engine::dispatchEvent(kPropBagEvent, newProps);
  if (newPieces || newProps) dispatchFunctionTip(true, e_MAIN_FINCTION_BUTTON::Knapsack);
  onGetHeroUpTalentEvent();
}

void KZPlayer::takeRole(const s_PLAYER_INFO& role) {
  m_role = role;
  m_goldDrawTime = role.draw_count[kGoldDrawCounter];
  ConfigData::getInstance()->onReplaceIllegalChar(m_role.role_name, '*');
}

void KZPlayer::takeHeroes(const std::vector<_HERO_INFO>& heroes) {
  for (const _HERO_INFO& record : heroes) {
    KZHero* hero = getHeroInfo(record.config_id);
    if (!hero) continue;
    hero->m_owned = true;
    hero->setHeroInfo(record);
    // Needs the record set just above, and does nothing without one.
    hero->initEquipSlots(m_equips);
  }
  // Reads the team from the role, so takeRole() must have run before.
  refreshHeroIsEmbattleState();
}

void KZPlayer::takeTasks(const std::vector<_TASK_INFO>& tasks) {
  m_tasks.clear();
  for (const _TASK_INFO& task : tasks) m_tasks[task.task_type].push_back(task);
}

// Undresses every hero too. What the player held already stays the same object, flag and all,
// since an open screen may be showing it.
bool KZPlayer::replaceEquips(const std::vector<s_EQUIP_INFO>& records) {
  // Bag and worn pieces are pooled here and matched by id. With 5 and 8 held and records for 8 and
  // 9, piece 8 keeps its object, 9 is added as new, and 5 is released on return.
  EquipBag held = std::exchange(m_equips, {});
  for (const auto& [id, hero] : m_heroes) {
    for (auto& piece : std::exchange(hero->m_equips, {})) {
      if (piece) held.push_back(piece);
    }
  }
  bool anyNew = false;
  for (const s_EQUIP_INFO& record : records) {
    const auto piece = std::ranges::find(held, static_cast<int>(record.id), &KZEquip::getItemId);
    if (piece == held.end()) {
      anyNew |= addPiece(record, true);
      continue;
    }
    (*piece)->setEquipInfo(record);
    m_equips.push_back(*piece);
    held.erase(piece);
  }
  return anyNew;
}

bool KZPlayer::replaceProps(const std::vector<s_PROP_INFO>& records, bool flagNew) {
  const PropBag held = std::exchange(m_props, {});
  bool anyNew = false;
  for (const s_PROP_INFO& record : records) {
    const auto before = std::ranges::find(held, static_cast<int>(record.id), &KZProps::getItemId);
    // m_props starts empty, so a hit means that an earlier record named the same item: counts 3
    // and 4 become one stack of 7. Testing this first also keeps a held stack from being pushed
    // twice.
    if (KZProps* listedTwice = getPropByID(record.id)) {
      listedTwice->setCount(listedTwice->getCount() + record.count);
    } else if (before != held.end()) {
      (*before)->setCount(record.count);
      m_props.push_back(*before);
    } else {
      anyNew |= addStack(record, flagNew);
    }
  }
  return anyNew;
}

int KZPlayer::getCoinNum(Currency currency) const {
  // Bound coin reads as coin, but nothing is ever credited to it.
  const auto purse = purseOf(currency == ItemChildType::BoundCoin ? ItemChildType::Coin : currency);
  return purse ? stats::saturate(m_role.*purse) : 0;
}

void KZPlayer::updateExistingCoinNum(Currency currency, int amount) {
  // The purses are unsigned, so a negative amount would wrap to a huge balance; it is stored as 0.
  if (const auto purse = purseOf(currency)) m_role.*purse = std::max(amount, 0);
}

void KZPlayer::updateExistingMoneyNum(Currency currency, int delta) {
  // Spending more than there is empties the purse: 30 with a delta of -50 gives -20, stored as 0.
  updateExistingCoinNum(currency, stats::add(getCoinNum(currency), delta));
}

void KZPlayer::updateQteSkill(unsigned skillId) {
  auto& skills = m_role.qte_skill;
  // A 0 marks a vacant place, and the other skills keep theirs. From 4, 0, 7, passing 7 leaves 4,
  // 0, 0, while passing 9 gives 4, 9, 7. With no vacant place a new skill is ignored.
  if (const auto carried = std::ranges::find(skills, skillId); carried != skills.end()) {
    *carried = 0;
  } else if (const auto vacant = std::ranges::find(skills, 0U); vacant != skills.end()) {
    *vacant = skillId;
  }
}

void KZPlayer::setRandomEventVal(int delta) {
  // The total stays within 0 and kMostRandomEvents: 8 waiting plus 5 gives 10.
  m_role.event_count = std::clamp(stats::add(getRandEventVal(), delta), 0, kMostRandomEvents);
}
