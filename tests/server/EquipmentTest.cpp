#include "model/config/EquipRules.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using EquipmentTest = ServerTest;

TEST_F(EquipmentTest, InheritanceTermsFollowTheGapBetweenTheLevels) {
  tables().common.inherit = {.gold_factor = 100, .diamonds_factor = 30, .str_lv_factor = 4};
  const struct {
    int heirLevel;
    InheritTerms terms;
  } cases[] = {
      {22, {ItemChildType::Coin, 1064, 10}},
      {25, {ItemChildType::Coin, 1562, 6}},
      {27, {ItemChildType::Diamond, 63, 6}},
      {35, {ItemChildType::Diamond, 175, 0}},  // would be -2
  };
  for (const auto& [heirLevel, wanted] : cases) {
    const InheritTerms terms = inheritTerms({.level = 20, .strength = 10}, {.level = heirLevel});
    EXPECT_EQ(std::tie(terms.currency, terms.cost, terms.strength),
              std::tie(wanted.currency, wanted.cost, wanted.strength));
  }
}

TEST_F(EquipmentTest, OnlyAnUnstrengthenedPieceOfTheKindAndNoLowerLevelInherits) {
  const auto add = [this](uint32_t itemId, int strength) {
    gameobj::EquipInfo piece = makeEquip(itemId, e_QUALITY_TYPE::Green);
    piece.set_strength(strength);
    edit([&](Role& role) { piece = role.addEquip(piece); });
    return piece.id();
  };
  gameproto::PBInheritData request;
  request.set_old_equip_id(add(31002, 5));
  for (const uint32_t heir :
       {add(31001, 0), add(31003, 1), add(33002, 0), request.old_equip_id()}) {
    request.set_new_equip_id(heir);
    EXPECT_EQ(ask(Msg_Equip_Inherit_Req, request).code, ReplyCode::InheritFailed) << heir;
  }
  request.set_new_equip_id(add(31003, 0));
  EXPECT_EQ(ask(Msg_Equip_Inherit_Req, request).code, ReplyCode::InheritDone);
}

TEST_F(EquipmentTest, ACardTurnsOnceAndItsPrizeIsTakenOnce) {
  const auto turn = [this](int place) {
    gameproto::PBCardInfo request;
    request.set_card_index(place);
    return ask(Msg_Turn_Card_Req, request).code;
  };
  EXPECT_EQ(ask(Msg_Get_Turn_Card_Equip_Req).code, ReplyCode::CardEquipFailed);
  EXPECT_EQ(turn(9), ReplyCode::CardTurned);
  for (const int place : {0, 9, 10}) EXPECT_EQ(turn(place), ReplyCode::CardTurnFailed) << place;

  EXPECT_EQ(ask(Msg_Get_Turn_Card_Equip_Req).code, ReplyCode::CardEquipTaken);
  EXPECT_EQ(ask(Msg_Get_Turn_Card_Equip_Req).code, ReplyCode::CardEquipFailed);
  EXPECT_EQ(turn(1), ReplyCode::CardTurnFailed);
}

}  // namespace
}  // namespace server
