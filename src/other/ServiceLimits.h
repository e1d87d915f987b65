// How much the game takes from the services that it reaches over HTTP. A download is held to the
// size that the version service announced for it, and no more.
#pragma once

#include <cstddef>

// A reply of the version check, the server list or the rankings; each is a few kilobytes.
inline constexpr size_t kMostServiceReplyBytes = size_t{4} << 20;

// A resource update once unpacked: about three times all the resources that the game ships.
inline constexpr size_t kMostUnpackedUpdateBytes = size_t{128} << 20;
