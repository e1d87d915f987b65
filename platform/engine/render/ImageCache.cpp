#include "engine/render/ImageCache.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Xml.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Insets readSlice(const XmlElement& frame) {
  Insets slice;
  if (const char* text = frame.Attribute("slice")) {
    std::istringstream(text) >> slice.left >> slice.top >> slice.right >> slice.bottom;
  }
  return slice;
}

SpriteFrame::Opacity readOpacity(const XmlElement& frame) {
  const char* text = frame.Attribute("opaque");
  if (!text) return SpriteFrame::Opacity::None;
  const std::string_view opaque(text);
  return opaque == "all"      ? SpriteFrame::Opacity::Whole
         : opaque == "middle" ? SpriteFrame::Opacity::Middle
                              : SpriteFrame::Opacity::None;
}

}  // namespace

std::optional<FrameTable> readSheet(const std::string& fileName) {
  const XmlDocument document = loadXml("sheet", fileName);
  if (!document) return std::nullopt;
  const XmlElement& sheet = *document->RootElement();
  const float density = sheet.FloatAttribute("scale", 1);
  if (!sheet.Attribute("image") || !(density > 0)) {
    logMissing("sheet", fileName);
    return std::nullopt;
  }
  const auto texture =
      Texture::load(std::filesystem::path(fileName).replace_filename(sheet.Attribute("image")));
  if (!texture) return std::nullopt;

  FrameTable frames;
  for (const XmlElement* frame : childElements(sheet, "frame")) {
    const Rect region(frame->FloatAttribute("x"), frame->FloatAttribute("y"),
                      frame->FloatAttribute("w"), frame->FloatAttribute("h"));
    frames[textAttribute(*frame, "name")] =
        make<SpriteFrame>(texture, region, readSlice(*frame), density, readOpacity(*frame));
  }
  return frames;
}

ImageCache* ImageCache::getInstance() {
  static auto* instance = new ImageCache;
  return instance;
}

bool ImageCache::addSheet(const std::string& fileName) {
  if (!m_sheets.contains(fileName)) {
    auto frames = readSheet(fileName);
    if (!frames) return false;
    m_sheets[fileName].frames = std::move(*frames);
  }
  ++m_sheets[fileName].users;
  return true;
}

void ImageCache::removeSheet(const std::string& fileName) {
  const auto it = m_sheets.find(fileName);
  if (it != m_sheets.end() && --it->second.users == 0) m_sheets.erase(it);
}

SpriteFrame* ImageCache::findFrame(const std::string& name) const {
  for (const auto& [fileName, sheet] : m_sheets) {
    if (const auto it = sheet.frames.find(name); it != sheet.frames.end()) return it->second;
  }
  return nullptr;
}

SpriteFrame* ImageCache::getImage(const std::string& name) {
  if (SpriteFrame* frame = findFrame(name)) return frame;
  if (!m_files.contains(name)) {
    const auto texture = Texture::load(name);
    if (!texture) return nullptr;
    m_files[name].frame = make<SpriteFrame>(texture);
  }
  File& file = m_files[name];
  file.lastAskedIn = Director::getInstance()->getFrameCount();
  return file.frame;
}

bool ImageCache::hasImage(const std::string& name) const {
  return findFrame(name) || FileUtils::getInstance()->exists(name);
}

void ImageCache::removeUnused() {
  const uint64_t now = Director::getInstance()->getFrameCount();
  std::erase_if(m_files, [now](const auto& entry) {
    return entry.second.frame->getReferenceCount() == 1 && entry.second.lastAskedIn != now;
  });
}

std::string ImageCache::summary() const {
  return fmt::format("{} sheets and {} image files are cached", m_sheets.size(), m_files.size());
}

void ImageCache::clear() {
  m_sheets.clear();
  m_files.clear();
}

}  // namespace engine
