// Makes the skeletons of heroes and monsters, from the data that the loading scene read if it can.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Prelude.h"

class SpineCache : public Ref {
 public:
  using LoadedCallback = std::function<void(std::vector<unsigned>, std::vector<Node*>)>;

  static SpineCache* getInstance();

  // Reads a skeleton, with its atlas, and keeps it in place of any of that name. One that cannot be
  // read is skipped.
  void load(const std::string& name);

  // A new node for each call; null for an unknown id and for files that cannot be read.
  SkeletonAnimation* getSkeletonWithKey(unsigned heroId) const;

  // Calls back before it returns, with a node (or null) for each id.
  void addSkeletonWithFileAsync(const std::vector<unsigned>& heroIds,
                                const LoadedCallback& callback) const;

 private:
  SpineCache() = default;

  std::map<std::string, std::shared_ptr<const SkeletonData>> m_skeletons;
};
