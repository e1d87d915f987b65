/*
 * Reads the tracks of a scene file and plays a range of their frames in a loop on an existing node
 * tree. Each track ties one property of one node to keys sorted by frame. The scheduled function
 * owns the tracks and the time played, and on each call sets every property from the keys around
 * the current frame.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/ImageCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/loader/SceneReader.h"

namespace engine {
namespace {

constexpr float kDefaultFramesPerSecond = 60;

// In the order of the names in readTrack, whose index is cast to this.
enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Image };

struct Keyframe {
  float frame;
  float value;
  RefPtr<SpriteFrame> image;
};

struct Track {
  // Weak, as a node may go while the timeline plays on.
  WeakPtr<Node> node;
  Property property;
  // Where the node stood when the track was read; the x and y keys are offsets from it.
  Vec2 home;
  std::vector<Keyframe> keys;
};

std::optional<Track> readTrack(const SceneElement& element, Node& root) {
  Node* node = root.find(element.text("node"));
  const auto property =
      element.choice("of", {"x", "y", "scale", "scaleX", "scaleY", "rotation", "opacity", "image"});
  // A track without a known node, property or usable key is left out. apply relies on there being
  // at least one key.
  if (!node || !property) return std::nullopt;

  Track track{node, static_cast<Property>(*property), node->getPosition()};
  for (const std::string& word : splitWords(element.text("keys"))) {
    const auto parts = split(word, ':');
    if (parts.size() != 2) {
      element.report("bad key " + word);
      continue;
    }
    // A key such as 30:120 means the value 120 at frame 30. For images the second part is a name,
    // and the number goes unused.
    Keyframe key{std::strtof(parts[0].c_str(), nullptr), std::strtof(parts[1].c_str(), nullptr)};
    if (track.property == Property::Image)
      key.image = ImageCache::getInstance()->getImage(parts[1]);
    track.keys.push_back(key);
  }
  // Stable, so that of two keys on one frame the later in the file holds from there on, which
  // makes a jump.
  std::ranges::stable_sort(track.keys, {}, &Keyframe::frame);
  return track.keys.empty() ? std::nullopt : std::optional(track);
}

void apply(const Track& track, float frame) {
  Node* node = track.node;
  if (!node) return;
  const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Keyframe::frame);
  // Before the first key its value holds already, and after the last key that one's stays.
  const Keyframe& key = next == track.keys.begin() ? *next : *std::prev(next);
  float value = key.value;
  if (next != track.keys.begin() && next != track.keys.end()) {
    // Keys 0:0 and 30:60 give 20 at frame 10. The next key lies strictly after the frame, so the
    // divisor is above zero.
    value = std::lerp(value, next->value, (frame - key.frame) / (next->frame - key.frame));
  }
  switch (track.property) {
    case Property::X: return node->setPositionX(track.home.x + value);
    case Property::Y: return node->setPositionY(track.home.y + value);
    case Property::Scale: return node->setScale(value);
    case Property::ScaleX: return node->setScaleX(value);
    case Property::ScaleY: return node->setScaleY(value);
    case Property::Rotation: return node->setRotation(value);
    case Property::Opacity:
      // Clamped first, because converting a float outside the range of uint8_t is undefined.
      return node->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.f, 255.f)));
    case Property::Image:
      // Images do not blend; the latest key's picture stands until the next.
      if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setSpriteFrame(key.image);
  }
}

}  // namespace

void playTimeline(Node* root, const std::string& sceneFile, int firstFrame, int lastFrame) {
  const auto scene = SceneReader::read(sceneFile);
  if (!root || !scene) return;
  std::vector<Track> tracks;
  for (const SceneElement& element : scene->children()) {
    if (element.tag() != "track") continue;
    if (auto track = readTrack(element, *root)) tracks.push_back(std::move(*track));
  }

  const float rate = scene->number("fps").value_or(kDefaultFramesPerSecond);
  const auto first = static_cast<float>(firstFrame);
  // At least 1, as fmod by zero gives NaN.
  const auto length = static_cast<float>(std::max(1, lastFrame - firstFrame));
  auto advance = [=, played = 0.f](float seconds) mutable {
    // Wraps with the remainder kept: from frame 10 to 40 the length is 30, so 30.5 frames played
    // become 0.5, which is frame 10.5. The last frame itself is never reached, as it coincides
    // with the first.
    played = std::fmod(played + seconds * rate, length);
    for (const Track& track : tracks) apply(track, first + played);
  };
  // Shows the first frame at once instead of waiting for the scheduler.
  advance(0);
  root->schedule("timeline", 0, advance);
}

}  // namespace engine
