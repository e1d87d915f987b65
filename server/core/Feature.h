// What one part of the game adds to the server. Each file in features/ registers one, and needs
// only this header to do so; docs/server.md shows how.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/GameProtocol.pb.h"
#include "protocol/MessageType.pb.h"
#include "protocol/ShopProtocol.pb.h"
#include "server/core/Call.h"
#include "server/net/HttpReply.h"

namespace server {

template <class Body>
Body parseBody(const std::string& bytes) {
  Body body;
  require(body.ParseFromString(bytes), "malformed body");
  return body;
}

// A request, its handler, and the code that goes back when the handler refuses.
struct Request {
  Request(MsgType number, void (*handler)(Call&), std::optional<ReplyCode> failureCode = {})
      : type(number),
        failure(failureCode),
        handle([handler](Call& call, const std::string&) { handler(call); }) {}

  // An absent body reads as an empty one.
  template <class Body>
  Request(MsgType number, void (*handler)(Call&, const Body&),
          std::optional<ReplyCode> failureCode = {})
      : type(number), failure(failureCode), handle([handler](Call& call, const std::string& bytes) {
          handler(call, parseBody<Body>(bytes));
        }) {}

  MsgType type;
  std::optional<ReplyCode> failure;
  std::function<void(Call&, const std::string&)> handle;
};

// Answers the GETs whose path begins with the prefix; a refusal becomes "not found".
struct Route {
  std::string_view prefix;
  HttpReply (*handle)(World& world, std::string_view restOfPath);
};

struct Feature {
  using Hook = void (*)(Call&);

  std::vector<Request> requests;
  std::vector<Route> routes;

  // Each time the server starts, before its first request.
  void (*onStart)(World&) = nullptr;
  // When a player has created a role.
  Hook onNewRole = nullptr;
  // Before a role's first request of a day, the day of its creation included.
  Hook onNewDay = nullptr;
  // At every sign-in. Its replies are held until the hub runs.
  Hook onSignIn = nullptr;
};

// Meant to initialise a constant of the feature's file.
bool addFeature(Feature feature);

const std::vector<Feature>& features();
const Request* findRequest(uint32_t type);
const Route* findRoute(std::string_view path);
void runHooks(Feature::Hook Feature::*hook, Call& call);

}  // namespace server
