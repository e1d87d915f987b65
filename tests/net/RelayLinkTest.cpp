/*
 * Checks that a relay link drops a peer that floods it with huge lines, and that its memory stays
 * bounded while the peer pushes. The peer sends a welcome and then one line over and over, while
 * the link's callback notes what gets through.
 */
#include "kit/voice/RelayLink.h"

#include <gmock/gmock.h>

#include "tests/net/FloodingPeer.h"
#include "voice/Relay.pb.h"

namespace {

// A relay that lets the user in and then pushes lines of 1 MB, far beyond what it would pass on.
TEST(RelayLinkTest, AFloodOfLongLinesEndsTheLogin) {
  constexpr size_t kLineBytes = size_t{1} << 20;
  constexpr int kLineCount = 200;
  relay::Report welcome;
  welcome.set_logged_in(true);
  relay::Report line;
  line.mutable_line()->set_channel(1);
  line.mutable_line()->set_text(std::string(kLineBytes, 'x'));
  const FloodingPeer server(welcome.SerializeAsString(), line.SerializeAsString(), kLineCount);

  std::vector<std::string> heard;
  kit::RelayLink link([&heard](const relay::Report& report) {
    heard.push_back(report.has_line() ? "line" : report.logged_in() ? "in" : "out");
  });
  const Memory before;
  link.logIn(server.url(), "7");
  const Memory most = server.playWhilePushing(before);
  fmt::print("pushed {} of {}; resident {} MB before, {} MB at most, {} MB after\n",
             server.pushed(), kLineCount, before.residentMegabytes(), most.residentMegabytes(),
             Memory().residentMegabytes());

  // No "line" may stand between the two: the flood ends the login before a single long line is
  // heard.
  EXPECT_THAT(heard, testing::ElementsAre("in", "out"));
  EXPECT_FALSE(link.isOpen());
  EXPECT_LT(server.pushed(), kLineCount);
  // The whole flood is 200 MB, so a growth below 20 MB shows that it is not piled up in memory.
  EXPECT_LT(most.heapMegabytes() - before.heapMegabytes(), 20);
}

}  // namespace
