// Reading the body of a reply.
#pragma once

#include <optional>

#include "net/NetData.h"

// Logs a reply that cannot be read and frees the screen that waits for it.
void dropUnreadable(const NetData& reply);

template <class Message>
std::optional<Message> parseBody(const NetData& reply) {
  Message message;
  if (message.ParseFromString(reply.m_data)) return message;
  dropUnreadable(reply);
  return std::nullopt;
}
