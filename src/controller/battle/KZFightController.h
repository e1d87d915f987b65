// Runs the idle fight under every screen: counts down, asks for a fight, replays it and shows what
// it earned. It also hands in the story's goals and moves the player from stage to stage.
#pragma once

#include "view/battle/KZDropsView.h"
#include "view/battle/KZFightView.h"
#include "view/battle/KZLevelGoalView.h"
#include "view/battle/KZStageSelectView.h"
#include "view/battle/ReplayClock.h"

class KZMainModel;

class KZFightController : public Node,
                          KZFightViewDelegate,
                          KZLevelGoalDelegate,
                          KZStatgeSelectDelegate {
 public:
  static KZFightController* create(Size size) { return makeAndInit<KZFightController>(size); }

  bool init(Size size);
  void update(float seconds) override;

  // Builds the screen anew for a stage.
  void viewSizeInit(unsigned level, bool keepCountdown);
  // Takes the screen down; the fights go on unseen.
  void onVisiblePress();

  KZMainModel* m_mainModel = nullptr;  // holds the last log; to be set before the first build

 private:
  // What is left to show of a fight's coins or experience.
  struct Loot {
    int during = 0;
    int atEnd = 0;
  };

  // The screen and the countdown (KZFightController.cpp)

  void buildGoalPanel();
  void buildStrip();
  void buildFightView(const s_LEVEL_CONFIG& stage);
  void onUpdateFormation();
  void setFightGet();
  void showEventButton();
  bool isWatched() const { return isVisible() && m_view; }

  void startTicking();
  void stopTicking();
  void countDownFrom(int seconds);
  void onRequestFight();
  void onRequestNextFight(bool fromRebuild) override;

  void on_HOOK_FIGHT_FAIL_MSG();
  void on_RANDOM_EVENT_MSG();
  void on_ViewFalse_Event();
  void on_ViewTrue_Event();

  void onShowLevelRate() override;
  void onHideLevelRate() override;
  void onShowRandEvent() override;
  void playFightBgmusic() override;
  void playBgmusic() override;

  // The replay and its drops (KZFightControllerReplay.cpp)

  const _HOOK_FIGHT_LOG& log() const;
  void on_HOOK_FIGHT_SUCCESS_MSG();
  void on_Fight_Hero_Levelup(const Event& event);
  void beginReplay();
  void endReplay();
  void onStartHookFight() override;
  void onJudgeFightEnd() override;
  bool isFightWin() const override;
  unsigned getMonsterId() const override;
  int getBegainFightNum() const override { return m_powerAtStart; }
  void onShowFightChange() override;

  void setFightDrop(Vec2 position) override;
  void setFightAward() override;
  void dropShare(_DropAwardType::Enum kind, Loot& loot, Vec2 position, const char* name);
  void dropRest(_DropAwardType::Enum kind, Loot loot, const char* name);
  void addDrop(_DropAwardType::Enum kind, unsigned id, int count, Vec2 position, std::string name);

  // Stages, goals and the guide (KZFightControllerStory.cpp)

  void onBtnFrontstage();
  void onBtnBehindstage();
  void onSwitchChapterTouch() override;
  void onShowChapter(int chapterId) override;
  void onShowWorld() override;
  void on_JUMP_HOOK_LEVEL_SUCCESS();

  void refreshGoal(bool taskDone);
  void closeGoalDescription();
  void onTouchToSwitchDesc() override;
  void onTouchToFightBoss() override;
  void on_FINISH_LEVEL_GOAL(const Event& event);
  void pointAtNextStage();
  void on_Challenge_Get_Suc_Boss(const Event& event);

  void onJudgeGuide(_S_GUIDE_PLAN_CONFIG::Enum trigger, unsigned level);
  void onJudgeRequestGuide(bool taskDone, bool fromRebuild);
  void guideOnFightStart();
  void guideOnFightEnd();

  // Seconds until the next request.
  static inline int m_nRequestFightTime = 0;

  KZFightView* m_view = nullptr;
  KZLevelGoalView* m_goal = nullptr;
  KZStageSelectView* m_strip = nullptr;
  Node* m_drops = nullptr;

  unsigned m_level = 0;
  int m_interval = 0;
  int m_ticksToSpeech = 0;
  bool m_shown = false;
  bool m_fighting = false;      // from a log's arrival, shown or not, until the next countdown
  bool m_replaying = false;     // until its last hit
  bool m_awardPending = false;  // until its last drops

  ReplayClock m_clock;
  int m_hitsToShow = 0;
  int m_powerAtStart = 0;
  int m_dropChances = 0;
  Loot m_coins;
  Loot m_experience;
};
