// Fetches and downloads over HTTP and HTTPS without blocking the frame.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

struct HttpResponse {
  static constexpr int kOk = 200;

  int status = 0;  // 0 when no whole reply came
  std::string body;

  bool succeeded() const { return status == kOk; }
};

// How much of a reply is taken, and for how long: past either, the request ends as having no reply.
struct HttpLimits {
  size_t mostBytes;
  std::chrono::milliseconds deadline;
};

// Callbacks run during a later frame. A transfer ends, unreported, with its owner.
class HttpClient {
 public:
  using ResponseCallback = std::function<void(const HttpResponse&)>;
  using ProgressCallback = std::function<void(double total, double downloaded)>;

  static HttpClient* getInstance();
  ~HttpClient();

  // Bytes that an address cannot hold, such as spaces, are percent-encoded. A body longer than the
  // limit, or one that has not come whole by the deadline, is cut off and reported as no reply
  // (status 0), and its connection is closed.
  void get(Ref* owner, const std::string& url, HttpLimits limits, ResponseCallback onResponse);

  // Stores the body at `path`, where nothing appears unless the download succeeds.
  void download(Ref* owner, const std::string& url, const std::filesystem::path& path,
                HttpLimits limits, ProgressCallback onProgress, ResponseCallback onResponse);

  // Moves every transfer on and reports on them. The scheduler calls it once a frame.
  void poll();

 private:
  class Transfer;

  HttpClient();
  void start(std::unique_ptr<Transfer> transfer);

  void* m_multi;  // libcurl's CURLM
  std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace engine
