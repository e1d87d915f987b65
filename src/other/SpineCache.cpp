/*
 * Keeps skeleton data by name and builds animation nodes from it. Only load fills the map; a
 * skeleton that is not in it is read from its files again at each request.
 */
#include "other/SpineCache.h"

#include "model/config/ConfigData.h"

namespace {

std::shared_ptr<const SkeletonData> readSkeleton(const std::string& name) {
  // The name serves as folder and file: "wolf" gives skeleton/wolf/wolf, before the endings.
  const std::string path = fmt::format("skeleton/{0}/{0}", name);
  return SkeletonData::read(path + ".json", readAtlas(path + ".atlas"));
}

}  // namespace

SpineCache* SpineCache::getInstance() {
  // Never destroyed, since at exit the window may be gone before its textures.
  static SpineCache* const instance = new SpineCache;
  return instance;
}

void SpineCache::load(const std::string& name) {
  // A failed read leaves an earlier entry in place.
  if (auto data = readSkeleton(name)) m_skeletons[name] = std::move(data);
}

SkeletonAnimation* SpineCache::getSkeletonWithKey(unsigned heroId) const {
  const s_HERO* hero = ConfigData::getInstance()->getHeroByID(heroId);
  if (!hero) return nullptr;
  const auto* cached = findRow(m_skeletons, hero->skeleton_res);
  return SkeletonAnimation::create(cached ? *cached : readSkeleton(hero->skeleton_res));
}

void SpineCache::addSkeletonWithFileAsync(const std::vector<unsigned>& heroIds,
                                          const LoadedCallback& callback) const {
  std::vector<Node*> nodes;
  // Nulls are kept, so that each node shares its index with its id.
  for (const unsigned id : heroIds) nodes.push_back(getSkeletonWithKey(id));
  callback(heroIds, std::move(nodes));
}
