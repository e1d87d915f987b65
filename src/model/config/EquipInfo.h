// One piece of equipment, as the server keeps it.
#pragma once

#include <string>
#include <vector>

#include "model/config/ItemEnums.h"

namespace gameobj {
class EquipInfo;
}

// One attribute line of a piece.
struct s_ATTRI_ITEM {
  s_ATTRIBUTE_ITEM_TYPE::Enum item_type{};  // the attribute
  e_ATTRIBUTE_TYPE::Enum attri_type{};      // the kind of line
  int value = 0;
};

struct s_EQUIP_INFO {
  unsigned id = 0;  // the piece's own; config_id is its row in the item table
  unsigned config_id = 0;
  int level = 0;
  int strength = 0;
  e_QUALITY_TYPE::Enum quality{};
  bool used = false;
  bool lock_status = false;
  int org_fighting = 0;
  std::vector<s_ATTRI_ITEM> attris;

  bool Unserialize(const gameobj::EquipInfo* message);

  // Keeps whatever could be read, even when it returns false.
  bool Unserialize(const std::string& bytes);
};
