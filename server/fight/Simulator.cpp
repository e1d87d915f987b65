// Each side pools its HP and averages its defences. Fighters act as often as their speed allows,
// until one pool is empty.
#include "server/fight/Simulator.h"

#include <cmath>

#include "model/config/Stats.h"

namespace server {
namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;
using Record = gameobj::FightItemInfo;

// The numbers of the log.
enum Result { kWin = 1, kLoss };
enum CampNumber { kOwnCamp = 1, kEnemyCamp };
enum AttackerEffect { kHeal = 1 };
enum TargetEffect { kHit = 1, kCritical, kDodged };

// In tenths of a second; an attack's animation takes six.
constexpr int kRecordGap = 7;

constexpr int kBaseSpeed = 100;
constexpr int kSpreadPercent = 12;
// A side has good days and bad ones, so that a close match can go either way.
constexpr int kFormPercent = 20;
constexpr int kHighestDodge = kFactorOne / 2;
// A defence of this much halves a blow.
constexpr int kHalvingDefence = 100;
constexpr int kHalvingDefencePerLevel = 15;
// Healers attack while their side has more than this share of its HP.
constexpr double kHealthyShare = 0.8;

// The length aimed at, when the sides would take longer.
constexpr double kMostOwnHits = 12;
// What skills and criticals add to the average blow.
constexpr double kAverageLuck = 1.25;
// Lengthens a fight that luck has cut short.
constexpr double kSoftening = 0.8;
constexpr int kMostAttempts = 8;
// From this record on every blow is harder than the last, so that healers cannot hold out for ever.
constexpr int kFirstFuriousRecord = 30;
constexpr double kFury = 1.15;

double share(double tenThousandths) { return tenThousandths / kFactorOne; }

double actionRate(const Fighter& fighter) {
  return kBaseSpeed + std::max(0, fighter.attributes[Attribute::AtkSpeed]);
}

double attackOf(const Fighter& fighter) {
  return std::max(
      {1, fighter.attributes[Attribute::PhyAtk], fighter.attributes[Attribute::MagAtk]});
}

struct Camp {
  Camp(const Side& side, CampNumber campNumber, int woundedHp)
      : fighters(side),
        number(campNumber),
        fullHp(std::max(1, woundedHp > 0 ? woundedHp : totalOf(side, Attribute::Hp))),
        hp(fullHp) {}

  int average(Attribute::Enum attribute) const {
    return totalOf(fighters, attribute) / static_cast<int>(fighters.size());
  }

  // A plain blow of that attacker on this camp.
  double blowFrom(const Fighter& attacker) const {
    const bool magic =
        attacker.attributes[Attribute::MagAtk] > attacker.attributes[Attribute::PhyAtk];
    const double halving = kHalvingDefence + kHalvingDefencePerLevel * attacker.level;
    const int defence = std::max(0, average(magic ? Attribute::MagDef : Attribute::PhyDef));
    return attackOf(attacker) * halving / (halving + defence);
  }

  double timeToFallTo(const Camp& attackers) const {
    double damageRate = 0;
    for (const Fighter& attacker : attackers.fighters) {
      damageRate += blowFrom(attacker) * actionRate(attacker) * kAverageLuck;
    }
    return fullHp / damageRate;
  }

  // Returns how much of it was needed.
  int heal(double amount) {
    const int healed = std::min(stats::saturate(amount), fullHp - hp);
    hp += healed;
    return healed;
  }

  void describe(gameobj::FightCampInfo& info) const {
    int levels = 0;
    for (const Fighter& fighter : fighters) levels += fighter.level;
    info.set_avr_level(levels / fighters.size());
    info.set_total_hp(fullHp);
    info.set_phy_def(average(Attribute::PhyDef));
    info.set_mag_def(average(Attribute::MagDef));
    info.set_dodge(average(Attribute::Dodge));
    info.set_back_hurt(average(Attribute::BackHurt));
  }

  const Side& fighters;
  CampNumber number;
  int fullHp;
  int hp;
  double form = 1;
};

// The factor on the blows and heals of both sides that gives a fight a length worth watching. Being
// the same for both, it favours neither.
double pacing(const Camp& own, const Camp& enemy, int leastOwnHits) {
  double ownRate = 0;
  for (const Fighter& fighter : own.fighters) ownRate += actionRate(fighter);
  const double hits = ownRate * std::min(own.timeToFallTo(enemy), enemy.timeToFallTo(own));
  return hits / std::max<double>(leastOwnHits, std::min(hits, kMostOwnHits));
}

class Bout {
 public:
  Bout(const Camp& own, const Camp& enemy, double force, Random& random)
      : m_own(own), m_enemy(enemy), m_force(force), m_random(random) {
    for (Camp* camp : {&m_own, &m_enemy}) {
      camp->form = vary(kFormPercent);
      for (int index = 0; index < std::ssize(camp->fighters); ++index) {
        const double readiness = m_random.between(1, 100) / 100.0;
        m_turns.push_back({camp, index, readiness / actionRate(camp->fighters[index])});
      }
    }
  }

  Fight play() {
    Fight fight;
    for (int count = 1; m_own.hp > 0 && m_enemy.hp > 0; ++count) {
      if (count >= kFirstFuriousRecord) m_fury *= kFury;
      Turn& turn = *std::ranges::min_element(m_turns, {}, &Turn::due);
      turn.due += 1 / actionRate(turn.camp->fighters[turn.index]);
      fight.log.add_seq_times(count * kRecordGap);
      act(*turn.camp, turn.index, *fight.log.add_fight_log());
    }
    fight.won = m_own.hp > 0;
    fight.enemyHpLeft = m_enemy.hp;
    return fight;
  }

 private:
  struct Turn {
    Camp* camp;
    int index;
    double due;
  };

  double vary(int percent) { return 1 + m_random.between(-percent, percent) / 100.0; }

  const Fighter::Skill* chooseSkill(const Fighter& fighter, const Camp& camp) {
    for (const Fighter::Skill& skill : fighter.skills) {
      if (skill.heals && camp.hp > camp.fullHp * kHealthyShare) continue;
      if (m_random.chance(skill.chance, kFactorOne)) return &skill;
    }
    return nullptr;
  }

  void act(Camp& camp, int index, Record& record) {
    const Fighter& fighter = camp.fighters[index];
    const Fighter::Skill* skill = chooseSkill(fighter, camp);
    record.set_attack_camp(camp.number);
    record.set_attacker_idx(index);
    record.set_attacker_id(fighter.id);
    record.set_attack_count(1);
    record.set_skill_id(skill ? skill->id : 0);

    const double force =
        m_force * camp.form * vary(kSpreadPercent) * (skill ? share(skill->effect) : 1);
    if (skill && skill->heals) {
      record.set_attacker_effect(kHeal);
      record.set_hurt(camp.heal(std::ceil(attackOf(fighter) * force)));
    } else {
      strike(fighter, camp, force * m_fury, record);
    }
  }

  void strike(const Fighter& fighter, Camp& camp, double force, Record& record) {
    Camp& target = &camp == &m_own ? m_enemy : m_own;
    const int dodge = std::min(target.average(Attribute::Dodge), kHighestDodge);
    if (record.skill_id() == 0 && m_random.chance(dodge, kFactorOne)) {
      return record.set_injurter_effect(kDodged);
    }
    const bool critical = m_random.chance(fighter.attributes[Attribute::Crit], kFactorOne);
    if (critical) force *= std::max(1.0, share(fighter.attributes[Attribute::CritHurt]));
    const int hurt = std::max(1, stats::saturate(target.blowFrom(fighter) * force));
    record.set_injurter_effect(critical ? kCritical : kHit);
    record.set_hurt(hurt);
    target.hp = std::max(0, target.hp - hurt);

    record.set_suck_blood(camp.heal(hurt * share(fighter.attributes[Attribute::SuckBlood])));
    // Thorns never decide a fight: it ends on a blow.
    const int thorns = stats::saturate(hurt * share(target.average(Attribute::BackHurt)));
    record.set_back_hurt(std::min(thorns, camp.hp - 1));
    camp.hp -= record.back_hurt();
  }

  Camp m_own;
  Camp m_enemy;
  double m_force;
  double m_fury = 1;
  Random& m_random;
  std::vector<Turn> m_turns;
};

int ownHitsOf(const Fight& fight) {
  return std::ranges::count(fight.log.fight_log(), uint32_t{kOwnCamp}, &Record::attack_camp);
}

}  // namespace

Fight simulate(const Side& own, const Side& enemy, Random& random, FightRules rules) {
  require(!own.empty() && !enemy.empty(), "a side has no fighters");
  const Camp ownCamp(own, kOwnCamp, 0);
  const Camp enemyCamp(enemy, kEnemyCamp, rules.enemyHp);

  Fight fight;
  double force = pacing(ownCamp, enemyCamp, rules.leastOwnHits);
  for (int attempt = 0; attempt < kMostAttempts; ++attempt, force *= kSoftening) {
    fight = Bout(ownCamp, enemyCamp, force, random).play();
    if (ownHitsOf(fight) >= rules.leastOwnHits) break;
  }

  fight.log.set_fight_result(fight.won ? kWin : kLoss);
  ownCamp.describe(*fight.log.mutable_self_camp_info());
  enemyCamp.describe(*fight.log.mutable_enemy_camp_info());
  for (const Fighter& fighter : enemy) fight.log.add_enemy_ids(fighter.id);
  fight.log.set_enemy_fighting(powerOf(enemy));
  return fight;
}

}  // namespace server
