// The tour of every screen, line by line, without the pictures that it takes.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace tests {

// With `pictures`, the lines that take them and measure the screen stay.
inline std::vector<std::string> tourOfEveryScreen(bool pictures = false) {
  std::ifstream file(IDLE_RPG_TOURS "/every-screen.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (pictures || (!line.starts_with("shot") && !line.starts_with("stats"))) {
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace tests
