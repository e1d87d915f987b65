/*
 * Runs an update as a chain in which each step leaves its result for the next. The constructor
 * reads the installed version, onCheckVersion sends it and stores the parsed reply in m_info, and
 * onDownloadUpdate takes the address, the size and the target path from that reply, so the check
 * has to be answered first. A package or a patch goes to the host and ends in a closing message,
 * while any other kind is unpacked and followed by a restart. When the transfer, the comparison or
 * the unpacking fails, the file is deleted and a closing message is shown.
 */
#include "other/update/VersionUpdate.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/FileUtils.h"
#include "host/Host.h"
#include "other/ServiceLimits.h"
#include "other/update/UpdateArchive.h"
#include "view/widget/KZConfirmationBoxView.h"

namespace {

// A missing file is logged and counts as an empty version. Trailing line breaks are cut, as they
// would otherwise end up in the request address: for "1.2\r\n" the last other character is at 2,
// so 3 characters remain. With nothing but line breaks the search gives npos, and adding 1 wraps
// to 0, which yields an empty string.
std::string readInstalledVersion() {
  const std::optional<std::string> file = FileUtils::getInstance()->readFile("version.txt");
  if (!file) logMissing("file", "version.txt");
  const std::string version = file.value_or("");
  return version.substr(0, version.find_last_not_of("\r\n") + 1);
}

void endWithMessage(const std::string& message) {
  KZConfirmationBoxView::create(language("PopupViewTitle1"), message,
                                [](bool, Node*) { Director::getInstance()->end(); });
}

void tellWhereItLies(const std::string& path) { endWithMessage(language("UpdateStoredTip", path)); }

}  // namespace

VersionUpdate::VersionUpdate() : m_version(readInstalledVersion()) {
  logInfo("version:{}", m_version);
}

void VersionUpdate::onCheckVersion(const std::string& serviceAddress,
                                   std::function<void(const _DOWNLOAD_INFO&)> onChecked,
                                   std::function<void(int status)> onFailed) {
  const std::string url = serviceAddress + "ver/" + m_version;
  HttpClient::getInstance()->get(this, url, kServiceReplyLimits,
                                 [this, onChecked = std::move(onChecked),
                                  onFailed = std::move(onFailed)](const HttpResponse& response) {
                                   // A failed request leaves m_info and m_localPath as the
                                   // previous check set them.
                                   if (!response.succeeded()) {
                                     showTip("net_error_msg_1");
                                     return onFailed(response.status);
                                   }
                                   onParseResponseData(response.body);
                                   onChecked(m_info);
                                 });
}

void VersionUpdate::onParseResponseData(const std::string& reply) {
  m_info = _DOWNLOAD_INFO::parse(reply);
  // The path is built only for an offer, since the other replies need no target file.
  if (m_info.offersDownload()) m_localPath = host::getSDPath() + "/" + m_info.file_name;
}

void VersionUpdate::onDownloadUpdate(HttpClient::ProgressCallback onProgress) {
  const auto onDownloaded = [this](const HttpResponse& response) {
    // applyDownload is reached only after a complete transfer; when either of the two fails, the
    // same cleanup and message follow.
    if (response.succeeded() && applyDownload()) return;
    discardDownload();
    showFailure();
  };
  HttpClient::getInstance()->download(this, m_info.download_url, m_localPath,
                                      downloadLimits(std::max(m_info.file_size, 0)),
                                      std::move(onProgress), onDownloaded);
}

bool VersionUpdate::applyDownload() {
  // Comes before the kind is looked at, so a file that differs from the published one is neither
  // handed to the host nor unpacked.
  if (!m_info.matches(m_localPath)) {
    logError("VersionUpdate : {} is not the file that was published", m_localPath);
    return false;
  }
  if (m_info.update == UpdateKind::Package) {
    // Packages and patches stay on disk, because the host is given their path and the player is
    // told where they lie.
    onInstallNewApk(m_localPath);
  } else if (m_info.update == UpdateKind::Patch) {
    onInstallPatch(m_localPath);
  } else {
    // On false the caller deletes the archive; after success it is deleted here, before the
    // restart.
    if (!onDecompress(m_localPath)) return false;
    discardDownload();
    m_version = m_info.new_version;
    onRestartApp();
  }
  return true;
}

void VersionUpdate::onInstallNewApk(const std::string& path) {
  host::onInstanllApk(path);
  tellWhereItLies(path);
}

void VersionUpdate::onInstallPatch(const std::string& path) {
  host::onInstanllPatch(path, m_info.md5);
  tellWhereItLies(path);
}

bool VersionUpdate::onDecompress(const std::string& path) {
  return UpdateArchive(path, FileUtils::getInstance()->getWritablePath()).install();
}

void VersionUpdate::discardDownload() {
  // The overload with an error code does not throw when the removal fails, and a file that was
  // never created is no error to it.
  std::error_code ignored;
  std::filesystem::remove(m_localPath, ignored);
}

void VersionUpdate::showFailure() { endWithMessage(language("UpdateVersionTip1")); }

void VersionUpdate::onRestartApp() { host::restartApplication(); }
