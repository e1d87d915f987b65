// Finds pictures by name: the frames of the loaded sheets first, then image files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace engine {

using FrameTable = std::unordered_map<std::string, RefPtr<SpriteFrame>>;

// Reads a sheet file and its image, without caching; nothing, and logged, when that fails.
std::optional<FrameTable> readSheet(const std::string& fileName);

class ImageCache {
 public:
  static ImageCache* getInstance();

  // A window that shows the design at about half its size loads the half-scale copies of the art
  // where there are any: "a.plist" as "a.half.plist", the picture "b.png" as the one frame of
  // "b.half.plist". They keep the design sizes of the full art. It applies to later loads.
  void useHalfSet(bool half) { m_halfSet = half; }

  // Sheets are counted: one stays until it has been removed as often as it was added, so a screen
  // that closes never takes frames from another. Nodes do both through Node::useSheet.
  bool addSheet(const std::string& fileName);
  void removeSheet(const std::string& fileName);

  // Null, and logged, when there is neither a frame nor a file of that name.
  SpriteFrame* getImage(const std::string& name);

  // For names that may well not exist, such as those from other players; logs nothing.
  bool hasImage(const std::string& name) const;

  // Forgets the image files that nothing shows, except those asked for in this frame.
  void removeUnused();

  // A line on what is held, for the log.
  std::string summary() const;

  void clear();

 private:
  struct Sheet {
    FrameTable frames;
    int users = 0;
  };
  struct File {
    RefPtr<SpriteFrame> frame;
    uint64_t lastAskedIn = 0;
  };

  SpriteFrame* findFrame(const std::string& name) const;
  // Where the file of that name, or its half-scale copy, lies, and whether it is the copy.
  std::pair<std::string, bool> locate(const std::string& name) const;
  RefPtr<SpriteFrame> loadPicture(const std::string& name) const;

  std::map<std::string, Sheet> m_sheets;
  std::unordered_map<std::string, File> m_files;
  bool m_halfSet = false;
};

}  // namespace engine
