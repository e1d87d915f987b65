// The names of what the game and its local server keep in the writable folder. Everything else
// there is a resource or a table that an update may bring.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::data_folder {

inline constexpr std::string_view kUserId = "user-id";
inline constexpr std::string_view kSettings = "settings.xml";
inline constexpr std::string_view kRoles = "roles.db";
inline constexpr std::string_view kVoice = "voice";
inline constexpr std::string_view kDownloads = "downloads";
inline constexpr std::string_view kUnpacking = ".unpacking";  // an update on its way in
inline constexpr std::string_view kServerLog = "server.log";  // the local server's last run

inline constexpr std::array kOwnState = {kUserId,    kSettings,  kRoles,    kVoice,
                                         kDownloads, kUnpacking, kServerLog};

// Whether a name relative to the folder is one of those, lies within one, or lies beside one as
// its companion: a journal, or a copy set aside ("roles.db-wal", "settings.xml.damaged").
bool isOwnState(const std::filesystem::path& name);

// Moves a damaged file (or whatever stands in its place) to the first free name of NAME.damaged,
// NAME.damaged-2, ..., so that no copy set aside earlier is lost; returns the new name, or nothing
// when it could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);

}  // namespace engine::data_folder
