/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven from the frame. get() and
 * download() build a Transfer, start() adds it to m_transfers and schedules poll(), and poll()
 * lets libcurl move data, records finished results, reports to the callbacks and then drops what
 * is over. The body gathers in memory or, for a download, in a partial file that is renamed on
 * success. A Transfer holds its owner weakly, so one whose owner is gone is dropped without a
 * report.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallTimeoutSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr long kReceiveBufferBytes = 512 * 1024;  // one read a frame must not throttle a download
constexpr const char* kProtocols = "http,https";

std::string encodeUnprintable(const std::string& url) {
  std::string encoded;
  // A space becomes %20. The percent sign is printable and stays, so an address that is already
  // encoded is not encoded twice.
  for (const unsigned char byte : url) {
    encoded += std::isgraph(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

// A proxy could not reach a server on this machine.
std::string hostsWithoutProxy() {
  const char* chosen = std::getenv("no_proxy");
  return fmt::format("localhost,127.0.0.1,{}", chosen ? chosen : "");
}

}  // namespace

// One request, from its start until it has been reported.
class HttpClient::Transfer {
 public:
  // Adding the handle moves no data yet; receive() runs within curl_multi_perform(), so download()
  // can still call storeAt() after construction. libcurl keeps `this`, so a Transfer must stay at
  // one address, which holding it by unique_ptr ensures.
  Transfer(CURLM* multi, Ref* owner, const std::string& url, HttpLimits limits,
           ResponseCallback onResponse)
      : m_multi(multi),
        m_owner(owner),
        m_onResponse(std::move(onResponse)),
        m_url(url),
        m_mostBytes(limits.mostBytes) {
    curl_easy_setopt(m_easy, CURLOPT_URL, encodeUnprintable(url).c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(m_easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    // A peer that sends a byte now and then is never stalled, only late.
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.deadline.count()));
    curl_easy_setopt(m_easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(m_multi, m_easy);
  }

  // The easy handle leaves the multi handle before it is freed. After a successful download the
  // partial file has been renamed, and the removal finds nothing.
  ~Transfer() {
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    std::error_code ignored;
    if (isDownload()) fs::remove(partialPath(), ignored);
  }

  static Transfer* of(CURL* easy) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return transfer;
  }

  void storeAt(const fs::path& path, ProgressCallback onProgress) {
    m_path = path;
    m_file.open(partialPath(), std::ios::binary);
    m_onProgress = std::move(onProgress);
  }

  void setResult(CURLcode result) { m_result = result; }
  // Asks whether a result is there, not what it is: CURLE_OK is zero, yet it ends the transfer
  // too.
  bool isOver() const { return m_result || !m_owner; }

  void report() {
    // Keeps the owner alive through both callbacks, even if one of them lets go of it.
    const RefPtr<Ref> owner = m_owner.get();
    if (!owner) return;
    if (m_onProgress) reportProgress();
    if (!m_result) return;
    m_response.status = finalStatus();
    m_onResponse(m_response);
  }

 private:
  static size_t receive(char* bytes, size_t, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    // m_received never exceeds m_mostBytes, so the subtraction cannot wrap, as a sum might. With a
    // limit of 100 and 90 received, 10 more bytes pass and 11 end the transfer.
    if (count > transfer->m_mostBytes - transfer->m_received) {
      transfer->m_isTooLong = true;
      return 0;  // which ends the transfer
    }
    transfer->m_received += count;
    if (transfer->isDownload()) return transfer->m_file.write(bytes, count) ? count : 0;
    transfer->m_response.body.append(bytes, count);
    return count;
  }

  bool isDownload() const { return !m_path.empty(); }
  fs::path partialPath() const { return m_path.string() + ".part"; }

  void reportProgress() {
    curl_off_t total = 0;
    curl_off_t downloaded = 0;
    curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(m_easy, CURLINFO_SIZE_DOWNLOAD_T, &downloaded);
    // libcurl gives -1 while the length is unknown; no progress is reported then.
    if (total > 0) m_onProgress(total, downloaded);
  }

  int finalStatus() {
    // Tested first, because cutting the reply off also makes libcurl report a write error.
    if (m_isTooLong) {
      logWarning("the reply from {} is longer than {} bytes", m_url, m_mostBytes);
      m_response.body = {};
      return 0;
    }
    if (m_result != CURLE_OK) {
      logWarning("an HTTP request failed: {}", curl_easy_strerror(*m_result));
      return 0;
    }
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // A 404 comes back as 404 and its partial file goes with the Transfer; a 200 whose file cannot
    // be put in place becomes 0.
    return status == HttpResponse::kOk && isDownload() && !keepFile() ? 0 : status;
  }

  bool keepFile() {
    m_file.close();
    std::error_code error;
    if (m_file) fs::rename(partialPath(), m_path, error);
    if (m_file && !error) return true;
    logError("cannot write {}", m_path.string());
    return false;
  }

  CURLM* m_multi;
  CURL* m_easy = curl_easy_init();
  WeakPtr<Ref> m_owner;
  ResponseCallback m_onResponse;
  ProgressCallback m_onProgress;
  std::string m_url;
  size_t m_mostBytes;
  size_t m_received = 0;
  bool m_isTooLong = false;
  fs::path m_path;
  std::ofstream m_file;
  HttpResponse m_response;
  std::optional<CURLcode> m_result;
};

HttpClient* HttpClient::getInstance() {
  static HttpClient instance;
  return &instance;
}

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Each Transfer takes itself off m_multi, so they must go before it does.
  m_transfers.clear();
  curl_multi_cleanup(m_multi);
  curl_global_cleanup();
}

void HttpClient::get(Ref* owner, const std::string& url, HttpLimits limits,
                     ResponseCallback onResponse) {
  start(std::make_unique<Transfer>(m_multi, owner, url, limits, std::move(onResponse)));
}

void HttpClient::download(Ref* owner, const std::string& url, const fs::path& path,
                          HttpLimits limits, ProgressCallback onProgress,
                          ResponseCallback onResponse) {
  auto transfer = std::make_unique<Transfer>(m_multi, owner, url, limits, std::move(onResponse));
  transfer->storeAt(path, std::move(onProgress));
  start(std::move(transfer));
}

void HttpClient::start(std::unique_ptr<Transfer> transfer) {
  m_transfers.push_back(std::move(transfer));
  Scheduler::getInstance()->schedule(this, "poll", 0, [this](float) { poll(); });
}

void HttpClient::poll() {
  if (m_transfers.empty()) return;
  int remaining = 0;
  curl_multi_perform(m_multi, &remaining);
  while (const CURLMsg* done = curl_multi_info_read(m_multi, &remaining)) {
    Transfer::of(done->easy_handle)->setResult(done->data.result);
  }
  // By index, because a callback may start further transfers.
  for (size_t i = 0; i < m_transfers.size(); ++i) m_transfers[i]->report();
  // Erased only after the loop, so that the indexes hold; a transfer just started by a callback
  // has no result yet and stays while its owner lives.
  std::erase_if(m_transfers, [](const auto& transfer) { return transfer->isOver(); });
}

}  // namespace engine
