// The rows of the stage, fight scene, skill, QTE and task tables.
#pragma once

#include <string>
#include <vector>

#include "model/config/GameEnums.h"

struct s_LEVEL_CONFIG {
  unsigned id = 0;
  int big_level_id = 0;
  int fscene = 0;
  int interval_time = 0;
  std::string name;
  int fighting = 0;
  int pre_id = 0;
  int next_id = 0;
  int glod_coin_award = 0;
  int exp_award = 0;
  int equip_drop_level = 0;
  int stage_type = 0;  // 0 normal, 1 elite, any other a boss
  std::string bg_music;
  std::string fight_bg_music;
  int fight_prob = 0;
  // Only the server looks at these two.
  std::vector<unsigned> normal_monster;
  std::vector<unsigned> elite_monster;
};

// A chapter.
struct s_BIG_LEVEL_CONFIG {
  int id = 0;
  std::string title_image;
  std::string background;
  std::string fighting;
  std::string name;
  int pre_id = 0;
};

struct s_FIGHT_SCENE {
  enum Type : int { Sea = 1, Land, Cart };

  unsigned id = 0;
  int type = 0;
  std::string bg_fight;
  std::string ske_res;
  std::string particle;
  std::string transport_image;
  std::string effect_res;
};

struct s_SKILL_CONFIG {
  static constexpr int kPassive = 2;  // of skill_free_type

  int id = 0;
  int upgrade_skill_id = 0;
  int skill_level = 0;
  std::string name;
  std::string icon;
  std::string skillcard_headid;
  std::string skillcard_iconid;
  std::string desc;
  std::string atk_effect_res_id;
  std::string sound_effect_res_id;
  int need_hero_quality = 0;
  int initiative_skill_hurt_type = 0;
  int initiative_trigger_prev_condition = 0;
  int skill_free_type = 0;
  int skill_dot_csm = 0;
  int glod_coin_csm = 0;
  std::vector<std::string> qte_id;  // QTE group ids
  int qte_addtion_hurt_percent = 0;
  int initiative_trigger_prob = 0;
  int initiative_hurt_effect = 0;
  int initiative_upgrade_addtion = 0;
  // Entry j of these two belongs to attribute j + 1.
  std::vector<unsigned> passivity_addtion_effect;
  std::vector<unsigned> passivity_upgrade_addtion;
  std::string skill_hand_id;
  std::string skill_landing_id;
  std::string skill_attacked_id;
  std::vector<bool> skill_effect_type;  // fly, shake, back off
  std::string skill_audio;
  std::string skill_landing_audio;
  std::vector<unsigned> skill_upgrade_need_hero_level;
};

struct _QTE_INFO {
  unsigned id = 0;
  int type = 0;
  std::string qte_csb;
  std::string qte_icon_id;
  std::string guide_icon_id;
  std::string guide_finish_icon_id;
  std::string hold_bg_icon_id;
  float hold_time = 0;
  int click_count = 0;
  float end_time = 0;
  std::string qte_feedback_effect;
  std::string qte_feedback_sound;
};

struct _QTE_GROUP_INFO {
  unsigned id = 0;
  std::vector<std::string> qte_csb_id;  // QTE ids
};

struct s_TASK_CONFIG {
  struct _TASK_TARGET_INFO {
    int tag_type = 0;  // TaskTarget
    int item_id = 0;
    int tag_data = 0;  // the amount to reach
    int extra = 0;
    std::string text;
  };

  struct _TASK_DIALOG_INFO {
    int speaker_id = 0;
    int side = 0;
    std::string text;
  };

  unsigned id = 0;
  int next_id = 0;
  std::string name;
  std::string desc;
  _TASK_TYPE::Enum type{};
  unsigned level_id = 0;
  int drop_id = 0;
  std::vector<_TASK_TARGET_INFO> target;
  std::vector<_TASK_DIALOG_INFO> dialog;
  std::string descVal;  // has one place for the progress
};
