/*
 * Reads a skeleton from JSON into tables linked by index, and works out the values of timelines
 * between their keys. SkeletonData::read() parses the text and hands the document to a Reader,
 * whose helpers check each value before they use it. Any failed check throws, and read() turns
 * that into a log entry and null, so a half-filled skeleton is never given out. The players rely
 * on what is checked here: parents before children, keys in order of time and durations above
 * zero.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Ease = SkeletonData::Ease;
using Property = SkeletonData::Property;

// The one source of the exception that read() catches. The helpers below call it before touching a
// value, because rapidjson only asserts on a wrong type or an absent member.
void require(bool condition) {
  if (!condition) throw std::invalid_argument("malformed skeleton");
}

const Json& member(const Json& object, const char* name) {
  require(object.IsObject() && object.HasMember(name));
  return object[name];
}

Json::ConstArray items(const Json& array, unsigned atLeast = 0) {
  require(array.IsArray() && array.Size() >= atLeast);
  return array.GetArray();
}

float number(const Json& value) {
  require(value.IsNumber());
  return value.GetFloat();
}

// The fallback stands in for an absent member only; one that is present but not a number still
// throws.
float number(const Json& object, const char* name, float fallback) {
  require(object.IsObject());
  return object.HasMember(name) ? number(object[name]) : fallback;
}

std::string text(const Json& value) {
  require(value.IsString());
  return value.GetString();
}

// Serves names of frames, bones, slots, images, properties and eases alike. The result is a copy
// of the entry's value, and an unknown name throws.
template <class Table>
auto lookUp(const Table& table, const Json& name) {
  const auto entry = table.find(text(name));
  require(entry != table.end());
  return entry->second;
}

// Turns the names of a file into indexes. Anything amiss throws std::invalid_argument.
class Reader {
 public:
  explicit Reader(SkeletonData& data) : m_data(data) {}

  // The order matters: slots name bones and images, and timelines name bones, slots and images, so
  // each table must be filled before it is looked up.
  void read(const Json& root) {
    m_data.size = {number(root, "width", 0), number(root, "height", 0)};
    for (const Json& image : items(member(root, "images"))) readImage(image);
    for (const Json& bone : items(member(root, "bones"))) readBone(bone);
    for (const Json& slot : items(member(root, "slots"))) readSlot(slot);
    for (const Json& animation : items(member(root, "animations"))) readAnimation(animation);
  }

 private:
  using Indexes = std::map<std::string, int>;

  template <class T>
  static void append(std::vector<T>& list, Indexes& indexes, const Json& source, const T& entry) {
    // The size before the push is the index of the new entry: the first gets 0. If a name is
    // repeated, both entries stay in the list and the name leads to the later one.
    indexes[text(member(source, "name"))] = static_cast<int>(list.size());
    list.push_back(entry);
  }

  void readImage(const Json& image) {
    const auto area = items(member(image, "area"), 4);
    // The same name finds the frame in the atlas and becomes the name by which slots and image
    // keys refer to this entry.
    append(m_data.images, m_images, image,
           {lookUp(*m_data.atlas, member(image, "name")),
            {number(area[0]), number(area[1]), number(area[2]), number(area[3])}});
  }

  void readBone(const Json& source) {
    SkeletonData::Bone bone{.position = {number(source, "x", 0), number(source, "y", 0)},
                            .rotation = number(source, "rotation", 0),
                            .scale = {number(source, "scaleX", 1), number(source, "scaleY", 1)}};
    // Looked up before this bone is added, so a parent can only be an earlier one. A bone that
    // names itself or a later bone as parent is refused, which rules out cycles and lets poses be
    // computed in one pass.
    if (source.HasMember("parent")) bone.parent = lookUp(m_bones, source["parent"]);
    append(m_data.bones, m_bones, source, bone);
  }

  void readSlot(const Json& slot) {
    append(m_data.slots, m_slots, slot,
           {lookUp(m_bones, member(slot, "bone")), lookUp(m_images, member(slot, "image")),
            number(slot, "alpha", 1)});
  }

  void readAnimation(const Json& source) {
    SkeletonData::Animation& animation = m_data.animations[text(member(source, "name"))];
    animation.duration = number(member(source, "duration"));
    // A looping animation takes its time modulo the duration, which needs a divisor above zero.
    require(animation.duration > 0);
    for (const Json& timeline : items(member(source, "timelines"))) {
      animation.timelines.push_back(readTimeline(timeline));
    }
    for (const Json& event : items(member(source, "events"))) {
      const auto pair = items(event, 2);
      require(pair[1].IsInt());
      animation.events.push_back({number(pair[0]), pair[1].GetInt()});
    }
  }

  SkeletonData::Timeline readTimeline(const Json& source) const {
    static const std::map<std::string, Property> kProperties = {{"x", Property::X},
                                                                {"y", Property::Y},
                                                                {"rotation", Property::Rotation},
                                                                {"scaleX", Property::ScaleX},
                                                                {"scaleY", Property::ScaleY},
                                                                {"alpha", Property::Alpha},
                                                                {"image", Property::Image}};
    const Property property = lookUp(kProperties, member(source, "property"));
    // Bones and slots have separate index tables, so the property decides in which of them the
    // target's name is sought.
    const bool ofSlot = property == Property::Alpha || property == Property::Image;
    SkeletonData::Timeline timeline{
        property, lookUp(ofSlot ? m_slots : m_bones, member(source, "target")), {}};
    // At least one key, since valueAt() reads the first or last key without checking for an empty
    // list.
    for (const Json& key : items(member(source, "keys"), 1)) {
      timeline.keys.push_back(readKey(items(key, 2), property));
    }
    // valueAt() searches by halves and needs this order. Equal times pass, and make the value jump
    // at that moment.
    require(std::ranges::is_sorted(timeline.keys, {}, &SkeletonData::Key::time));
    return timeline;
  }

  SkeletonData::Key readKey(const Json::ConstArray& key, Property property) const {
    static const std::map<std::string, Ease> kEases = {
        {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"step", Ease::Step}};
    if (property == Property::Image) {
      // The image's index is carried as a float, as in any other key, and apply() casts it back.
      // The step ease keeps it from being blended: between images 2 and 5 there is no 3.
      return {number(key[0]), static_cast<float>(lookUp(m_images, key[1])), Ease::Step};
    }
    // A third item names the ease; without one the key is smooth.
    return {number(key[0]), number(key[1]), key.Size() > 2 ? lookUp(kEases, key[2]) : Ease::Smooth};
  }

  SkeletonData& m_data;
  Indexes m_images{{"", SkeletonData::kNone}};
  Indexes m_bones;
  Indexes m_slots;
};

// Maps progress from 0 up to 1 onto the share of the way covered. At 0.25, Smooth gives 0.15625,
// In 0.0625 and Out 0.4375. Step gives 0, so the earlier value holds until the next key's time is
// reached.
float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Step: return 0;
    case Ease::Linear: break;
  }
  return t;
}

}  // namespace

Atlas readAtlas(const std::string& fileName) {
  auto frames = readSheet(fileName);
  return frames ? std::make_shared<FrameTable>(std::move(*frames)) : nullptr;
}

float SkeletonData::Timeline::valueAt(float time) const {
  // Finds the first key later than `time`. Before the first key its value holds, and after the
  // last key that one's.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // The divisor is above zero even when keys share a time, as `last` is not later than `time` and
  // `next` is.
  const float progress = (time - last.time) / (next->time - last.time);
  // With keys of 10 at time 0 and 30 at time 2, time 0.5 is a progress of 0.25; eased smoothly
  // that is 0.15625, which gives 13.125.
  return std::lerp(last.value, next->value, eased(next->ease, progress));
}

std::shared_ptr<const SkeletonData> SkeletonData::read(const std::string& fileName, Atlas atlas) {
  // Not logged here, because readAtlas() has already logged a sheet it could not read.
  if (!atlas) return nullptr;
  const std::string json = FileUtils::getInstance()->readFile(fileName).value_or("");
  rapidjson::Document document;
  // The iterative parser does not recurse, so deep nesting cannot use up the stack. A failed parse
  // leaves the document null, which the Reader's first check refuses.
  document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());

  auto data = std::make_shared<SkeletonData>();
  // Held along with the images, whose frames are plain pointers taken from this table.
  data->atlas = std::move(atlas);
  try {
    Reader(*data).read(document);
  } catch (const std::invalid_argument&) {
    logMissing("skeleton", fileName);
    return nullptr;
  }
  return data;
}

}  // namespace engine
