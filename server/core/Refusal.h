// Thrown to turn a request down. The client gets the failure code, and nothing has changed.
#pragma once

#include <optional>
#include <stdexcept>

#include "protocol/ReplyCode.h"

namespace server {

struct Refusal : std::runtime_error {
  explicit Refusal(const char* reason, std::optional<ReplyCode> otherCode = std::nullopt)
      : std::runtime_error(reason), code(otherCode) {}

  // Sent in place of the request's usual failure code.
  std::optional<ReplyCode> code;
};

inline void require(bool holds, const char* reason, std::optional<ReplyCode> code = std::nullopt) {
  if (!holds) throw Refusal(reason, code);
}

// What a lookup found, or else a refusal: const s_ITEM& item = need(tables().getItem(id), "...").
template <class T>
T& need(T* found, const char* reason, std::optional<ReplyCode> code = std::nullopt) {
  if (!found) throw Refusal(reason, code);
  return *found;
}

}  // namespace server
