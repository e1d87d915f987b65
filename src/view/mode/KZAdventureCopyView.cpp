/*
 * Shows the stages of one copy type as badges with moving monsters, and opens a boss panel for the
 * stage that is touched. init() reads the stages and the player's progress, then matches badges to
 * stages by index; that index links m_badges, m_stages and the monsters' names from then on.
 * Badges up to and including m_passIndex are open. Entering the scene adds the missing monsters,
 * and a timer of one second keeps monsters and cards moving. A challenge ends in a call on the
 * delegate and closes the panel.
 */
#include "view/mode/KZAdventureCopyView.h"

#include <limits>

#include "view/battle/KZHeroSkeleton.h"
#include "view/mode/KZBossInfoView.h"

namespace {

constexpr float kIdleInterval = 1;
constexpr float kFirstMonsterScale = 0.5f;
constexpr float kMonsterScaleStep = 0.02f;

std::string monsterName(unsigned index) { return fmt::format("copyMonsterSpine{}", index); }

// One time in five.
void fidget(KZHeroSkeleton* monster) {
  // Of the numbers 0 to 19, only 0, 6, 12 and 18 pass: four in twenty.
  if (KZCommon::getRandomNum(20) % 6 != 0) return;
  const auto state =
      static_cast<_STATE_MACHINE::Enum>(KZCommon::getRandomNum(_STATE_MACHINE::Walk + 1));
  monster->setStateMachine(state, state >= _STATE_MACHINE::Win);
}

// Builds a random round of two to five swings, then straightens the card and rests for three to
// seven seconds. The rest belongs to the action, so onUpdate() does not start another round until
// it is over.
IntervalAction* wobble() {
  constexpr float kTilt = 5;
  const float swingSeconds = KZCommon::getRandomNum(10) / 20.f;
  const int swings = 2 + KZCommon::getRandomNum(4);
  const float restSeconds = 3 + KZCommon::getRandomNum(5);
  IntervalAction* swing =
      act::sequence({act::rotateTo(swingSeconds, kTilt), act::rotateTo(swingSeconds, -kTilt)});
  return act::sequence(
      {act::repeat(swing, swings), act::rotateTo(0.1f, 0), act::delay(restSeconds)});
}

}  // namespace

// Bought attempts plus the allowance, less those used: 2 + 3 - 4 leaves 1. The result may be
// negative, so callers compare it with zero instead of testing for equality.
int remainingChallenges(_COPY_TYPE::Enum type, int allowance) {
  // Widened, since the server's counts may be anything.
  const int64_t left =
      int64_t{player()->getCopyBuyCount(type)} + allowance - player()->getCopyChanllengeCount(type);
  // Clamped before narrowing, so an extreme count stays at the limit of int and keeps its sign.
  return static_cast<int>(
      std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool KZAdventureCopyView::init(Size size, _COPY_TYPE::Enum type) {
  setName("view_adventure_copy_kz");
  if (!loadScene(fmt::format("AdventureCopy{}.csb", static_cast<int>(type)), size)) return false;
  m_type = type;
  config()->getGameCopyConfig(type, m_stages);
  m_passIndex = player()->getCopyMax(type);
  // Needs m_stages, whose size limits the number of badges.
  findBadges();
  schedule("idle", kIdleInterval, [this](float) { onUpdate(); });
  return true;
}

void KZAdventureCopyView::findBadges() {
  for (Node* child : find("Panel_Copy")->getChildren()) {
    const size_t index = m_badges.size();
    if (index == m_stages.size()) return child->setVisible(false);
    // The new name counts from zero like the stages, while the scene's cards count from one: badge
    // 0 holds "Sprite_Card1".
    child->setName(fmt::format("GameCopyBadge{}", index));
    m_badges.push_back(
        {dynamic_cast<Widget*>(child), child->find(fmt::format("Sprite_Card{}", index + 1))});
  }
}

void KZAdventureCopyView::onEnter() {
  KZViewBase::onEnter();
  onLoadMonsterSpine();
}

void KZAdventureCopyView::addListenerUI() {
  // The index is captured by value, as the loop variable is gone when the touch comes.
  for (unsigned index = 0; index < m_badges.size(); ++index) {
    bindRelease(m_badges[index].widget, [this, index] { onMonsterTouch(index); });
  }
  onRelease("Button_Text_CopyReturn", [this] { m_delegate->onReturnTouch(); });
}

void KZAdventureCopyView::onLoadMonsterSpine() {
  for (unsigned index = 0; index < m_badges.size(); ++index) {
    Widget* badge = m_badges[index].widget;
    badge->setVisible(index <= m_passIndex);
    // The view may enter more than once; the lookup by name keeps a badge from getting a second
    // monster.
    if (badge->isVisible() && !badge->getChildByName(monsterName(index))) addMonster(index);
  }
}

void KZAdventureCopyView::addMonster(unsigned index) {
  auto* monster =
      KZHeroSkeleton::createWithFile(m_stages[index].monster_id, _SKELETON_DIRECTION::Front);
  // The badge then stays without a monster, and onUpdate() passes over it.
  if (!monster) return;
  Widget* badge = m_badges[index].widget;
  const Vec2 home = badge->find(fmt::format("Node_MonsterCopy{}", index + 1))->getPosition();
  monster->setName(monsterName(index));
  // Later monsters are slightly larger: index 0 has scale 0.5 and index 5 has 0.6.
  monster->setScale(kFirstMonsterScale + kMonsterScaleStep * index);
  monster->setHomePosition(home);
  monster->setSkillPosition(home);
  monster->setPosition(home);
  monster->m_hitCallback = [](KZHeroSkeleton* figure) { figure->onLose(); };
  monster->m_skillEndCallback = [monster] { monster->onWin(true); };
  badge->addChild(monster)->onWin(true);
}

void KZAdventureCopyView::onUpdate() {
  for (unsigned index = 0; index < m_badges.size(); ++index) {
    const auto& [badge, card] = m_badges[index];
    // The cast gives null for a badge that has no monster yet.
    if (auto* monster = dynamic_cast<KZHeroSkeleton*>(badge->getChildByName(monsterName(index)))) {
      fidget(monster);
    }
    if (index > m_passIndex) {
      card->stopAllActions();
    } else if (!card->hasActions()) {
      // Started only on an idle card, so rounds do not overlap.
      card->runAction(wobble());
    }
  }
}

void KZAdventureCopyView::onMonsterTouch(unsigned index) {
  // With a pass index of 3, stages 0 to 3 open and stage 4 only shows the tip.
  if (index > m_passIndex) return showTip("copynotopen");
  onInitWithMonster(m_stages[index]);
}

void KZAdventureCopyView::onInitWithMonster(const s_GAME_COPY_CONFIG& stage) {
  m_bossPanel = addChild(KZBossInfoView::create(getContentSize()));
  if (!m_bossPanel) return;
  m_bossPanel->setBossInfoType(_E_BOSSINFO_TYPE::Copy);
  m_bossPanel->onInitWithId(stage.monster_id);
  m_bossPanel->setBossDrop(stage.drop_id);
  m_bossPanel->setRecommendFight(stage.recommend_fighting);
  const int left = remainingChallenges(m_type, stage.challenge_count);
  // The last argument is true once no attempts are left.
  m_bossPanel->setBossLaveVal(true, fmt::format("{}:{}", language("laveValue"), left), left <= 0);
  bindRelease(m_bossPanel->getBossCloseButton(), [this] { onCloseMonsterLayer(); });
  // The stage is held by reference into m_stages, so that container must not change while the
  // panel is open.
  bindRelease(m_bossPanel->getBossRightButton(), [this, &stage] { onChallengeTouch(stage); });
}

void KZAdventureCopyView::onChallengeTouch(const s_GAME_COPY_CONFIG& stage) {
  // Counted again at the touch, because the player's counts may have changed since the panel
  // opened.
  if (remainingChallenges(m_type, stage.challenge_count) > 0) {
    m_delegate->onRequestFightInfo(stage.id);
  } else {
    m_delegate->onChallengesSpent();
  }
  // Comes last, since it removes the panel whose button is being handled.
  onCloseMonsterLayer();
}

void KZAdventureCopyView::onCloseMonsterLayer() {
  // Needs an open panel. The member is cleared before the removal, so it does not keep pointing at
  // a panel that is gone.
  std::exchange(m_bossPanel, nullptr)->removeFromParent();
}
