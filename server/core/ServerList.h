// The servers that the login screen offers. This one process stands behind all that are open.
#pragma once

#include <string_view>

#include "server/net/HttpReply.h"

namespace server {

inline constexpr int kDefaultServerId = 1;

bool isServerOpen(int id);

// `host` is the address and port by which the client reached us.
HttpReply serverList(std::string_view host);

}  // namespace server
