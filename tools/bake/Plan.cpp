/*
 * Collects jobs by output name, then makes them in parallel. Each job remembers the source that
 * was current when it was added, so an error in its later making can still name that source. bake
 * first removes output files that have no job, then writes the planned ones, through the cache
 * where a job has a key.
 */
#include "bake/Plan.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <thread>

namespace bake {
namespace {

void blaming(const Path& source, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
  }
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0, and at least one worker is needed.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
  // get rethrows what a worker threw. The remaining futures wait for their threads when destroyed,
  // so no thread outlives `next` or `work`.
  for (auto& worker : workers) worker.get();
}

}  // namespace

void Plan::forEachSource(const Path& folder, std::string_view extension,
                         const std::function<void(const Path&)>& visit) {
  for (const Path& source : filesUnder(m_sources / folder, extension)) {
    m_currentSource = source;
    blaming(source, [&] { visit(source); });
  }
}

void Plan::add(const std::string& file, std::string content) {
  addJob(file, {m_currentSource, {}, [content = std::move(content)] { return content; }});
}

void Plan::add(const std::string& file, std::string_view recipe, Maker make) {
  // The extension keeps files of one recipe apart in the cache, as the index and the image of a
  // sheet share theirs.
  addJob(file,
         {m_currentSource, fingerprint(recipe) + Path(file).extension().string(), std::move(make)});
}

void Plan::addJob(const std::string& file, Job&& job) {
  // The first job for a file stays, as try_emplace changes nothing when the name is taken.
  const auto [existing, added] = m_jobs.try_emplace(file, std::move(job));
  // Only a warning, so that two features which both draw a file do not stop the build.
  if (!added) {
    fmt::print(stderr, "{}: warning: {} is already made by {}\n", m_currentSource.string(), file,
               existing->second.source.string());
  }
}

std::string Plan::Job::content(const Path& cache) const {
  if (cacheKey.empty()) return make();
  const Path cached = cache / cacheKey;
  if (!std::filesystem::exists(cached)) writeFile(cached, make());
  return readFile(cached);
}

void Plan::bake(const Path& output, const Path& cache) const {
  for (const Path& file : filesUnder(output)) {
    if (!m_jobs.contains(file.lexically_relative(output))) std::filesystem::remove(file);
  }
  inParallel(m_jobs.size(), [&](size_t index) {
    const auto& [file, job] = *std::next(m_jobs.begin(), static_cast<ptrdiff_t>(index));
    blaming(job.source, [&] { writeFile(output / file, job.content(cache)); });
  });
}

}  // namespace bake
