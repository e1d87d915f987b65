// The bones, slots and animations of a skeleton file (docs/skeletons.md), shared by its nodes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ImageCache.h"

namespace engine {

using Atlas = std::shared_ptr<const FrameTable>;

// Null, and logged, when the sheet cannot be read.
Atlas readAtlas(const std::string& fileName);

struct SkeletonData {
  static constexpr int kNone = -1;

  // A frame of the atlas, and where it lies in the space of a bone.
  struct Image {
    const SpriteFrame* frame = nullptr;
    Rect area;
  };

  struct Bone {
    int parent = kNone;  // always an earlier bone
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };

  struct Slot {
    int bone = 0;
    int image = kNone;
    float alpha = 1;
  };

  enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Image };
  enum class Ease { Smooth, Linear, In, Out, Step };

  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Smooth;  // of the way to this key
  };

  struct Timeline {
    Property property = Property::X;
    int target = 0;  // a slot for alpha and image, else a bone
    std::vector<Key> keys;

    float valueAt(float time) const;
  };

  struct Cue {
    float time = 0;
    int value = 0;
  };

  struct Animation {
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Cue> events;
  };

  // Null when there is no atlas; also, and logged, when the file is missing or malformed.
  static std::shared_ptr<const SkeletonData> read(const std::string& fileName, Atlas atlas);

  Atlas atlas;
  Size size;
  std::vector<Image> images;
  std::vector<Bone> bones;
  std::vector<Slot> slots;  // back to front
  std::map<std::string, Animation> animations;
};

}  // namespace engine
