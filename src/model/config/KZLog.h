// A scope tracer: logs the entry to a function, and the processor time spent when it is left.
#pragma once

#include <ctime>
#include <string>

class KZLog {
 public:
  KZLog(const char* function, int line);
  ~KZLog();
  KZLog(const KZLog&) = delete;
  KZLog& operator=(const KZLog&) = delete;

 private:
  std::string m_function;
  int m_line;
  std::clock_t m_start = std::clock();
};
