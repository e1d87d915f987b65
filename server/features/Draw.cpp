// The card draw, and the day's three heroes of whom one can be had for soul points.
#include "model/config/Prices.h"
#include "server/core/Feature.h"

namespace server {
namespace {

using namespace gameproto;

constexpr uint32_t kGoldDrop = 72001;
constexpr uint32_t kDiamondDrop = 72002;
constexpr uint32_t kBonusDrop = 72003;
constexpr int kDrawsAtOnce = 10;
// Both draw() and resetGoldPrice() use this index and neither creates the entry, so the player's
// draw_count must already hold it.
constexpr int kGoldDrawCounter = 1;  // among the player's draw counts
constexpr unsigned kDrawLessonStep = 66009;
constexpr std::string_view kLessonDrawButton = "DiamondDraw_Button";

// From left to right.
constexpr std::array kOfferQualities{e_QUALITY_TYPE::Blue, e_QUALITY_TYPE::Orange,
                                     e_QUALITY_TYPE::Purple};

// Gives one entry for each roll to make. Ten draws with a ten_draw_presented_count of 1 give 11
// entries, the bonus last. The kind comes from the client by a plain cast, so an unknown number is
// refused here, before anything is paid.
std::vector<uint32_t> dropsOf(s_DRAW_TYPE::Enum kind) {
  if (kind == s_DRAW_TYPE::Gold) return {kGoldDrop};
  if (kind == s_DRAW_TYPE::Diamond) return {kDiamondDrop};
  require(kind == s_DRAW_TYPE::TenDiamond, "no such draw");
  std::vector<uint32_t> drops(kDrawsAtOnce, kDiamondDrop);
  drops.insert(drops.end(), tables().common.ten_draw_presented_count, kBonusDrop);
  return drops;
}

// The guide's draw lesson points at the diamond draw and promises that new heroes join: while
// its last logged words or touch are those of that entry, the draw keeps the promise.
bool isLessonDraw(const Role& role, s_DRAW_TYPE::Enum kind) {
  const gameproto::PBGuideLogReq& logged = role.state.last_guide_entry();
  const auto step = tables().guideEntries.find(kDrawLessonStep);
  // The step has to be tested for end() before its entries are read below; a table without the
  // lesson simply means an ordinary draw.
  if (kind != s_DRAW_TYPE::Diamond || step == tables().guideEntries.end()) return false;
  return std::ranges::any_of(step->second, [&](const auto& numbered) {
    const _S_GUIDE_CONFIG& entry = numbered.second;
    const auto view = tables().guideViews.find(entry.viewInfo);
    // Entries whose view is missing or shows another button say nothing about this draw and are
    // passed over.
    if (view == tables().guideViews.end() || view->second.vNode != kLessonDrawButton) return false;
    // The log has two forms. Under the name guide_step_log the two ids are the step and the entry,
    // and both must match; under other names the first id is looked up among the entry's tips.
    return logged.guide_name() == "guide_step_log"
               ? logged.guide_id1() == entry.stepId && logged.guide_id2() == entry.id
               : std::ranges::find(entry.tip, logged.guide_id1()) != entry.tip.end();
  });
}

// One of the heroes that the draws can bring and the player does not have yet, if there is any.
std::vector<Reward> rollNewHero(const Role& role, Random& random) {
  // The order matters: the bonus drop is looked at only when the player owns every hero that the
  // diamond drop can bring.
  for (const uint32_t dropId : {kDiamondDrop, kBonusDrop}) {
    std::vector<s_DROP_CONFIG::s_DROP_CONTENT> newHeroes;
    std::ranges::copy_if(need(tables().getDropConfig(dropId), "no such drop").drop_content,
                         std::back_inserter(newHeroes), [&](const auto& entry) {
                           // Entries of weight 0 are left out, so a list that is not empty has
                           // something that can be picked.
                           return entry.main_type == s_ITEM_MAIN_TYPE::Hero && entry.weight > 0 &&
                                  !role.findHero(entry.id);
                         });
    if (newHeroes.empty()) continue;
    // The weights are those of the drop, but only the heroes still missing compete.
    const auto& hero = random.pickWeighted(newHeroes, &s_DROP_CONFIG::s_DROP_CONTENT::weight);
    return {{hero.main_type, static_cast<uint32_t>(hero.id), hero.count, hero.quality}};
  }
  // With no new hero left to give, the lesson falls back on the roll of an ordinary diamond draw.
  return rollDrop(kDiamondDrop, random);
}

// The bytes hold a different message for each type, so item_type must travel with them.
// keepPrizes() parses a hero back from here, and the two have to agree on HeroInfo.
std::string prizeBytes(const Reward& reward) {
  if (reward.type == s_ITEM_MAIN_TYPE::Hero) {
    return makeHero(reward.id, reward.quality).SerializeAsString();
  }
  if (reward.type == s_ITEM_MAIN_TYPE::Equip) {
    return makeEquip(reward.id, reward.quality).SerializeAsString();
  }
  // The props are added to an empty temporary role, only to get their message; the player's own
  // props are not touched.
  return Role().addProps(reward.id, reward.count).SerializeAsString();
}

// Heroes join at once; the rest waits in the prize pack.
void keepPrizes(Role& role, const DrawPrizes& prizes) {
  // Heroes are collected first and handed over in a single call, after the whole list has been
  // read.
  std::vector<gameobj::HeroInfo> heroes;
  for (const gameobj::PrizeItem& prize : prizes.item()) {
    if (prize.item_type() == s_ITEM_MAIN_TYPE::Hero) {
      heroes.push_back(parseBody<gameobj::HeroInfo>(prize.item_data()));
    } else {
      *role.state.add_prizes() = prize;
    }
  }
  role.receiveHeroes(std::move(heroes));
}

void draw(Call& call, const ReqLottery& request) {
  Role& role = call.role;
  const auto kind = static_cast<s_DRAW_TYPE::Enum>(request.draw_type());
  const std::vector<uint32_t> drops = dropsOf(kind);
  // Each roll counts as one place, even if it turns out to be a hero, because the result is not
  // known yet. Eleven rolls need eleven free places.
  require(role.state.prizes_size() + drops.size() <= Role::kPrizePlaces, "the prize pack is full");
  // A reference, so the increase below is stored with the player. The price is worked out before
  // that increase, from the gold draws made so far.
  uint32_t& goldDraws = role.player().mutable_draw_count()->at(kGoldDrawCounter);
  const auto [currency, amount] = drawPrice(kind, goldDraws);
  role.pay(currency, amount);
  // The comparison adds 1 for a gold draw and 0 for the others, which leave the gold price alone.
  goldDraws += kind == s_DRAW_TYPE::Gold;

  DrawPrizes reply;
  reply.set_coin_draw_count(goldDraws);
  // Settled once for the whole request. A lesson is a single diamond draw, so the loop below runs
  // once and rollNewHero() picks the drop itself.
  const bool lesson = isLessonDraw(role, kind);
  for (const uint32_t dropId : drops) {
    for (const Reward& reward :
         lesson ? rollNewHero(role, call.random) : rollDrop(dropId, call.random)) {
      gameobj::PrizeItem& prize = *reply.add_item();
      prize.set_id(role.newId());
      prize.set_item_type(reward.type);
      prize.set_item_data(prizeBytes(reward));
    }
  }
  // The prizes are kept from the reply itself, so the player owns the same ids and bytes that the
  // client is shown.
  keepPrizes(role, reply);
  role.countActivity(_ACTIVE_TASK_TYPE::Draw);
  call.reply(ReplyCode::DrawDone, reply);
}

// Runs on each new day and brings the gold price back to that of the first draw.
void resetGoldPrice(Call& call) { call.role.player().set_draw_count(kGoldDrawCounter, 0); }

gameobj::ExchangeHeroInfo rollOffers(Random& random) {
  std::vector<uint32_t> heroIds;
  tables().getAllHeroIDs(heroIds);
  // Taking the first places of a shuffled list offers different heroes without having to look for
  // repeats.
  random.shuffle(heroIds);

  gameobj::ExchangeHeroInfo offers;
  // The offers last until the next day begins: on day 20000 this is the first second of day 20001.
  offers.set_reset_time((today() + 1) * kSecondsPerDay);
  // The smaller size rules, so a table with fewer than three heroes gives fewer offers.
  for (size_t place = 0; place < std::min(kOfferQualities.size(), heroIds.size()); ++place) {
    auto& offer = *offers.add_hero_pos();
    offer.set_hero_id(heroIds[place]);
    offer.set_hero_quality(kOfferQualities[place]);
    offer.set_hero_pos(place);
  }
  return offers;
}

void listOffers(Call& call) {
  gameobj::ExchangeHeroInfo& offers = *call.role.state.mutable_exchange();
  // A new player's reset_time is 0, so the first listing rolls. Replacing the whole message also
  // sets exchange_hero_id back to 0, which allows another exchange.
  if (now() >= offers.reset_time()) offers = rollOffers(call.random);

  PBExchangeHeroData reply;
  *reply.mutable_exchange_info() = offers;
  call.reply(ReplyCode::ExchangeInfo, reply);
}

void exchange(Call& call, const PBExchangeHeroData& request) {
  gameobj::ExchangeHeroInfo& offers = *call.role.state.mutable_exchange();
  // An id of 0 stands for no hero taken.
  require(offers.exchange_hero_id() == 0, "a hero was taken already");
  // Before the first listing there are no offers, and even index 0 is refused.
  require(std::cmp_less(request.hero_index(), offers.hero_pos_size()), "no such offer");
  const auto& offer = offers.hero_pos(request.hero_index());
  const auto& quality =
      need(tables().getHeroQualityFactor(offer.hero_quality()), "no such quality");
  call.role.pay(ItemChildType::Soul, quality.soul_exchange_expend);
  offers.set_exchange_hero_id(offer.hero_id());

  // The copy returns the client's index along with the hero. The hero is made once and then given
  // to the role from the reply, so both sides hold the same one.
  PBExchangeHeroData reply = request;
  *reply.mutable_hero_info() = makeHero(offer.hero_id(), offer.hero_quality());
  call.role.receiveHeroes({reply.hero_info()});
  call.reply(ReplyCode::ExchangeDone, reply);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Draw_Lottery_Req, draw, ReplyCode::DrawFailed},
                 {Msg_Get_Exchange_Hero_Req, listOffers, ReplyCode::ExchangeInfoFailed},
                 {Msg_Do_Exchange_Hero_Req, exchange, ReplyCode::ExchangeFailed}},
    .onNewDay = resetGoldPrice,
});

}  // namespace
}  // namespace server
