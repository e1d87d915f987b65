// What greets a player at sign-in, and the log of the tutorial guide.
#include <fmt/format.h>

#include "server/core/Feature.h"

namespace server {
namespace {

void sendPrizePack(Call& call) {
  // The client appends these to its prize pack, so they are sent only here.
  gameproto::DrawPrizes prizes;
  *prizes.mutable_item() = call.role.state.prizes();
  call.reply(ReplyCode::PrizePack, prizes);
}

void greet(Call& call) {
  const std::string notice = fmt::format("Welcome, {}!", call.role.player().role_name());
  call.world.push(call.role.id(), {ReplyCode::SystemNotice, notice});
}

void logGuide(Call& call, const gameproto::PBGuideLogReq& entry) {
  *call.role.state.mutable_last_guide_entry() = entry;
}

const bool kAdded = addFeature({
    .requests = {{Msg_Guide_Log_Req, logGuide}},
    .onNewDay = greet,
    .onSignIn = sendPrizePack,
});

}  // namespace
}  // namespace server
