// The idle fight: the team on its way, the monster that meets it, and the replay of their fight.
#pragma once

#include <set>

#include "view/battle/Battlefield.h"
#include "view/widget/KZViewBase.h"

class KZFightSceneView;

class KZFightViewDelegate {
 public:
  virtual void onShowLevelRate() = 0;
  virtual void onHideLevelRate() = 0;
  virtual void onShowRandEvent() = 0;
  // After the start animation, and after every skill.
  virtual void onStartHookFight() = 0;
  // Once for every record.
  virtual void onJudgeFightEnd() = 0;
  virtual bool isFightWin() const = 0;
  virtual void onRequestNextFight(bool fromRebuild) = 0;
  virtual void setFightAward() = 0;
  virtual void setFightDrop(Vec2 position) = 0;
  virtual void playFightBgmusic() = 0;
  virtual void playBgmusic() = 0;
  virtual unsigned getMonsterId() const = 0;
  virtual void onShowFightChange() = 0;
  virtual int getBegainFightNum() const = 0;

 protected:
  ~KZFightViewDelegate() = default;
};

class KZFightView : public KZViewBase {
 public:
  // Null when the scene cannot be built.
  static KZFightView* create(unsigned sceneId, Size size, const std::string& levelName) {
    return makeAndInit<KZFightView>(sceneId, size, levelName);
  }

  bool init(unsigned sceneId, Size size, const std::string& levelName);
  void onEnter() override;

  void setFightViewDelegate(KZFightViewDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();
  void initHero(const std::vector<unsigned>& heroIds);

  // Between fights

  // Shows the seconds until the next fight; 0 hides them.
  void onFindingEffect(int seconds);
  void setWaitDialog(bool show);
  void setRandEventVisible(bool show);
  void setLevelGet(int winRate, int coinPerHour, int expPerHour);
  // True toggles the panel of these rates, false hides it.
  void setLevelGetView(bool show);

  // A fight, in order (KZFightViewReplay.cpp)

  // Only the first of the log's enemies shows.
  void on_Msg_Loading_Hook_Fight_Monster_Finish(const _HOOK_FIGHT_LOG& log);
  // False for a record that cannot be shown.
  bool setFightData(const _FIGHT_INFO& record);
  void onShowHeroLevelUp(unsigned heroId) { m_levelUps.insert(heroId); }
  void onShowEndHero();
  void onFightEnd();

 private:
  bool onLoadFightUI(unsigned sceneId, const std::string& levelName);
  void resumeJourney();
  void addFinder();
  void showFinder();
  void say(const KZHeroSkeleton& speaker, const std::string& line);

  void onShowStartAnimation(int ownHp, int enemyHp);
  void showLevelUps();
  void onShowEndAnimation();

  KZFightViewDelegate* m_delegate = nullptr;
  KZFightSceneView* m_scene = nullptr;
  bool m_onFoot = false;
  Battlefield m_field;
  std::vector<Vec2> m_heroPlaces;
  std::vector<Vec2> m_monsterPlaces;
  std::set<unsigned> m_levelUps;

  SkeletonAnimation* m_finder = nullptr;
  GlyphLabel* m_countdown = nullptr;
  bool m_searching = false;
  Sprite* m_bubble = nullptr;
};
