// What greets a player at every sign-in, and the log of the tutorial guide.
#include <fmt/format.h>

#include "server/core/Feature.h"

namespace server {
namespace {

void greet(Call& call) {
  // The client appends these to its prize pack, so they are sent only here.
  gameproto::DrawPrizes prizes;
  *prizes.mutable_item() = call.role.state.prizes();
  call.reply(ReplyCode::PrizePack, prizes);

  call.replies.emplace_back(ReplyCode::SystemNotice,
                            fmt::format("Welcome, {}! Your heroes fight on while you are away.",
                                        call.role.player().role_name()));
}

void logGuide(Call& call, const gameproto::PBGuideLogReq& entry) {
  *call.role.state.mutable_last_guide_entry() = entry;
}

const bool kAdded = addFeature({
    .requests = {{Msg_Guide_Log_Req, logGuide}},
    .onSignIn = greet,
});

}  // namespace
}  // namespace server
