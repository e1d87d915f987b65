// Replays the log of a special fight over the whole screen, and runs the team's free skill.
#pragma once

#include "view/battle/KZQTEFightView.h"
#include "view/battle/ReplayClock.h"
#include "view/battle/qte/QTELayer.h"

struct _KZ_QTE_FIGHT_TYPE {
  enum Enum { TaskBoss, Arena, Mine, RandomEvent, Adventure, Expedition };
};

class KZQTEFightController : public Layer, KZQTEFightViewDelegate, QTEViewDelegate {
 public:
  using Kind = _KZ_QTE_FIGHT_TYPE::Enum;
  using Callback = std::function<void()>;

  // Puts a fight on the running scene. `onEnd` runs after the result banner. Mines, adventures
  // and expeditions give their background, a file in "fscene/fightBg/"; the first two a title.
  static void start(Kind kind, const _HOOK_FIGHT_LOG& log, Callback onEnd = {},
                    const std::string& background = {}, const std::string& title = {});

  static KZQTEFightController* create(Kind kind, const _HOOK_FIGHT_LOG& log, Callback onEnd) {
    return makeAndInit<KZQTEFightController>(kind, log, std::move(onEnd));
  }
  bool init(Kind kind, const _HOOK_FIGHT_LOG& log, Callback onEnd);

  void onEnter() override;
  void update(float seconds) override;

 private:
  // Ending lasts from the last hit, or the exit button, until a running free skill is over.
  enum class Phase { Opening, Replaying, Ending, Ended };

  // The challenges of a running free skill.
  struct FreeSkill {
    const s_SKILL_CONFIG* skill = nullptr;
    std::vector<std::string> qteIds;  // played from the back
    int chosen = 0;
    int passed = 0;
    int bonus = 0;  // hundredths of a percent; it is only shown
    GlyphLabel* counter = nullptr;
  };

  void setFightBg(std::string name) { m_background = std::move(name); }
  std::string getFightBg() const;
  std::string title() const;
  bool coversIdleFight() const;

  void buildScreen();
  void addFigures();
  void initBloodBars();
  void showHeader();
  void playOpening();

  void onExitFight() override { onFightEnd(); }
  void onSkillEnd() override { m_recordSkillRuns = false; }
  void onJudgeFightEnd(bool ownHit) override;
  void onFightEnd();
  void showResult();
  void onSetFightResult();

  // The free skill (KZQTEFightControllerSkill.cpp)

  void addCampEnery();
  bool onFreeQTESkillBegin() override;
  void onFreeQTESkill(int skillId) override;
  void onFreeQTESkillEnd() override;
  void onQTEEnd(QTELayer* layer, QTEGrade grade) override;
  void showNextChallenge();
  void showFinisher();
  void addBonusCounter();
  void showBonus();

  Kind m_kind{};
  _HOOK_FIGHT_LOG m_log;
  Callback m_onEnd;
  std::string m_background;
  std::string m_strFightTitle;

  KZQTEFightView* m_view = nullptr;
  Phase m_phase = Phase::Opening;
  ReplayClock m_clock;
  int m_hitsToJudge = 0;
  bool m_recordSkillRuns = false;  // holds the clock
  std::optional<FreeSkill> m_freeSkill;
};
