#include "engine/core/Log.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

LogLevel g_threshold = LogLevel::Info;
MissingObserver g_missingObserver;
std::FILE* g_stream = nullptr;

}  // namespace

void writeLog(LogLevel level, std::string_view message) {
  static constexpr std::array kNames{"debug", "info", "warning", "error"};
  if (level < g_threshold) return;
  const std::string line = fmt::format("[{}] {}\n", kNames[static_cast<size_t>(level)], message);
  std::FILE* stream = g_stream ? g_stream : stderr;
  std::fwrite(line.data(), 1, line.size(), stream);
  // A file is read while the program runs, and may be all that is left after a crash.
  if (stream != stderr) std::fflush(stream);
}

void setLogLevel(LogLevel level) { g_threshold = level; }

void setLogStream(std::FILE* stream) { g_stream = stream; }

void logMissing(std::string_view kind, std::string_view name) {
  logError("missing or malformed {}: {}", kind, name);
  if (g_missingObserver) g_missingObserver(kind, name);
}

void observeMissing(MissingObserver observer) { g_missingObserver = std::move(observer); }

}  // namespace engine
