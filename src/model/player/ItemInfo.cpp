/*
 * Copies protocol messages into the player's records of props, rewards, cards, exchange offers and
 * shop goods. Each Unserialize returns false for a null message and leaves the record as it was.
 * Item contents stay as bytes until something such as heroFromBytes() parses them.
 */
#include "model/player/ItemInfo.h"

#include "model/config/Unserialize.h"
#include "protocol/GameProtocol.pb.h"

bool s_PROP_INFO::Unserialize(const gameobj::PropInfo* message) {
  if (!message) return false;
  *this = {message->id(), message->slot_count(), message->count()};
  return true;
}

// Parsing goes into a local message first, so bytes that do not parse leave the record unchanged.
bool s_PROP_INFO::Unserialize(const std::string& bytes) {
  gameobj::PropInfo message;
  return message.ParseFromString(bytes) && Unserialize(&message);
}

bool _DROP_ITEM_INFO::Unserialize(const gameobj::DropItemInfo* message) {
  if (!message) return false;
  *this = {static_cast<s_ITEM_MAIN_TYPE::Enum>(message->item_type()), message->item_id(),
           message->drop_count(), message->item_content()};
  return true;
}

bool s_ITEM_DATA::Unserialize(const gameobj::PrizeItem* message) {
  if (!message) return false;
  *this = {static_cast<s_ITEM_MAIN_TYPE::Enum>(message->item_type()), message->id(),
           message->item_data()};
  return true;
}

_HERO_INFO heroFromBytes(const std::string& bytes) {
  gameobj::HeroInfo message;
  return message.ParseFromString(bytes) ? toRecord<_HERO_INFO>(message) : _HERO_INFO{};
}

bool _EQUIP_CARD_INFO::Unserialize(const gameproto::PBCardInfo* message) {
  if (!message) return false;
  // The board has nine places: of twelve cards the first nine are taken, and with six the last
  // three places keep their former values.
  for (int i = 0; i < message->card_size() && i < std::ssize(cards); ++i) {
    cards[i] = static_cast<_CARD_ATTRI_TYPE::Enum>(message->card(i));
  }
  // Without a piece in the message, the record keeps the one it had.
  if (message->has_equip()) equip.Unserialize(&message->equip());
  return true;
}

bool s_EXCHANGE_HERO_INFO::Unserialize(const gameobj::ExchangeHeroInfo* message) {
  if (!message) return false;
  // The offers are appended below, so a record that is read again must be emptied first or it
  // would hold both sets.
  hero_pos.clear();
  for (const auto& offer : message->hero_pos()) {
    hero_pos.push_back({offer.hero_id(), static_cast<e_QUALITY_TYPE::Enum>(offer.hero_quality()),
                        offer.hero_pos()});
  }
  reset_time = message->reset_time();
  exchange_hero_id = message->exchange_hero_id();
  return true;
}

bool _SHOP_INFO::Unserialize(const gameobj::ShopInfo* message) {
  if (!message) return false;
  // As with the exchange offers, the new list replaces the old one and keeps the message's order.
  goods.clear();
  for (const auto& item : message->goods_list()) {
    goods.push_back({item.goods_id(), item.goods_dis_type(), item.is_buy()});
  }
  res_time = message->res_time();
  return true;
}
