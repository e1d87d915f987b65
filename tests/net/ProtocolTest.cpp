// The schemas as they travel: bytes on the wire, and how odd bytes are read.
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "protocol/GameProtocol.pb.h"
#include "protocol/Mail.pb.h"
#include "protocol/MessageType.pb.h"
#include "protocol/MiningProtocol.pb.h"
#include "protocol/MsgPackage.pb.h"
#include "protocol/ShopProtocol.pb.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Text that does not fit the schema, such as a field with another name, fails the test here and is
// printed with it.
template <class Type>
std::string bytesOf(const std::string& text) {
  Type message;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
  return message.SerializeAsString();
}

TEST(ProtocolTest, MessagesHaveTheirNamesNumbersAndTypes) {
  // Tags are the field number times 8 plus the wire type. Level -1 takes ten bytes because a
  // negative int32 is extended to 64 bits; 1.5 is 0x3fc00000, low byte first; field 32 needs a tag
  // of two bytes, 80 02. Repeated ids carry a tag apiece, and a field set to false is still sent.
  const std::pair<std::string, std::string> cases[] = {
      {bytesOf<gameobj::EquipInfo>("level: -1"), "\x18\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"},
      {bytesOf<gameobj::FightCampInfo>("phy_def: 1.5"), "\x1d\x00\x00\xc0\x3f"s},
      {bytesOf<gameobj::PlayerInfo>("last_reset_copy_time: 1"), "\x80\x02\x01"},
      {bytesOf<gameobj::TurnCardInfo>("card_attri: 'x' equip_info { id: 2 }"),
       "\x1a\x01x\x22\x02\x08\x02"},
      {bytesOf<shopproto::PBShopList>("shop_type: 2 is_sync: false"), "\x08\x02\x18\x00"s},
      {bytesOf<gameproto::UpdateTeam>("id: [7, 300]"), "\x08\x07\x08\xac\x02"},
      {bytesOf<gameproto::ReqExpandPackSlot>("pack_type: EQUIP_PACK expand_count: 1"),
       "\x08\x02\x10\x01"},
      {bytesOf<MailItem>("mail_id: 1 mail_attachment_item { item_id: 5 }"
                         " mail_attachment_item { item_id: 6 }"),
       "\x08\x01\x2a\x02\x10\x05\x2a\x02\x10\x06"},
      {bytesOf<MsgPackage>("msg_res_code: 7 msg_body_len: 1 msg_body: 'x'"),
       "\x18\x07\x28\x01\x32\x01x"},
  };
  for (const auto& [made, expected] : cases) {
    EXPECT_EQ(testing::PrintToString(made), testing::PrintToString(expected));
  }

  // Full names include the package and the enclosing message; MailItem has no package.
  EXPECT_EQ(gameobj::EquipInfo_AttriItem::descriptor()->full_name(), "gameobj.EquipInfo.AttriItem");
  EXPECT_EQ(MailItem::descriptor()->full_name(), "MailItem");
  EXPECT_EQ(miningproto::ReqDigUpSlot::descriptor()->full_name(), "miningproto.ReqDigUpSlot");
}

TEST(ProtocolTest, OddInputIsReadAsTheSchemaSays) {
  gameproto::UpdateTeam team;
  // Tag 0a announces three bytes that hold both ids. They are read alike but written back
  // unpacked.
  ASSERT_TRUE(team.ParseFromString("\x0a\x03\x07\xac\x02"));  // packed
  EXPECT_THAT(team.id(), ElementsAre(7, 300));
  EXPECT_EQ(team.SerializeAsString(), "\x08\x07\x08\xac\x02");

  gameproto::PBTreasureHunt hunt;
  // Field 8 with value 5: the field counts as unset and reads as its default, yet the number
  // survives being written again.
  ASSERT_TRUE(hunt.ParseFromString("\x40\x05"));  // no such kind of dig
  EXPECT_FALSE(hunt.has_dig_type());
  EXPECT_EQ(hunt.dig_type(), gameproto::PBTreasureHunt::Slot);
  EXPECT_EQ(hunt.SerializeAsString(), "\x40\x05");
  EXPECT_EQ(gameproto::ReqExpandPackSlot().pack_type(), gameproto::ReqExpandPackSlot::PROP_PACK);

  miningproto::ReqDigUpSlot dig;
  // Field 1 is required, so field 2 alone does not parse.
  EXPECT_FALSE(dig.ParseFromString("\x10\x03"));
  EXPECT_TRUE(dig.ParseFromString("\x08\x01\x10\x03"));

  MsgPackage envelope;  // a newer server's fields are kept aside
  // Tag 38 is field 7, which the envelope does not know; the code beside it is still read.
  ASSERT_TRUE(envelope.ParseFromString("\x18\x02\x38\x09"));
  EXPECT_EQ(envelope.msg_res_code(), 2u);

  // The edges of the valid runs, and below them the numbers just outside.
  for (const int valid : {1, 76, 1000, 1012, 2000}) EXPECT_TRUE(MsgType_IsValid(valid)) << valid;
  for (const int invalid : {0, 77, 999, 1013, 1999}) {
    EXPECT_FALSE(MsgType_IsValid(invalid)) << invalid;
  }
}

}  // namespace
