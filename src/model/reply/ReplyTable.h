// The table from reply code to handler, and the few shapes that nearly every handler has.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Events.h"
#include "model/player/KZPlayer.h"
#include "model/reply/KZMainModel.h"
#include "model/reply/ReplyBody.h"
#include "protocol/ReplyCode.h"

namespace replies {

using Handler = std::function<void(KZMainModel&, const NetData&)>;
using Table = std::map<ReplyCode, Handler>;

// The table's rows, by topic.
Table storyReplies();
Table itemReplies();
Table modeReplies();
Table socialReplies();

// No body: dispatches the event without user data.
inline Handler announce(const char* event) {
  return [event](KZMainModel&, const NetData&) { engine::dispatchEvent(event); };
}

// No body: posts the notification, with the KZMainModel.
inline Handler notify(const char* name) {
  return [name](KZMainModel& model, const NetData&) { engine::postNotification(name, model); };
}

// Hands the body to a function, which does the rest.
template <class Message>
Handler handle(void (*function)(const Message&)) {
  return [function](KZMainModel&, const NetData& reply) {
    if (const auto body = parseBody<Message>(reply)) function(*body);
  };
}

// Dispatches the event with the body, a Message, as its user data.
template <class Message>
Handler relay(const char* event) {
  return [event](KZMainModel&, const NetData& reply) {
    if (const auto body = parseBody<Message>(reply)) engine::dispatchEvent(event, *body);
  };
}

// Hands the body to a function, then dispatches the event. Whatever the function returns is the
// event's user data.
template <class Result, class Message>
Handler apply(Result (*function)(const Message&), const char* event) {
  return [function, event](KZMainModel&, const NetData& reply) {
    const auto body = parseBody<Message>(reply);
    if (!body) return;
    if constexpr (std::is_void_v<Result>) {
      function(*body);
      engine::dispatchEvent(event);
    } else {
      engine::dispatchEvent(event, function(*body));
    }
  };
}

inline KZPlayer& player() { return *KZPlayer::getInstance(); }

_HOOK_FIGHT_LOG toFightLog(const gameproto::PBFightLog& log);

}  // namespace replies
