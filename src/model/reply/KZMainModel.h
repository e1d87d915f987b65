// The reply model of the game. The tables in *Replies.cpp give each reply's event and user data.
#pragma once

#include "model/reply/AddtionData.h"
#include "model/reply/FightLog.h"
#include "model/reply/KZModelObject.h"

namespace gameproto {
class PBFightLog;
}

// The user data of "hero_upgrade_level_success_event".
struct HeroLevelUp {
  unsigned hero_id = 0;
  unsigned prop_num = 0;
  unsigned prop_id = 0;
};

class KZMainModel : public KZModelObject {
 public:
  void onUpdate(const NetData* reply) override;

  static void getTypeFightLog(const gameproto::PBFightLog& log, _HOOK_FIGHT_LOG& out);

  _HOOK_FIGHT_LOG hook_fight_log;  // the last idle fight
};
