/*
 * Checks that line-ups and hero growth outside the rules are refused and leave the role untouched.
 * The helpers turn short arguments into requests and return the reply's code; the tests then read
 * the stored role back through the fixture.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr uint32_t kRowan = 20001;
constexpr uint32_t kAldric = 20007;
constexpr uint32_t kNotOwned = 20015;

class HeroRulesTest : public ServerTest {
 protected:
  ReplyCode askTeam(const std::vector<uint32_t>& ids) {
    gameproto::UpdateTeam request;
    request.mutable_id()->Assign(ids.begin(), ids.end());
    return ask(Msg_Update_Team_Req, request).code;
  }

  // The hero is always `kRowan`; prop and count stay 0 for requests that do not use them.
  ReplyCode askGrowth(MsgType type, uint32_t skill, uint32_t propId = 0, uint32_t count = 0) {
    gameproto::PBHeroGrowup request;
    request.set_hero_id(kRowan);
    request.set_skill_index(skill);
    request.set_prop_id(propId);
    request.set_prop_num(count);
    return ask(type, request).code;
  }
};

TEST_F(HeroRulesTest, ATeamIsOfDistinctOwnedHeroesInOpenPlaces) {
  // No hero, the same hero twice, a hero not owned, and six heroes for five places.
  const std::vector<uint32_t> refused[] = {
      {}, {kRowan, kRowan}, {kRowan, kNotOwned}, {20001, 20002, 20003, 20004, 20005, 20007}};
  for (const auto& team : refused) EXPECT_EQ(askTeam(team), ReplyCode::TeamUpdateFailed);
  EXPECT_EQ(askTeam({kAldric, kRowan}), ReplyCode::TeamUpdated);
  // The order asked for is kept, and the three places left over are filled with 0.
  EXPECT_THAT(role().player().hero_ids(), testing::ElementsAre(kAldric, kRowan, 0, 0, 0));
}

TEST_F(HeroRulesTest, GrowthBeyondItsLimitsChangesNothing) {
  edit([](Role& role) {
    gameobj::HeroInfo& hero = role.hero(kRowan);
    hero.set_level(1);
    hero.set_quality(e_QUALITY_TYPE::Flash);
    hero.set_quality_lv(0);
    hero.set_star(5);
  });
  // Taken after the edit, so that any difference at the end comes from the refused requests.
  const std::string before = role().state.SerializeAsString();
  for (const uint32_t skill : {0, 1, 5}) {
    EXPECT_EQ(askGrowth(Msg_Skill_Upgrade_Req, skill), ReplyCode::SkillUpgradeFailed) << skill;
  }
  // 4,000,000,000 fits the unsigned field but not a signed 32-bit integer, so a careless
  // conversion would make it negative.
  const NumberPair badUses[] = {{41001, 1}, {40001, 0}, {40001, 4'000'000'000}};
  for (const auto& [propId, count] : badUses) {
    EXPECT_EQ(askGrowth(Msg_Hero_Upgrade_Level_Req, 0, propId, count), ReplyCode::HeroLevelFailed);
  }
  EXPECT_EQ(askGrowth(Msg_Hero_Upgrade_Star_Req, 0), ReplyCode::HeroStarFailed);

  gameproto::PBDressEquip anothersPiece;
  anothersPiece.set_hero_id(kRowan);
  // The piece exists but is worn by another hero.
  anothersPiece.add_equip_ids(role().hero(kAldric).equip_slot(0));
  EXPECT_EQ(ask(Msg_Hero_Dress_Equip_Req, anothersPiece).code, ReplyCode::DressFailed);
  EXPECT_EQ(role().state.SerializeAsString(), before);
}

}  // namespace
}  // namespace server
