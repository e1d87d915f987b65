#include "engine/core/Log.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

LogLevel g_threshold = LogLevel::Info;
MissingObserver g_missingObserver;

}  // namespace

void writeLog(LogLevel level, std::string_view message) {
  static constexpr std::array kNames{"debug", "info", "warning", "error"};
  if (level < g_threshold) return;
  const std::string line = fmt::format("[{}] {}\n", kNames[static_cast<size_t>(level)], message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void setLogLevel(LogLevel level) { g_threshold = level; }

void logMissing(std::string_view kind, std::string_view name) {
  logError("missing or malformed {}: {}", kind, name);
  if (g_missingObserver) g_missingObserver(kind, name);
}

void observeMissing(MissingObserver observer) { g_missingObserver = std::move(observer); }

}  // namespace engine
