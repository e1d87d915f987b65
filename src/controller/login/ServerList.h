// Reads the reply of the server-list service.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/reply/KZLoginModel.h"

// Attributes count by their position, whatever their names; one that is not there reads as 0 or
// empty. Nothing when the reply is not XML or its root lists no server; an empty list when it has
// no root.
std::optional<std::vector<s_SERVER_INFO>> parseServerList(std::string_view reply);
