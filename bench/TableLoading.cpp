// Loading every table should take at most three times what parsing their files takes.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <filesystem>

#include "engine/io/FileUtils.h"
#include "model/config/ConfigData.h"

namespace {

void parseTableFiles(benchmark::State& state) {
  const std::string folder = engine::FileUtils::getInstance()->getShippedRoot() + "data";
  std::vector<std::string> paths;
  // Listed before the timed loop, so that only reading and parsing count. Subfolders are not
  // entered, and a missing folder throws.
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() == ".xml") paths.push_back(file.path());
  }
  for ([[maybe_unused]] auto turn : state) {
    for (const std::string& path : paths) {
      tinyxml2::XMLDocument document;
      benchmark::DoNotOptimize(document.LoadFile(path.c_str()));
    }
  }
}

void loadAllTables(benchmark::State& state) {
  for ([[maybe_unused]] auto turn : state) {
    // A fresh object each turn, not the shared instance, so that no turn finds its tables already
    // loaded.
    ConfigData config;
    // SkipWithError also ends the loop, so a failed load is not reported as a quick one.
    if (!config.loadAllTables()) state.SkipWithError("a table did not load");
  }
}

BENCHMARK(parseTableFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
