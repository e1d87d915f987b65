// The files to be baked. Steps add them; `bake` makes those that the cache does not hold.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "bake/Files.h"

namespace bake {

class Plan {
 public:
  using Maker = std::function<std::string()>;

  explicit Plan(Path sources) : m_sources(std::move(sources)) {}

  // The folder resources/.
  const Path& sources() const { return m_sources; }

  // Visits the sources under a folder of resources/ in order. An error, then or in the making of a
  // file added meanwhile, is reported with the source's name.
  void forEachSource(const Path& folder, std::string_view extension,
                     const std::function<void(const Path&)>& visit);

  // A file that costs nothing to make. A name may be added once.
  void add(const std::string& file, std::string content);
  // A costly file. `make` runs later, on any thread, and only if `recipe`, which must hold all that
  // the result depends on, was not baked before.
  void add(const std::string& file, std::string_view recipe, Maker make);

  // Makes the output folder hold exactly the planned files.
  void bake(const Path& output, const Path& cache) const;

 private:
  struct Job {
    Path source;
    std::string cacheKey;  // Empty for a file that is not worth caching.
    Maker make;

    std::string content(const Path& cache) const;
  };

  void addJob(const std::string& file, Job&& job);

  Path m_sources;
  Path m_currentSource;
  std::map<std::string, Job> m_jobs;
};

}  // namespace bake
