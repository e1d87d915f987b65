#include "model/config/KZLog.h"

#include "engine/core/Log.h"

KZLog::KZLog(const char* function, int line) : m_function(function), m_line(line) {
  engine::logDebug("Enter-Function {} : {}", m_function, m_line);
}

KZLog::~KZLog() {
  const double seconds = static_cast<double>(std::clock() - m_start) / CLOCKS_PER_SEC;
  engine::logDebug("Leave-Function {} : {}  -delaytime:{:.2f}", m_function, m_line, seconds);
}
