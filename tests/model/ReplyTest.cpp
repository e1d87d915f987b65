/*
 * Sends server replies to the models as notifications, then checks the player state and the events
 * raised. Readable bodies are written as protobuf text and serialized, while broken ones are built
 * from raw bytes. Some replies are tried both with and without the login model, as that model
 * takes part in handling some codes. The last test sends generated bodies under a whole range of
 * codes, then signs in again to see the player restored.
 */
#include <random>

#include "engine/core/Log.h"
#include "protocol/ShopProtocol.pb.h"
#include "tests/model/PlayerTest.h"

namespace {

using namespace gameproto;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

using ReplyTest = PlayerTest;

constexpr const char* kOnePrize = "item { id: 1 item_type: 2 }";

TEST_F(ReplyTest, ALoginDressesTheTeamAndLeavesAModelToHearALogOff) {
  EXPECT_THAT(idsOf(player.getEquipInfo()), ElementsAre(12));
  EXPECT_EQ(player.getHeroInfo(1)->m_equipAttributes[s_ATTRIBUTE_ITEM_TYPE::PhyAtk], 120);
  // The team list is [1, 0, 2]: the 0 leaves a place empty, and the first hero leads.
  EXPECT_TRUE(player.getHeroInfo(1)->m_leader);
  EXPECT_TRUE(player.getHeroInfo(2)->m_inTeam);
  EXPECT_FALSE(player.getHeroInfo(2)->m_leader);
  EXPECT_FALSE(player.getHeroInfo(3)->m_owned);

  listenTo({"froced_offline_event"});
  // The sign-in has already removed the login model, so another model has to hear this reply.
  receiveBytes(ReplyCode::ForcedOffline);
  EXPECT_EQ(heard.size(), 1U);
}

TEST_F(ReplyTest, ASecondLoginStartsAfreshAndAppliesEachReplyOnce) {
  player.setServerId(7);
  player.m_signReceived = true;
  receive<DrawPrizes>(ReplyCode::PrizePack, kOnePrize);

  listenTo({"player_login_success_event"});
  center.createModel(e_Model_Login);
  receive<DrawPrizes>(ReplyCode::PrizePack, kOnePrize);
  EXPECT_EQ(player.getDrawSlotUse(), 2);
  receive<DrawPrizes>(ReplyCode::PrizePackMore, kOnePrize);
  EXPECT_EQ(player.getDrawSlotUse(), 3);
  signIn(kRole);

  // The login model was asked for twice, above and within signIn, yet the event comes once.
  EXPECT_EQ(heard.size(), 1U);
  EXPECT_EQ(player.getServerId(), 7);
  EXPECT_FALSE(player.m_signReceived);
  // The login drops the prize from before the login model was created and keeps the two that
  // arrived while it was there, so 3 becomes 2.
  EXPECT_EQ(player.getDrawSlotUse(), 2);
  EXPECT_EQ(player.getEquipSlotUse(), 1);
  EXPECT_EQ(player.getPropNum(30), 9);
  std::vector<_TASK_INFO> tasks;
  player.getTaskInfo(_TASK_TYPE::Story, tasks);
  EXPECT_EQ(tasks.size(), 1U);
}

TEST_F(ReplyTest, AReloginLeavesExactlyTheRepliesItems) {
  // Holding a reference keeps the sword alive, so the pointer comparison below shows that the same
  // object moved from hero 1 to hero 2.
  const engine::RefPtr<KZEquip> sword = player.getHeroInfo(1)->m_equips[_EQUIP_SLOTS::Attack];
  sword->setNewState(false);
  receive<ResRoleLoginData>(ReplyCode::LoginData, R"(
      player_info { hero_ids: [2] }
      hero_info { config_id: 1 }
      hero_info { config_id: 2 equip_slot: [11] }
      equip_info { id: 11 config_id: 20 strength: 1 }
      equip_info { id: 13 config_id: 21 }
      prop_info { id: 31 count: 2 })");

  EXPECT_THAT(idsOf(player.getEquipInfo()), ElementsAre(13));
  EXPECT_THAT(idsOf(player.getPropInfo()), ElementsAre(31));
  EXPECT_TRUE(player.getEquipByID(13)->getNewState());
  EXPECT_FALSE(player.getHeroInfo(1)->m_equips[_EQUIP_SLOTS::Attack]);
  EXPECT_FALSE(player.getHeroInfo(1)->m_inTeam);
  EXPECT_EQ(player.getHeroInfo(2)->m_equips[_EQUIP_SLOTS::Attack].get(), sword.get());
  EXPECT_EQ(sword->getStrength(), 1);
  EXPECT_FALSE(sword->getNewState());
}

TEST_F(ReplyTest, AnUnreadableBodyChangesNothingAndEndsTheWait) {
  listenTo({"player_login_success_event", "get_player_list_info_sccuss_event", kPrizePackEvent,
            "create_player_success_event", "create_player_failuer_event", "draw_success_msg",
            "draw_fialure_msg", "make_equip_success_event"});
  const auto receiveBroken = [this](ReplyCode code) {
    waiting = true;
    // A good message is followed by 0xff, a tag byte that promises more bytes than there are.
    // Parsing fails only at the end, after the prize has been read, so a handler that used the
    // partial result would leave it in the pack.
    receiveBytes(code, parse<DrawPrizes>(kOnePrize).SerializeAsString() + "\xff");
    EXPECT_FALSE(waiting);
    EXPECT_EQ(player.getPlayerInfo()->role_id, 1234U);
    EXPECT_EQ(player.getDrawSlotUse(), 0);
  };
  using enum ReplyCode;
  for (const auto code : {LoginData, DrawDone, PrizePack, PrizePackMore, EquipMade}) {
    receiveBroken(code);
  }
  // The same kind of reply is now tried with a login model present, which changes who handles
  // these codes.
  center.createModel(e_Model_Login);
  for (const auto code : {LoginData, RoleList, RoleCreated, PrizePack, PrizePackMore}) {
    receiveBroken(code);
  }
  // Only the draw and the role creation report a failure; the other replies must stay silent.
  EXPECT_THAT(heard, ElementsAre("draw_fialure_msg", "create_player_failuer_event"));
}

TEST_F(ReplyTest, FinishingATaskPaysForItAndBringsTheNext) {
  AwardList awards;
  engine::events().add(this, "task_finish_success_event",
                       [&](const engine::Event& event) { awards = *event.data<AwardList>(); });
  EXPECT_TRUE(player.getStoryTaskState());
  auto result =
      parse<ResFinishTask>("finish_task_id: 40 prizes { item_type: 4 item_id: 504 drop_count: 5 }");
  // The new task is a byte field holding a message of its own, so it is set as serialized bytes
  // and not written in the text above.
  result.set_new_task(parse<gameobj::TaskInfo>("task_id: 41 task_type: 3").SerializeAsString());
  receiveBytes(ReplyCode::TaskFinished, result.SerializeAsString());

  // The task takes its 60 coins from the 100 owned, and the prize of item 504 adds 5 to the 150
  // diamonds.
  EXPECT_EQ(player.getCoinNum(ItemChildType::Coin), 40);
  EXPECT_EQ(player.getCoinNum(ItemChildType::Diamond), 155);
  EXPECT_EQ(player.getMaxTaskId(), 41U);
  EXPECT_THAT(awards,
              ElementsAre(Award(s_ITEM_MAIN_TYPE::Currency, 504, 5, e_QUALITY_TYPE::Orange)));
}

TEST_F(ReplyTest, ASaleRemovesThePiecesAndReportsTheGain) {
  int gained = 0;
  engine::events().add(this, "equip_sell_out_success_event",
                       [&](const engine::Event& event) { gained = *event.data<int>(); });
  receive<PBSellEquip>(ReplyCode::SellDone, "equip_id: 12 equip_ids: [12] remain_coin: 130");
  // The reply tells the coins that remain, so the gain is worked out: 130 - 100 = 30. Naming piece
  // 12 in both fields does not change that.
  EXPECT_EQ(gained, 30);
  EXPECT_THAT(player.getEquipInfo(), IsEmpty());
}

TEST_F(ReplyTest, EachIdleFightReplacesTheLastWhole) {
  const _HOOK_FIGHT_LOG& log = center.mainModel()->hook_fight_log;
  receive<PBFightLog>(ReplyCode::HookFight,
                      "fight_log {} fight_log {} seq_times: [1, 2] fight_award { award_coin: 5 }");
  EXPECT_EQ(log.award.award_coin, 5U);
  // This reply has one fight and no award, so leftovers of the first would show as a second item
  // or as 5 coins.
  receive<PBFightLog>(ReplyCode::HookFight, "fight_log { hurt: 9 } seq_times: [3] win_prob: 40");
  ASSERT_EQ(log.fight_items.size(), 1U);
  EXPECT_EQ(log.fight_items[0].hurt, 9);
  EXPECT_THAT(log.seq_times, ElementsAre(3));
  EXPECT_EQ(log.award.award_coin, 0U);
  EXPECT_EQ(player.getLevelWinRate(player.getHookLevel()), 40);
}

TEST_F(ReplyTest, TheFriendListReplacesAndRequestsStopAtTheLimit) {
  for (int asked = 0; asked < 2; ++asked) {
    receive<PBFriendData>(ReplyCode::FriendList,
                          "friend_info { friend_id: 5 } friend_info {} "
                          "friend_info_news { friend_id: 6 }");
  }
  // The entry without an id is left out, and receiving the list twice does not double it.
  EXPECT_EQ(player.getFriendCount(), 1);
  EXPECT_FALSE(player.getIsCanAddFriend(5));
  receive<PBFriendData>(ReplyCode::FriendRequestArrived,
                        "friend_info_news { friend_id: 7 } friend_info_news { friend_id: 8 }");
  // The list brought request 6 and the limit is two, so 7 still fits and 8 is dropped.
  EXPECT_EQ(player.getFriendReqCount(), 2);
  EXPECT_EQ(player.getFriendReqInfo().back().friend_id, 7U);
}

// Makes bodies of any message type, full of the fixture's ids and of extreme numbers.
class BodyMaker {
 public:
  std::string make(const google::protobuf::Descriptor* type) {
    const auto* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    const std::unique_ptr<Message> message(prototype->New());
    fill(*message);
    return message->SerializeAsString();
  }

  // The + 1 allows the whole body as well as an empty one, and keeps the limit above 0, which the
  // modulo in below needs.
  std::string truncate(const std::string& body) { return body.substr(0, below(body.size() + 1)); }

  std::string mutate(std::string body) {
    if (!body.empty()) body[below(body.size())] = static_cast<char>(m_random());
    return body;
  }

 private:
  size_t below(size_t limit) { return m_random() % limit; }

  uint32_t number() {
    constexpr uint32_t kNumbers[] = {0,  1,  1,  2,   2,   3,          3,          4,         11,
                                     20, 30, 40, 500, 505, 0x7fffffff, 0x80000000, 0xffffffff};
    return kNumbers[below(std::size(kNumbers))];
  }

  // Byte fields may hold a message of their own.
  std::string bytes() {
    const google::protobuf::Descriptor* types[] = {
        gameobj::EquipInfo::descriptor(), gameobj::PropInfo::descriptor(),
        gameobj::HeroInfo::descriptor(), gameobj::TaskInfo::descriptor()};
    return make(types[below(std::size(types))]);
  }

  void fill(Message& message) {
    const auto* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
      const FieldDescriptor* field = type->field(i);
      // A repeated field gets 0 to 3 messages or 0 to 15 plain values, while a single field is set
      // once.
      const size_t most = field->message_type() ? 3 : 15;
      for (size_t count = field->is_repeated() ? below(most + 1) : 1; count > 0; --count) {
        put(message, field);
      }
    }
  }

  // Field kinds without a branch, such as strings or repeated signed numbers, stay unset, so a new
  // kind needs a branch here to be covered.
  void put(Message& message, const FieldDescriptor* field) {
    const auto* access = message.GetReflection();
    const bool list = field->is_repeated();
    if (field->type() == FieldDescriptor::TYPE_MESSAGE) {
      fill(*(list ? access->AddMessage(&message, field) : access->MutableMessage(&message, field)));
    } else if (field->type() == FieldDescriptor::TYPE_UINT32) {
      list ? access->AddUInt32(&message, field, number())
           : access->SetUInt32(&message, field, number());
    } else if (field->type() == FieldDescriptor::TYPE_INT32 && !list) {
      access->SetInt32(&message, field, static_cast<int32_t>(number()));
    } else if (field->type() == FieldDescriptor::TYPE_BYTES && !list) {
      access->SetString(&message, field, bytes());
    }
  }

  // The fixed seed gives the same bodies on each run, so a failure can be repeated. Adding or
  // moving a draw changes the ones that follow.
  std::mt19937 m_random{2024};
};

// Every code gets the bodies of every type, and so its own among them. The sanitizers judge.
TEST_F(ReplyTest, NoBodyHarmsTheGame) {
  engine::setLogLevel(engine::LogLevel::Error);
  const google::protobuf::LogSilencer quiet;
  BodyMaker maker;
  std::vector<std::string> bodies;
  for (const auto* file :
       {PBFightLog::descriptor()->file(), gameobj::HeroInfo::descriptor()->file(),
        shopproto::PBBuyItem::descriptor()->file()}) {
    for (int i = 0; i < file->message_type_count(); ++i) {
      const std::string body = maker.make(file->message_type(i));
      bodies.insert(bodies.end(), {body, maker.truncate(body), maker.mutate(body),
                                   maker.mutate(maker.make(file->message_type(i)))});
    }
  }
  const auto sendAll = [&](uint32_t code) {
    for (const std::string& body : bodies) {
      receiveBytes(static_cast<ReplyCode>(code), body);
      // Reading the state after each body lets a bad value that it left behind fail here, close to
      // its cause.
      player.getPlayerFight();
      player.getStoryTaskState();
      player.getMainHasRedPoint();
    }
  };
  for (uint32_t code = 0; code <= static_cast<uint32_t>(ReplyCode::SystemNotice) + 1; ++code) {
    // The bodies of the previous code may have changed anything in the player, so each code starts
    // from a new login.
    signIn(kRole);
    sendAll(code);
    center.createModel(e_Model_Login);
    // Codes that the login model handles get a second round while it is present.
    if (KZLoginModel::handles(NetData(code, ""))) sendAll(code);
    engine::Ref::drainAutoreleasePool();
  }
  signIn(kRole);
  EXPECT_EQ(player.getPlayerFight(), 1060);
}

}  // namespace
