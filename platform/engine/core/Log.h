// The platform log: one line on standard error, or on the stream chosen, for each message.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void writeLog(LogLevel level, std::string_view message);

// Messages below this level are dropped. It starts at Info.
void setLogLevel(LogLevel level);

// Where the lines go from now on; null goes back to standard error. The caller keeps it open.
void setLogStream(std::FILE* stream);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Reports a resource that is missing or malformed, as in logMissing("image", "sky.png").
void logMissing(std::string_view kind, std::string_view name);

// Lets a tool hear of every logMissing; an empty observer ends that.
using MissingObserver = std::function<void(std::string_view kind, std::string_view name)>;
void observeMissing(MissingObserver observer);

}  // namespace engine
