// The screen of a special fight: both camps, their bars, and the energy ring of the free skill.
#pragma once

#include "view/battle/Battlefield.h"
#include "view/widget/KZViewBase.h"

class KZQTEFightViewDelegate {
 public:
  virtual ~KZQTEFightViewDelegate() = default;

  virtual void onExitFight() = 0;
  // The player asks for the free skill; true lets it run until onFreeQTESkillEnd().
  virtual bool onFreeQTESkillBegin() = 0;
  // Its opening card is over, and the challenges may start.
  virtual void onFreeQTESkill(int skillId) = 0;
  virtual void onFreeQTESkillEnd() = 0;
  // The caster of a record's skill has finished.
  virtual void onSkillEnd() = 0;
  // A record's hit has been shown.
  virtual void onJudgeFightEnd(bool ownHit) = 0;
};

class KZQTEFightView : public KZViewBase {
 public:
  using Figures = std::vector<KZHeroSkeleton*>;

  static KZQTEFightView* create(KZQTEFightViewDelegate* delegate) {
    return makeAndInit<KZQTEFightView>(delegate);
  }
  bool init(KZQTEFightViewDelegate* delegate);
  ~KZQTEFightView() override;

  void setQteBgImage(const std::string& name);
  void initUI(int ownHp, int enemyHp);
  void setEnemyBloodbar(int change) { m_field.enemy.bar.updateBlood(change); }
  // A null keeps its place empty; figures beyond the places are left out.
  void addHero(const Figures& own, const Figures& enemies);
  Battlefield& field() { return m_field; }

  void showOpening(const std::string& title);
  void showOpponent(const std::string& name, const std::string& head);
  void showOpponentName(const std::string& name) { setText("MonsterName", name); }
  void setExitTouchable(bool touchable) { m_exitButton->setTouchEnabled(touchable); }

  // A dark sheet over the whole scene that swallows touches. There is one at a time.
  Node* getMasklayerColor();
  void removeMask();

  // The free skill (KZQTEFightViewSkill.cpp)

  void addEnergy(float percent);
  // The standing heroes cheer or despair, until they are told to stand again.
  void showHeroPoses(bool cheer);
  void endHeroPoses();
  // Plays on the enemies, and then ends the free skill.
  void addQTESkillEffect(int skillId);
  void endFreeSkill();

 private:
  void addCamp(Battlefield::Camp& camp, const Figures& figures, const std::vector<Vec2>& places);

  void initEnergyRing();
  void resetEnergy();
  void onShowFreeSkillEffect();
  void procCompleteEvent(Node* effect, Node* mask);

  KZQTEFightViewDelegate* m_delegate = nullptr;
  Battlefield m_field;
  Node* m_fightLayer = nullptr;
  std::vector<Vec2> m_ownPlaces;
  std::vector<Vec2> m_enemyPlaces;
  Widget* m_exitButton = nullptr;
  ProgressTimer* m_energyRing = nullptr;
  ProgressTimer* m_energyGlow = nullptr;
  RefPtr<Node> m_mask;
};
