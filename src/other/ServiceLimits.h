// How much the game takes from the services that it reaches over HTTP, and how long it waits for
// them. A download is held to the size that the version service announced for it, and no more.
#pragma once

#include <chrono>
#include <cstddef>

#include "engine/net/HttpClient.h"
#include "other/KZCommon.h"

// A reply of the version check, the server list or the rankings; each is a few kilobytes.
inline constexpr size_t kMostServiceReplyBytes = size_t{4} << 20;

// Such a reply comes whole within the patience of the wait overlay, as a game server's would. It
// ends a second sooner, so that a late service behind the overlay is not taken for a lost server.
inline constexpr std::chrono::milliseconds kServiceReplyDeadline{
    static_cast<long>((KZCommon::kWaitPatience - 1) * 1000)};

inline constexpr engine::HttpLimits kServiceReplyLimits{kMostServiceReplyBytes,
                                                        kServiceReplyDeadline};

// The slowest download that a player would still wait for, in bytes a second.
inline constexpr size_t kLeastDownloadRate = 16 * 1024;

// A download: the size that the version service announced, at the least rate, and the patience of
// a reply on top for the start.
constexpr engine::HttpLimits downloadLimits(size_t announcedBytes) {
  const auto atLeastRate = std::chrono::milliseconds(announcedBytes * 1000 / kLeastDownloadRate);
  return {announcedBytes, atLeastRate + kServiceReplyDeadline};
}

// A resource update once unpacked: about three times all the resources that the game ships.
inline constexpr size_t kMostUnpackedUpdateBytes = size_t{128} << 20;
