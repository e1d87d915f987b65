#include "model/config/EquipInfo.h"

#include "protocol/GameObject.pb.h"

bool s_EQUIP_INFO::Unserialize(const gameobj::EquipInfo* message) {
  if (!message) return false;
  id = message->id();
  config_id = message->config_id();
  level = message->level();
  strength = message->strength();
  quality = static_cast<e_QUALITY_TYPE::Enum>(message->quality());
  used = message->used();
  lock_status = message->lock_status();
  org_fighting = message->org_fighting();
  attris.clear();
  for (const auto& line : message->attris()) {
    attris.push_back({static_cast<s_ATTRIBUTE_ITEM_TYPE::Enum>(line.item_type()),
                      static_cast<e_ATTRIBUTE_TYPE::Enum>(line.attri_type()), line.value()});
  }
  return true;
}

bool s_EQUIP_INFO::Unserialize(const std::string& bytes) {
  gameobj::EquipInfo message;
  const bool parsed = message.ParseFromString(bytes);
  Unserialize(&message);
  return parsed;
}
