// The rows of the tutorial guide's tables and of the table that opens features.
#pragma once

#include <string>
#include <vector>

struct _S_GUIDE_TIPS_CONFIG {
  unsigned id = 0;
  bool LRpos = false;
  std::string icon;
  std::string content;
};

struct _S_GUIDE_VIEW_CONFIG {
  unsigned id = 0;
  int vCSB = 0;
  std::string vModule;
  std::string vNode;
  bool isBtn = false;
};

// Which step starts at a stage, and on what occasion.
struct _S_GUIDE_PLAN_CONFIG {
  enum Enum : int { OnArrival, AfterFight, OnHandIn };

  int guideId = 0;
  int levelId = 0;
  int buildId = 0;
  int enter_level = 0;
};

// One entry of a step.
struct _S_GUIDE_CONFIG {
  unsigned stepId = 0;
  unsigned id = 0;
  int jump = 0;
  int viewInfo = 0;
  bool viewArrow = true;
  std::vector<unsigned> tip;
  bool must_guide = false;
  bool talk_arrow = false;
  bool clos_guide = false;
};

struct _S_FUNCTION_CONFIG {
  enum Enum : int {
    Map = 1,
    Fight = 2,
    Mine = 3,
    CardFlop = 4,
    Team = 5,
    Bag = 6,
    Draw = 7,
    Arena = 8,
    Guild = 9,
    BlackMarket = 10,
    Adventure = 11,
    Mail = 12,
    Friends = 13,
    Chat = 14,
    Expedition = 16,
    HeroQuality = 17,
    HeroTalent = 18,
    EquipStrength = 19,
    EquipQuality = 20,
    EquipSlot = 21,
    TenDraw = 22,
    SignIn = 23,
    DailyTasks = 24,
    EquipInherit = 25,
    HeroExchange = 26,
    Rankings = 27,
    Last = 32,
  };

  Enum id{};
  int levelId = 0;
  bool allow_visit = false;
  std::string openTitle;
  std::string closeTips;
  std::string icon;
};
