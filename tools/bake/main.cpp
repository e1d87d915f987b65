/*
 * Bakes a project's resources into an output folder, unless a stamp there shows that neither they
 * nor the baker's sources have changed.
 */
#include <fmt/format.h>

#include <cstdio>

#include "bake/Steps.h"

namespace {

using bake::Path;

std::string fingerprintOf(const Path& folder) {
  std::string contents;
  for (const Path& file : bake::filesUnder(folder)) {
    // The path is part of it, so that a renamed file changes the fingerprint too.
    contents += file.lexically_relative(folder).string() + bake::readFile(file);
  }
  return bake::fingerprint(contents);
}

void bakeProject(const Path& project, const Path& output, const Path& cache) {
  // The baker is known by its sources, not its binary, so that all presets share the cache.
  const std::string baker = fingerprintOf(project / "tools/bake");
  const std::string state = baker + fingerprintOf(project / "resources");
  const Path stamp = output / ".baked";
  if (std::filesystem::exists(stamp) && bake::readFile(stamp) == state) return;

  fmt::print("Baking the resources\n");
  std::fflush(stdout);
  bake::Plan plan(project / "resources");
  for (const auto step : bake::kSteps) step(plan);
  plan.bake(output, cache / baker);
  // Written last: when a step or the bake throws, the stamp is not renewed, and the next run with
  // these sources bakes again.
  bake::writeFile(stamp, state);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: idle-rpg-bake PROJECT OUTPUT CACHE\n");
    return 2;
  }
  try {
    bakeProject(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
