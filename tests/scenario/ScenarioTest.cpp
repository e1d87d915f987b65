/*
 * Proves that what the client shows is what the server has stored, by writing the player's state
 * down as named facts, signing in afresh and comparing. holdAtRest() waits until the idle fight
 * pauses and takes the facts; expectServerSendsBack() enters the hub again and takes them a second
 * time. Role, heroes and bags are compared before the start-up popups are closed, mail, friends,
 * sign-in and activities after. Between the two halves the game must have gone down or be back at
 * the login screen, which expectServerAgrees() does with a plain quit.
 */
#include "ScenarioTest.h"

#include <fmt/ranges.h>

#include "controller/battle/KZFightController.h"
#include "other/Shortcuts.h"

namespace {

// The player's lasting state: what each thing is, by its name.
using Facts = std::map<std::string, std::string>;

// How many frames a request and its answer are given before the client's state is read.
constexpr int kRoundTripFrames = 10;

void addRole(Facts& facts) {
  const s_PLAYER_INFO& role = *player()->getPlayerInfo();
  const std::pair<const char*, unsigned> numbers[] = {
      {"gold", role.coin},
      {"diamonds", role.diamond},
      {"friend points", role.friend_dot},
      {"soul points", role.hun_dot},
      {"expedition points", role.expedition_dot},
      {"rank points", role.rank_dot},
      {"arena points", role.pvp_dot},
      {"equipment places", role.equip_limit},
      {"prop places", role.prop_limit},
      {"stage", role.hook_level_id},
  };
  for (const auto& [name, number] : numbers) facts[name] = std::to_string(number);
  facts["team"] = fmt::format("{}", role.hero_ids);

  // Without a story task no fact is written, so a task held on one side alone is reported against
  // "none".
  if (const _TASK_INFO* task = player()->getStoryTask()) {
    facts["task"] = fmt::format("{}, reached {}", task->task_id, player()->getStoryTaskState());
  }
}

// Takes in every value of a piece that is compared, so a change in any of them makes the whole
// text differ. Worn pieces and those in the bag are both described this way.
std::string describe(const KZEquip& piece) {
  AttributeArray attributes{};
  piece.getEquipAttributeWithArray(attributes);
  return fmt::format("#{} of item {}, quality {}, strength {}, locked {}, attributes {}",
                     piece.getItemId(), piece.getTPID(), piece.getQuality(), piece.getStrength(),
                     piece.getEquipLockState(), attributes);
}

void addHeroes(Facts& facts) {
  std::vector<KZHero*> heroes;
  player()->getHeroGainVec(heroes);
  for (const KZHero* hero : heroes) {
    const _HERO_INFO& info = *hero->m_info;
    const std::string name = fmt::format("hero {}", info.config_id);
    facts[name] = fmt::format("level {}, exp {}, quality {}+{}, stars {}, talent {}, skills {}",
                              info.level, info.exp, static_cast<int>(info.quality), info.quality_lv,
                              info.star, info.talent_lv, info.skill_level);
    for (size_t slot = 0; slot < hero->m_equips.size(); ++slot) {
      // An empty slot is null and gives no fact; a piece worn on one side only therefore shows up
      // as a difference.
      const KZEquip* worn = hero->m_equips[slot];
      if (worn) facts[fmt::format("{} slot {}", name, slot)] = describe(*worn);
    }
  }
}

void addBags(Facts& facts) {
  for (const KZEquip* piece : player()->getEquipInfo()) {
    // The key holds the piece's own id, not its kind, so two pieces of the same kind stay two
    // facts.
    facts[fmt::format("piece {}", piece->getItemId())] = describe(*piece);
  }
  for (const KZProps* stack : player()->getPropInfo()) {
    facts[fmt::format("prop {}", stack->getItemId())] = std::to_string(stack->getCount());
  }
  for (const s_ITEM_DATA& prize : player()->getDrawBagInfo()) {
    facts[fmt::format("prize {}", prize.id)] =
        fmt::format("of type {}", static_cast<int>(prize.item_type));
  }
}

// Keeps the order in which the list is held, so the same friends in another order count as a
// difference.
std::vector<unsigned> idsOf(const auto& others) {
  std::vector<unsigned> ids;
  for (const s_FRIEND_INFO& other : others) ids.push_back(other.friend_id);
  return ids;
}

// Told only once the start-up popups have had their turn.
Facts socialFacts() {
  Facts facts;
  for (const CLIENT_MAIL_INFO& mail : player()->getPlayerAllMailInfo()) {
    std::vector<std::string> attachments;
    for (const auto& [type, id, count] : mail.attachments) {
      attachments.push_back(fmt::format("{} of {}:{}", count, static_cast<int>(type), id));
    }
    facts[fmt::format("mail {}", mail.mail_id)] =
        fmt::format("\"{}\", open {} to {}, with {}", mail.mail_title, mail.mail_open_time,
                    mail.mail_expire, attachments);
  }
  facts["friends"] = fmt::format("{}", idsOf(player()->getFriendInfo()));
  facts["friend requests"] = fmt::format("{}", idsOf(player()->getFriendReqInfo()));

  const SignState& sign = player()->m_sign;
  facts["sign-in"] = fmt::format("month {}, {} days, today {}, packages {}", sign.now_time,
                                 sign.sign_day, sign.is_sign_today, sign.receive_reward);
  // The counts of the day's deeds are the server's; the activity screen asks for them anew.
  const ActivityState& activity = player()->m_activity;
  facts["activities"] =
      fmt::format("{} points, tasks taken {}, boxes taken {}", activity.total_active_num,
                  activity.task_log, activity.receive_reward);
  return facts;
}

Facts currentFacts() {
  Facts facts;
  addRole(facts);
  addHeroes(facts);
  addBags(facts);
  return facts;
}

// Takes both maps by value because it fills them up: a name missing on one side gets "none" there.
// If the client holds "prop 5" as 3 and the server sends no such prop, the line reads client 3,
// server none. After the filling both have the same names, so one pass over the client's is
// enough. Equal states give an empty string.
std::string differences(Facts client, Facts server) {
  for (const auto& fact : client) server.emplace(fact.first, "none");
  for (const auto& fact : server) client.emplace(fact.first, "none");
  std::string lines;
  for (const auto& [name, held] : client) {
    if (held == server[name]) continue;
    lines += fmt::format("{}\n  client: {}\n  server: {}\n", name, held, server[name]);
  }
  return lines;
}

}  // namespace

void ScenarioTest::editRole(const std::function<void(server::Role&)>& change) {
  const unsigned roleId = player()->getPlayerInfo()->role_id;
  server().editRole(roleId, change);
  server().refresh(roleId);
  // The refreshed state travels as messages, so the client needs these frames before a test may
  // read it.
  step(kRoundTripFrames);
}

void ScenarioTest::expectServerAgrees() {
  const Held held = holdAtRest();
  game().quit();
  expectServerSendsBack(held);
}

ScenarioTest::Held ScenarioTest::holdAtRest() {
  // Out of sight, the idle fight pays each award as it arrives; wait for a lull between two.
  runningScene()->find<KZFightController>("ctr_hook_fight_kz")->onVisiblePress();
  const auto fights = [this] { return server().gateway().requestCount(Msg_On_Hook_Fight_Req); };
  // Stops once the count of fight requests is the same before and after a stretch of frames.
  // Counts of 4, 5, 5 go on at -1 against 4 and at 4 against 5, and stop at 5 against 5. The -1
  // makes sure that at least one stretch is run.
  for (int before = -1; std::exchange(before, fights()) != fights();) step(kRoundTripFrames);
  return {currentFacts(), socialFacts()};
}

void ScenarioTest::expectServerSendsBack(const Held& held) {
  const auto greetings = [this] { return server().gateway().requestCount(Msg_Offline_Award_Req); };
  // Read before the hub is entered; read later, it might already include the new request, and the
  // wait below would not end.
  const int greeted = greetings();
  enterHub();
  // The prize pack comes only with the answer to the hub's first request.
  untilTrue([&] { return greetings() > greeted; });
  step(kRoundTripFrames);
  const std::string lines = differences(held.facts, currentFacts());
  EXPECT_TRUE(lines.empty()) << lines;
  closeStartUpPopups();
  step(kRoundTripFrames);
  const std::string socialLines = differences(held.socialFacts, socialFacts());
  EXPECT_TRUE(socialLines.empty()) << socialLines;
}
