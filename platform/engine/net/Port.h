// Whether a text names a TCP port: digits alone, from 1 to 65535, with no sign, no spaces and
// nothing that wraps round.
#pragma once

#include <cctype>
#include <charconv>
#include <string_view>

namespace engine {

inline bool isPort(std::string_view text) {
  constexpr int kHighestPort = 65535;
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
         error == std::errc() && end == text.data() + text.size() && port >= 1 &&
         port <= kHighestPort;
}

}  // namespace engine
