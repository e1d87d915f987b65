// Asks the version service whether the client is current, and fetches and applies an update.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "other/update/DownloadInfo.h"

class VersionUpdate : public engine::Ref {
 public:
  VersionUpdate();

  const std::string& getVersion() const { return m_version; }

  // When the service does not answer, the player gets a tip and `onFailed` is called instead, with
  // the reply's status (0 when none came).
  void onCheckVersion(const std::string& serviceAddress,
                      std::function<void(const _DOWNLOAD_INFO&)> onChecked,
                      std::function<void(int status)> onFailed);

  // Downloads, checks and applies what the last reply offered.
  void onDownloadUpdate(engine::HttpClient::ProgressCallback onProgress);

  // Tells the player that the update failed; either answer ends the application.
  static void showFailure();

  static void onRestartApp();

 private:
  void onParseResponseData(const std::string& reply);
  bool applyDownload();
  void onInstallNewApk(const std::string& path);
  void onInstallPatch(const std::string& path);
  bool onDecompress(const std::string& path);
  void discardDownload();

  std::string m_version;
  std::string m_localPath;
  _DOWNLOAD_INFO m_info;
};
