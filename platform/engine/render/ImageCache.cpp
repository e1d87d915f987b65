/*
 * Turns picture names into sprite frames, loading sheets when they are added and single pictures
 * when they are first asked for. Both kinds of load pass through locate, which may put a
 * half-scale copy in the file's place, while the caches stay keyed by the name the caller gave.
 * Sheets live by a count of users, pictures by their reference count and the frame in which they
 * were last asked for.
 */
#include "engine/render/ImageCache.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Xml.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The order is left, top, right, bottom: "8 4 6 2" gives left 8 and bottom 2.
Insets readSlice(const XmlElement& frame) {
  Insets slice;
  if (const char* text = frame.Attribute("slice")) {
    std::istringstream(text) >> slice.left >> slice.top >> slice.right >> slice.bottom;
  }
  return slice;
}

// An unknown word reads the same as a missing attribute: None.
SpriteFrame::Opacity readOpacity(const XmlElement& frame) {
  const char* text = frame.Attribute("opaque");
  if (!text) return SpriteFrame::Opacity::None;
  const std::string_view opaque(text);
  return opaque == "all"      ? SpriteFrame::Opacity::Whole
         : opaque == "middle" ? SpriteFrame::Opacity::Middle
                              : SpriteFrame::Opacity::None;
}

// What replaces the extension of a sheet or a picture to name its half-scale copy.
constexpr const char* kHalfSet = ".half.plist";

// A frame that gives its size gives it and its slice in design units; its pixels only say where
// it lies in the image.
RefPtr<SpriteFrame> readFrame(Texture* texture, const XmlElement& frame, float density) {
  const Rect region(frame.FloatAttribute("x"), frame.FloatAttribute("y"), frame.FloatAttribute("w"),
                    frame.FloatAttribute("h"));
  const Insets slice = readSlice(frame);
  const SpriteFrame::Opacity opacity = readOpacity(frame);
  const char* size = frame.Attribute("size");
  if (!size) return make<SpriteFrame>(texture, region, slice, density, opacity);
  Size units;
  std::istringstream(size) >> units.width >> units.height;
  return make<SpriteFrame>(texture, region, units, slice, opacity);
}

}  // namespace

std::optional<FrameTable> readSheet(const std::string& fileName) {
  const XmlDocument document = loadXml("sheet", fileName);
  if (!document) return std::nullopt;
  const XmlElement& sheet = *document->RootElement();
  const float density = sheet.FloatAttribute("scale", 1);
  // Written as a negation so that NaN is refused too, which `density <= 0` would let through.
  if (!sheet.Attribute("image") || !(density > 0)) {
    logMissing("sheet", fileName);
    return std::nullopt;
  }
  // The image is named relative to the sheet: "ui/a.plist" with image "b.png" loads "ui/b.png".
  const auto texture =
      Texture::load(std::filesystem::path(fileName).replace_filename(sheet.Attribute("image")));
  if (!texture) return std::nullopt;

  FrameTable frames;
  for (const XmlElement* frame : childElements(sheet, "frame")) {
    frames[textAttribute(*frame, "name")] = readFrame(texture, *frame, density);
  }
  return frames;
}

ImageCache* ImageCache::getInstance() {
  static auto* instance = new ImageCache;
  return instance;
}

// With the half set on, "ui/a.plist" is looked up as "ui/a.half.plist", and the path found counts
// as the copy only if it ends in "a.half.plist".
std::pair<std::string, bool> ImageCache::locate(const std::string& name) const {
  if (!m_halfSet) return {name, false};
  const std::string half = std::filesystem::path(name).replace_extension(kHalfSet).string();
  const std::string path = FileUtils::getInstance()->fullPath(half, name);
  // The full file is left to be found as always, so that it is reported by its name.
  if (!path.ends_with(std::filesystem::path(half).filename().string())) return {name, false};
  return {path, true};
}

bool ImageCache::addSheet(const std::string& fileName) {
  if (!m_sheets.contains(fileName)) {
    auto frames = readSheet(locate(fileName).first);
    if (!frames) return false;
    // The entry is made only after a successful read; an empty one left by a failure would pass
    // for a loaded sheet on the next call.
    m_sheets[fileName].frames = std::move(*frames);
  }
  ++m_sheets[fileName].users;
  return true;
}

void ImageCache::removeSheet(const std::string& fileName) {
  const auto it = m_sheets.find(fileName);
  if (it != m_sheets.end() && --it->second.users == 0) m_sheets.erase(it);
}

// When two sheets share a frame name, the sheet whose file name sorts first wins, whatever the
// order of loading.
SpriteFrame* ImageCache::findFrame(const std::string& name) const {
  for (const auto& [fileName, sheet] : m_sheets) {
    if (const auto it = sheet.frames.find(name); it != sheet.frames.end()) return it->second;
  }
  return nullptr;
}

SpriteFrame* ImageCache::getImage(const std::string& name) {
  if (SpriteFrame* frame = findFrame(name)) return frame;
  if (!m_files.contains(name)) {
    auto frame = loadPicture(name);
    if (!frame) return nullptr;
    m_files[name].frame = std::move(frame);
  }
  File& file = m_files[name];
  // The caller gets a bare pointer, so the cache may hold the only reference; this stamp keeps
  // removeUnused from freeing the picture within the same frame.
  file.lastAskedIn = Director::getInstance()->getFrameCount();
  return file.frame;
}

RefPtr<SpriteFrame> ImageCache::loadPicture(const std::string& name) const {
  const auto [path, isHalf] = locate(name);
  if (!isHalf) {
    const auto texture = Texture::load(path);
    return texture ? make<SpriteFrame>(texture) : nullptr;
  }
  const auto frames = readSheet(path);
  // The table is unordered, so this relies on the copy holding a single frame.
  return frames && !frames->empty() ? frames->begin()->second : nullptr;
}

bool ImageCache::hasImage(const std::string& name) const {
  return findFrame(name) || FileUtils::getInstance()->exists(name);
}

void ImageCache::removeUnused() {
  const uint64_t now = Director::getInstance()->getFrameCount();
  std::erase_if(m_files, [now](const auto& entry) {
    // A count of 1 is the cache's own reference. A picture asked for in frame 100 survives a call
    // in frame 100, but not one in 101 if nothing else holds it.
    return entry.second.frame->getReferenceCount() == 1 && entry.second.lastAskedIn != now;
  });
}

std::string ImageCache::summary() const {
  return fmt::format("{} sheets and {} image files are cached", m_sheets.size(), m_files.size());
}

// User counts go with the sheets, and later requests load anew with the half-set choice then in
// force.
void ImageCache::clear() {
  m_sheets.clear();
  m_files.clear();
}

}  // namespace engine
