/*
 * Plants an offered event in the stored role, then checks that a different event is refused and
 * that the offered one works a single time.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using RandomEventRulesTest = ServerTest;

TEST_F(RandomEventRulesTest, OnlyTheDrawnEventIsCarriedOutAndOnlyOnce) {
  edit([](Role& role) {
    role.player().set_event_count(0);
    role.state.set_offered_event(201);
  });
  // With no events left, no new offer is made, but the one already planted stays valid.
  EXPECT_EQ(ask(Msg_Get_Random_Event_Req).code, ReplyCode::RandomEventOfferFailed);

  gameproto::PBRandomEventData request;
  request.set_event_id(202);
  // A wrong id must not use up the offer, or the next request would fail.
  EXPECT_EQ(ask(Msg_Do_Random_Event_Req, request).code, ReplyCode::RandomEventFailed);
  request.set_event_id(201);
  EXPECT_EQ(ask(Msg_Do_Random_Event_Req, request).code, ReplyCode::RandomEventDone);
  EXPECT_EQ(ask(Msg_Do_Random_Event_Req, request).code, ReplyCode::RandomEventFailed);
}

}  // namespace
}  // namespace server
