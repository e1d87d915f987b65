// A signed-in player in a tiny game of known numbers, and a record of what the models announce.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Events.h"
#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"
#include "model/reply/KZModeCenter.h"
#include "net/NetData.h"
#include "net/Presenter.h"
#include "protocol/GameProtocol.pb.h"
#include "protocol/ReplyCode.h"

using testing::ElementsAre;
using testing::IsEmpty;

// The config, the player and the mode center are singletons that outlive a test, so SetUp refills
// the tables and signs in anew instead of building fresh objects. The fixture is also the
// installed Presenter, so what the models would show on the screen lands in heard and waiting.
class PlayerTest : public testing::Test, public Presenter {
 protected:
  static constexpr int64_t kNow = 1000;

  // Heroes 1 and 2 are the team; 3 is not owned. Hero 1 wears sword 11; armour 12 is in the bag.
  static constexpr const char* kRole = R"(
      player_info { role_id: 1234 role_name: "Ann" coin: 100 diamond: 150 equip_limit: 190
                    hero_ids: [1, 0, 2] }
      hero_info { config_id: 1 level: 1 quality: 2 equip_slot: [11] }
      hero_info { config_id: 2 level: 1 quality: 1 }
      equip_info { id: 11 config_id: 20 level: 2 attris { item_type: 1 attri_type: 1 value: 120 } }
      equip_info { id: 12 config_id: 21 level: 2 }
      prop_info { id: 30 count: 9 }
      task_info { task_id: 40 task_type: 3 task_tag { tag_type: 6 item_id: 500 tag_data: 60 } })";

  void SetUp() override {
    std::string folder = std::filesystem::temp_directory_path() / "idle-rpg-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, which is why the path is held in a
    // mutable string.
    m_folder = mkdtemp(folder.data());
    engine::FileUtils::getInstance()->setWritablePath(m_folder);
    engine::Clock::useVirtualTime(kNow);
    Presenter::install(this);
    // The tables must be filled before the sign-in, because the ids in the login reply refer to
    // their rows.
    fillTables();
    signIn(kRole);
  }

  void TearDown() override {
    // Listeners go first, as they capture the fixture and often locals of a test body that has
    // already ended.
    engine::events().removeAll(this);
    engine::notifications().removeAll(this);
    Presenter::install(nullptr);
    engine::Ref::drainAutoreleasePool();
    config = ConfigData();
    std::filesystem::remove_all(m_folder);
  }

  template <class Message>
  static Message parse(const std::string& text) {
    Message message;
    // This is EXPECT because ASSERT cannot be used in a function that returns a value. A bad text
    // fails the test, but a message is still returned.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
  }

  static void receiveBytes(ReplyCode code, std::string_view body = "") {
    // The handlers run before this returns, so a test can check the state on its next line.
    engine::postNotification(NetData::kNotification,
                             NetData(static_cast<uint32_t>(code), std::string(body)));
  }

  template <class Message>
  static void receive(ReplyCode code, const std::string& text) {
    receiveBytes(code, parse<Message>(text).SerializeAsString());
  }

  // As the login screen does, removes the login model from within its event.
  void signIn(const std::string& role) {
    center.createModel(e_Model_Login);
    engine::events().add(this, "player_login_success_event",
                         [this] { center.removeModel(e_Model_Login); });
    receive<gameproto::ResRoleLoginData>(ReplyCode::LoginData, role);
    // Otherwise a login reply that a test sends by itself would still remove the model. The call
    // names just the owner and the event, so do not count on an earlier listenTo for the same
    // event after it.
    engine::events().remove(this, "player_login_success_event");
  }

  // From now on, events and notifications of these names are noted in `heard`.
  void listenTo(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      // The lambdas keep the pointer and not the text, so the names must be literals or constants
      // that outlive the test.
      engine::events().add(this, name, [this, name] { heard.emplace_back(name); });
      engine::notifications().add(this, name, [this, name] { heard.emplace_back(name); });
    }
  }

  template <class Bag>
  static std::vector<int> idsOf(const Bag& bag) {
    std::vector<int> ids;
    // The ids keep the order of the bag, so comparing them checks the sorting too.
    for (const KZItem* item : bag) ids.push_back(item->getItemId());
    return ids;
  }

  void showWaitView(bool shown) override { waiting = shown; }
  void showTip(const std::string& text) override { heard.push_back(text); }
  std::string hundredthsText(int value) override { return fmt::format("{}", value / 100.0); }
  std::string attributeNameKey(int) override { return "attribute"; }

  ConfigData& config = *ConfigData::getInstance();
  KZPlayer& player = *KZPlayer::getInstance();
  KZModeCenter& center = *KZModeCenter::m_instance;
  std::vector<std::string> heard;
  bool waiting = false;

 private:
  void fillTables() {
    config = ConfigData();
    for (unsigned id = 1; id <= 3; ++id) {
      s_HERO& hero = config.heroes[id];
      hero.id = id;
      hero.occupation = _OCCUPATION_TYPE::Attack;
      hero.init = {0, 1000, 1000, 0, 0, 0, 0, 0, 15000};
    }
    // Each level is mapped to the experience it takes to reach it from the one below.
    config.heroExp = {{2, {2, 100}}, {3, {3, 120}}, {4, {4, 150}}};
    config.heroQualityFactors[2].soul_power = 7;
    config.items[20].child_type = ItemChildType::PhysicalWeapon;
    config.items[21].child_type = ItemChildType::Armour;
    config.items[30].pile_number = config.items[31].pile_number = 10;
    config.equipStrength[2].emplace_back().add_value.assign(3, {50, 15000});
    config.tasks[40].type = _TASK_TYPE::Story;
    config.tasks[40].target.emplace_back().tag_type = TaskTarget::Currency;
    config.common.news_save_upper_limit = 2;
    config.language = {{"attribute", "Speed"},
                       {"bout", "round"},
                       {"lackProp", "Too few"},
                       {"hero_talent_max", "At the top"}};
  }

  std::filesystem::path m_folder;
};
