/*
 * Runs the team's free skill during a replay: a row of small challenges, a finishing card and then
 * the skill's effect. Accepting the skill creates m_freeSkill, the state that the later steps rely
 * on, so onFreeQTESkillBegin has to succeed first. Each challenge reports its grade to onQTEEnd,
 * which starts the next one until the list is empty. onFreeQTESkillEnd discards the state and, if
 * the fight ended meanwhile, brings up the result that was held back.
 */
#include "controller/battle/KZQTEFightController.h"
#include "view/battle/KZSkillAction.h"
#include "view/battle/qte/QTECountClick.h"
#include "view/battle/qte/QTEGoBack.h"
#include "view/battle/qte/QTEHold.h"
#include "view/battle/qte/QTESequenceClick.h"
#include "view/battle/qte/QTESequenceConnection.h"

namespace {

constexpr float kEnergyPerHit = 25;
constexpr int kBaseBonus = 3000;
constexpr int kAboveTheCards = 10;

enum ChallengeType { kConnection = 1, kSequenceClick, kGoBack, kCountClick, kHold };

QTELayer* named(QTELayer* challenge, const char* name) {
  // Null passes through, so createChallenge can hand a failed creation on to its caller.
  if (challenge) challenge->setName(name);
  return challenge;
}

// Null for an unknown type, and for a scene that cannot be played.
QTELayer* createChallenge(const _QTE_INFO& qte) {
  const std::string file = fmt::format("qte/qte_{}.csb", qte.id);
  switch (qte.type) {
    case kConnection:
      return named(QTESequenceConnection::create(file, qte.end_time), "QTESequenceLink");
    case kSequenceClick: return named(QTESequenceClick::create(file), "QTESequenceClick");
    case kGoBack: return named(QTEGoBack::create(file, qte.end_time), "QTESlide");
    case kCountClick: return named(QTECountClick::create(file, qte.click_count), "QTECountClick");
    case kHold: return named(QTEHold::create(file, qte.hold_time, qte.end_time), "QTEHoldClik");
    default: return nullptr;
  }
}

unsigned toId(const std::string& text) { return static_cast<unsigned>(std::atoi(text.c_str())); }

// One challenge of each group that has any, in random order.
std::vector<std::string> chooseChallenges(std::vector<std::string> groupIds) {
  // Each place swaps with a random one up to and including itself, which makes every order
  // possible. The list is a copy, so the skill's row in the config keeps its order.
  for (int i = 1; i < std::ssize(groupIds); ++i) {
    std::swap(groupIds[i], groupIds[KZCommon::getRandomNum(i + 1)]);
  }
  std::vector<std::string> chosen;
  for (const std::string& groupId : groupIds) {
    const _QTE_GROUP_INFO* group = findRow(config()->qteGroups, toId(groupId));
    // An unknown or empty group is left out and does not count as a challenge, so it cannot cost
    // the flawless bonus.
    if (!group || group->qte_csb_id.empty()) continue;
    const auto& ids = group->qte_csb_id;
    chosen.push_back(ids[KZCommon::getRandomNum(static_cast<int>(ids.size()))]);
  }
  return chosen;
}

int flawlessBonus(int challenges) {
  constexpr int kByCount[] = {2500, 2500, 2500, 2500, 2500, 2500, 5000, 4000, 6000};
  // The number of challenges is the index: six give 5000, eight give 6000, and nine or more are
  // beyond the table and give 0.
  return challenges < std::ssize(kByCount) ? kByCount[challenges] : 0;
}

}  // namespace

void KZQTEFightController::addCampEnery() { m_view->addEnergy(kEnergyPerHit); }

bool KZQTEFightController::onFreeQTESkillBegin() {
  // Refused while a record's skill is playing or another free skill runs, so two skills do not
  // overlap. Setting m_freeSkill here already makes onFightEnd wait.
  if (m_phase != Phase::Replaying || m_recordSkillRuns || m_freeSkill) return false;
  m_freeSkill = FreeSkill{};
  return true;
}

void KZQTEFightController::onFreeQTESkill(int skillId) {
  m_freeSkill->skill = &config()->skills.at(skillId);
  m_freeSkill->qteIds = chooseChallenges(m_freeSkill->skill->qte_id);
  // Kept apart because showNextChallenge empties qteIds, while showFinisher still needs the full
  // number.
  m_freeSkill->chosen = static_cast<int>(m_freeSkill->qteIds.size());
  addBonusCounter();
  showNextChallenge();
}

void KZQTEFightController::onFreeQTESkillEnd() {
  // The counter's parent holds the two pictures as well, so the whole group goes. This must
  // precede the reset, which drops the pointer.
  m_freeSkill->counter->getParent()->removeFromParent();
  m_freeSkill.reset();
  if (m_phase == Phase::Ending) showResult();
}

void KZQTEFightController::showNextChallenge() {
  auto& ids = m_freeSkill->qteIds;
  if (ids.empty()) return showFinisher();
  const _QTE_INFO* qte = findRow(config()->qtes, toId(ids.back()));
  // Taken off before anything can fail, so the call to itself below always works on a shorter list
  // and comes to an end.
  ids.pop_back();
  // An id without a row ends the skill with no finisher. A challenge that cannot be created is
  // merely passed over, but it stays in the chosen count, so the flawless bonus is lost.
  if (!qte) return m_view->endFreeSkill();
  QTELayer* challenge = createChallenge(*qte);
  if (!challenge) return showNextChallenge();
  challenge->setDelegate(this);
  m_view->addChild(challenge, kAboveTheCards);
}

void KZQTEFightController::onQTEEnd(QTELayer* layer, QTEGrade grade) {
  // Only a perfect grade earns the skill's bonus and counts towards the flawless one; other grades
  // still lead to the next challenge.
  if (grade == Perfect) {
    m_freeSkill->bonus += m_freeSkill->skill->qte_addtion_hurt_percent;
    ++m_freeSkill->passed;
  }
  m_view->showHeroPoses(grade == Perfect);
  layer->addCentered(make<ParticleSystem>("particle/fireWorks.plist"));
  // Runs when the star arrives, a second later. The old layer is removed before the next challenge
  // is added.
  const auto next = [this, layer] {
    showBonus();
    layer->removeFromParent();
    m_view->endHeroPoses();
    showNextChallenge();
  };
  addCentered(make<ParticleSystem>("particle/star4.plist"))
      ->runAction(act::sequence({act::moveTo(1, m_freeSkill->counter->getPosition()),
                                 act::call(next), act::removeSelf()}));
}

void KZQTEFightController::showFinisher() {
  // Three perfect challenges at 500 each make 1500; the flawless 2500 and the base 3000 raise that
  // to 7000, and the counter's text becomes 70.
  if (m_freeSkill->passed == m_freeSkill->chosen) {
    m_freeSkill->bonus += flawlessBonus(m_freeSkill->chosen);
  }
  m_freeSkill->bonus += kBaseBonus;
  showBonus();
  auto* card = KZSkillAction::createQTECard([this] {
    m_view->removeMask();
    // The skill's id is read when the card calls back, so m_freeSkill has to outlive the card.
    m_view->addQTESkillEffect(m_freeSkill->skill->id);
  });
  m_view->getMasklayerColor()->addCentered(card, 1);
}

void KZQTEFightController::addBonusCounter() {
  constexpr Vec2 kCorner{915, 1720};
  Node* group = addChild(make<Node>());
  group->setVisible(false);
  addAt(group, make<Sprite>("image/addimage.png"), {655, 1720}, kAnchorBottomLeft);
  addAt(group, make<Sprite>("image/percent.png"), kCorner, kAnchorBottomLeft);
  m_freeSkill->counter =
      addAt(group, make<GlyphLabel>("0", "number/hurt_add.png"), kCorner, kAnchorBottomRight);
  m_freeSkill->counter->setName("BonusCounter");
}

void KZQTEFightController::showBonus() {
  // The division drops the fraction: 3050 gives 30.
  m_freeSkill->counter->setString(std::to_string(m_freeSkill->bonus / 100));
}
