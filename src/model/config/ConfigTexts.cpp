// ConfigData: the service addresses, the language table, the name parts and the refused words.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

bool ConfigData::readApiConfig(const std::string& path) {
  return readTable(path, apis,
                   [this](const TableRow& row) { apis[row.name()] = row.text().view(); });
}

bool ConfigData::readLanguageConfig(const std::string& path) {
  return readTable(path, language, [this](const TableRow& row) {
    language.emplace(row.at(0).view(), row.at(1).view());
  });
}

bool ConfigData::readPlayerNameConfig() {
  static constexpr std::array kParts = {"one", "two", "three", "four", "five", "six"};
  return TableRow::readRoot("data/name.xml", [this](const TableRow& root) {
    for (std::size_t i = 0; i < kParts.size(); ++i) {
      nameParts[i] = root.child(kParts[i]).text().listOf<std::string>();
    }
  });
}

bool ConfigData::readScreenLibConfig() {
  const std::string path = "data/screenLib.txt";
  const std::string content = engine::FileUtils::getInstance()->readFile(path).value_or("");
  if (content.empty()) {
    engine::logMissing("table", path);
    return false;
  }
  refusedWords.clear();
  split(refusedWords, content, "^");
  // An empty word is found in every text, and would refuse every name.
  std::erase(refusedWords, "");
  refusedWords.emplace_back("\\");
  return true;
}

namespace {

std::string& serverAuthority() {
  static std::string authority;
  return authority;
}

}  // namespace

void ConfigData::playAgainst(std::string authority) { serverAuthority() = std::move(authority); }

std::string ConfigData::getApi(const std::string& key) {
  std::string address = apis[key];
  const size_t scheme = address.find("://");
  if (serverAuthority().empty() || scheme == std::string::npos) return address;
  const size_t host = scheme + 3;
  const size_t path = address.find('/', host);
  return address.replace(host, path == std::string::npos ? path : path - host, serverAuthority());
}

const char* ConfigData::getLanguage(const std::string& key) const {
  if (const std::string* text = findRow(language, key)) return text->c_str();
  // The empty key is how a caller says that there is no text.
  if (!key.empty()) engine::logMissing("language key", key);
  return "";
}

bool ConfigData::onCheckScreenChar(const std::string& text) const {
  return std::ranges::any_of(
      refusedWords, [&](const std::string& word) { return text.find(word) != std::string::npos; });
}

void ConfigData::onReplaceIllegalChar(std::string& text, char mask) const {
  for (const std::string& word : refusedWords) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      text.replace(at, word.size(), word.size(), mask);
    }
  }
}
