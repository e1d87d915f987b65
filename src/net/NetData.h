// One received reply: its code and a copy of its body.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

class NetData : public engine::Ref {
 public:
  // The notification under which replies are posted. The poster keeps the reply alive meanwhile.
  static constexpr const char* kNotification = "recive_data";

  static constexpr int kLoginKind = 2;     // for the login model alone
  static constexpr int kSocketKind = 999;  // for every model

  // Takes the body over, so that a long reply is not copied once more.
  NetData(uint32_t code, std::string body, int kind = kSocketKind)
      : m_data(std::move(body)),
        m_length(static_cast<uint32_t>(m_data.size())),
        m_kind(kind),
        m_code(code) {}

  const std::string m_data;
  const uint32_t m_length;
  const int m_kind;
  const uint32_t m_code;
};
