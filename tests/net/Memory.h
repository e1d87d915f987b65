// What the process holds in memory now, not at its peak: what it has allocated and not freed, and
// what of it is resident.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <fstream>

#include "tests/support/HeapInUse.h"

inline size_t residentBytes() {
  size_t pages = 0;
  size_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

struct Memory {
  static constexpr size_t kMegabyte = size_t{1} << 20;

  size_t heap = heapInUse();
  size_t resident = residentBytes();

  Memory atMost(const Memory& other) const {
    return {std::max(heap, other.heap), std::max(resident, other.resident)};
  }
  long heapMegabytes() const { return static_cast<long>(heap / kMegabyte); }
  long residentMegabytes() const { return static_cast<long>(resident / kMegabyte); }
};
