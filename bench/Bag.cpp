// The bag of a hoarder. A bag of 1,000 pieces should open in at most 50 ms of CPU, and a frame of
// scrolling it should cost at most 1.2 times one of a bag of 50.
#include <benchmark/benchmark.h>

#include "controller/bag/KZKnapsackController.h"
#include "drive/Driver.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "model/player/KZPlayer.h"
#include "server/GameServer.h"
#include "server/role/Rewards.h"

namespace {

using engine::Director;

// The weapons, armour and charms of the first levels.
constexpr std::array<uint32_t, 4> kPieces{31001, 31002, 33001, 34001};

// A veteran on the hub whose bag holds just that many pieces, of every quality.
class Hoarder {
 public:
  explicit Hoarder(int pieces) : m_driver({.veteran = true}) {
    m_driver.login();
    const uint32_t roleId = KZPlayer::getInstance()->getPlayerInfo()->role_id;
    server::GameServer& server = m_driver.game().server();
    server.editRole(roleId, [pieces](server::Role& role) {
      for (const auto held = role.state.equipment(); const auto& piece : held) {
        if (!role.wearerOf(piece.id())) role.removeEquip(piece.id());
      }
      for (int piece = 0; piece < pieces; ++piece) {
        role.addEquip(server::makeEquip(kPieces[piece % kPieces.size()], 1 + piece % 5));
      }
    });
    server.refresh(roleId);
    m_driver.untilTrue([pieces] { return KZPlayer::getInstance()->getEquipSlotUse() == pieces; });
    // The idle fight stays in the hub's content panel, if out of sight.
    m_panel =
        Director::getInstance()->getRunningScene()->findByName("ctr_hook_fight_kz")->getParent();
  }

  // Opens the bag as the hub does, and shows its first frame.
  engine::Node* openBag() {
    engine::Node* bag = m_panel->addChild(KZKnapsackController::create(m_panel->getContentSize()));
    frame();
    return bag;
  }

  static void frame() {
    Director::getInstance()->step();
    Director::getInstance()->draw();
  }

 private:
  drive::Driver m_driver;
  engine::Node* m_panel;
};

void openBag(benchmark::State& state) {
  Hoarder hoarder(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto turn : state) {
    engine::Node* bag = hoarder.openBag();
    state.PauseTiming();
    bag->removeFromParent();
    Hoarder::frame();
    state.ResumeTiming();
  }
}

// Each frame moves the pieces on by a third of a row, and from the bottom back to the top.
void scrollBag(benchmark::State& state) {
  Hoarder hoarder(static_cast<int>(state.range(0)));
  engine::Node* bag = hoarder.openBag();
  engine::ScrollView* list = nullptr;
  for (const auto& child : bag->findByName("Bag_Page")->getChildren()) {
    if (auto* grid = dynamic_cast<engine::ScrollView*>(child.get())) list = grid;
  }
  const float scrollable =
      list->getContent()->getContentSize().height - list->getContentSize().height;
  const float rowHeight = list->getContentSize().height / 5;
  float travelled = 0;
  for ([[maybe_unused]] auto turn : state) {
    travelled = travelled + rowHeight / 3 > scrollable ? 0 : travelled + rowHeight / 3;
    list->scrollToPercent(travelled / scrollable * 100);
    Hoarder::frame();
  }
}

BENCHMARK(openBag)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollBag)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
