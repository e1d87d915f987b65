// ConfigData: stages and chapters, fight scenes, skills, QTE and story tasks.
#include "engine/core/Log.h"
#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

namespace {

// The two music columns go through optional() because a stage may do without them; the other
// columns are read directly. The monster columns hold several ids and become lists.
s_LEVEL_CONFIG readLevel(const TableRow& row) {
  return {.id = row["id"],
          .big_level_id = row["big_level_id"],
          .fscene = row["fscene"],
          .interval_time = row["interval_time"],
          .name = row["name"],
          .fighting = row["fighting"],
          .pre_id = row["pre_id"],
          .next_id = row["next_id"],
          .glod_coin_award = row["glod_coin_award"],
          .exp_award = row["exp_award"],
          .equip_drop_level = row["equip_drop_level"],
          .stage_type = row["stage_type"],
          .bg_music = row.optional("bg_music"),
          .fight_bg_music = row.optional("fight_bg_music"),
          .fight_prob = row["fight_prob"],
          .normal_monster = row["normal_monster"].listOf<unsigned>(),
          .elite_monster = row["elite_monster"].listOf<unsigned>()};
}

std::vector<bool> readEffectFlags(TableCell cell) {
  std::vector<bool> flags;
  // The position in the column is what identifies an effect, so zeros are stored as well and not
  // skipped. The numbers 0, 2 and 1 become false, true, true.
  for (const int number : cell.list()) flags.push_back(number != 0);
  return flags;
}

// Initializers must keep the order in which s_SKILL_CONFIG declares its fields. Columns with
// several values need listOf with the element type of their field, and skill_effect_type goes
// through readEffectFlags because its numbers are stored as flags.
s_SKILL_CONFIG readSkill(const TableRow& row) {
  return {.id = row["id"],
          .upgrade_skill_id = row["upgrade_skill_id"],
          .skill_level = row["skill_level"],
          .name = row["name"],
          .icon = row["icon"],
          .skillcard_headid = row["skillcard_headid"],
          .skillcard_iconid = row["skillcard_iconid"],
          .desc = row["desc"],
          .atk_effect_res_id = row["atk_effect_res_id"],
          .sound_effect_res_id = row["sound_effect_res_id"],
          .need_hero_quality = row["need_hero_quality"],
          .initiative_skill_hurt_type = row["initiative_skill_hurt_type"],
          .initiative_trigger_prev_condition = row["initiative_trigger_prev_condition"],
          .skill_free_type = row["skill_free_type"],
          .skill_dot_csm = row["skill_dot_csm"],
          .glod_coin_csm = row["glod_coin_csm"],
          .qte_id = row["qte_id"].listOf<std::string>(),
          .qte_addtion_hurt_percent = row["qte_addtion_hurt_percent"],
          .initiative_trigger_prob = row["initiative_trigger_prob"],
          .initiative_hurt_effect = row["initiative_hurt_effect"],
          .initiative_upgrade_addtion = row["initiative_upgrade_addtion"],
          .passivity_addtion_effect = row["passivity_addtion_effect"].listOf<unsigned>(),
          .passivity_upgrade_addtion = row["passivity_upgrade_addtion"].listOf<unsigned>(),
          .skill_hand_id = row["skill_hand_id"],
          .skill_landing_id = row["skill_landing_id"],
          .skill_attacked_id = row["skill_attacked_id"],
          .skill_effect_type = readEffectFlags(row["skill_effect_type"]),
          .skill_audio = row["skill_audio"],
          .skill_landing_audio = row["skill_landing_audio"],
          .skill_upgrade_need_hero_level = row["skill_upgrade_need_hero_level"].listOf<unsigned>()};
}

// The target and dialog lists start out empty and are filled from their groups afterwards. They
// are still named in the initializer, at the place where the type declares them.
s_TASK_CONFIG readTask(const TableRow& row) {
  s_TASK_CONFIG task{.id = row["id"],
                     .next_id = row["next_id"],
                     .name = row["name"],
                     .desc = row["desc"],
                     .type = row["type"],
                     .level_id = row["level_id"],
                     .drop_id = row["drop_id"],
                     .target = {},
                     .dialog = {},
                     .descVal = row["descVal"]};
  for (const TableCellList& group : row["target"].groups()) {
    // Values are matched by position, five to a target and three to a dialog entry below, so their
    // order in the table must follow the order of the fields.
    task.target.push_back({group[0], group[1], group[2], group[3], group[4]});
  }
  for (const TableCellList& group : row["dialog"].groups()) {
    task.dialog.push_back({group[0], group[1], group[2]});
  }
  return task;
}

}  // namespace

bool ConfigData::readLevelConfig(const std::string& path) {
  return readTable(path, levels, [this](const TableRow& row) {
    // Stores the level first and then binds to the stored entry, so the log shows what the table
    // now holds and no second lookup is needed. A repeated id overwrites the earlier level.
    const s_LEVEL_CONFIG& level = levels[row["id"]] = readLevel(row);
    engine::logDebug("ConfigData-\n[\n\tLevelID: {} \n\tBigLevelID: {}\n]", level.id,
                     level.big_level_id);
  });
}

bool ConfigData::readBigLevelConfig(const std::string& path) {
  return readTable(path, bigLevels, [this](const TableRow& row) {
    // One icon id yields two resource names: "chapter3" becomes "chapter3_font.png" and
    // "chapter3_bg". Only the title image gets a file extension here.
    const std::string icon = row["icon_id"];
    // Chapters are kept as a list in table order, not keyed by id, so the order of the rows
    // carries through to whoever walks bigLevels.
    bigLevels.push_back({.id = row["id"],
                         .title_image = icon + "_font.png",
                         .background = icon + "_bg",
                         .fighting = row["fighting"],
                         .name = row["name"],
                         .pre_id = row["pre_id"]});
  });
}

bool ConfigData::readFightSceneConfig(const std::string& path) {
  return readTable(path, fightScenes, [this](const TableRow& row) {
    // Only id and type are read directly. The five resource columns are optional, so a scene can
    // name just those it uses.
    fightScenes[row["id"]] = {.id = row["id"],
                              .type = row["type"],
                              .bg_fight = row.optional("bg_fight"),
                              .ske_res = row.optional("ske_res"),
                              .particle = row.optional("particle"),
                              .transport_image = row.optional("transport_image"),
                              .effect_res = row.optional("effect_res")};
  });
}

bool ConfigData::readSkillConfig(const std::string& path) {
  return readTable(path, skills, [this](const TableRow& row) {
    // With emplace the first row for an id stays and later ones are dropped, whereas the levels,
    // fight scenes and tasks in this file keep the last.
    skills.emplace(row["id"].number(), readSkill(row));
  });
}

bool ConfigData::readQTEConfig(const std::string& path) {
  return readTable(path, qtes, [this](const TableRow& row) {
    // The hold and end times are read with real(), so fractions such as 1.5 are kept; the click
    // count is a whole number.
    qtes[row["id"]] = {.id = row["id"],
                       .type = row["type"],
                       .qte_csb = row["qte_csb"],
                       .qte_icon_id = row["qte_icon_id"],
                       .guide_icon_id = row["guide_icon_id"],
                       .guide_finish_icon_id = row["guide_finish_icon_id"],
                       .hold_bg_icon_id = row["hold_bg_icon_id"],
                       .hold_time = row["hold_time"].real(),
                       .click_count = row["click_count"],
                       .end_time = row["end_time"].real(),
                       .qte_feedback_effect = row["qte_feedback_effect"],
                       .qte_feedback_sound = row["qte_feedback_sound"]};
  });
}

bool ConfigData::readQTEGroupConfig(const std::string& path) {
  return readTable(path, qteGroups, [this](const TableRow& row) {
    // The ids in a group are kept as text, in the order of the column, and so are the qte_id
    // entries of a skill.
    qteGroups[row["id"]] = {.id = row["id"], .qte_csb_id = row["qte_csb_id"].listOf<std::string>()};
  });
}

bool ConfigData::readTaskConfig(const std::string& path) {
  return readTable(path, tasks, [this](const TableRow& row) { tasks[row["id"]] = readTask(row); });
}

// Gives null for an unknown id. The pointer leads into the table, so look the level up again after
// a reload instead of keeping it.
const s_LEVEL_CONFIG* ConfigData::getLevelConfig(unsigned id) const { return findRow(levels, id); }

const s_FIGHT_SCENE* ConfigData::getFightScene(unsigned id) const {
  return findRow(fightScenes, id);
}

const s_TASK_CONFIG* ConfigData::getTaskByLevel(unsigned levelId) const {
  // Tasks are keyed by their own id, so finding one by level means going through the table. If
  // several tasks name the same level, the first one met is returned. The loop binds by reference
  // because the address of a copy would dangle after the return.
  for (const auto& [id, task] : tasks) {
    if (task.level_id == levelId) return &task;
  }
  return nullptr;
}
