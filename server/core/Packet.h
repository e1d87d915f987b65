// A reply or a push before it is put into its envelope.
#pragma once

#include <google/protobuf/message.h>

#include <optional>
#include <string>

#include "protocol/ReplyCode.h"

namespace server {

struct Packet {
  Packet(ReplyCode replyCode) : code(replyCode) {}
  Packet(ReplyCode replyCode, std::string bytes) : code(replyCode), body(std::move(bytes)) {}
  Packet(ReplyCode replyCode, const google::protobuf::Message& message)
      : code(replyCode), body(message.SerializeAsString()), type(message.GetDescriptor()) {}

  ReplyCode code;
  std::optional<std::string> body;
  // What the body holds, where it was made from a message.
  const google::protobuf::Descriptor* type = nullptr;
};

}  // namespace server
