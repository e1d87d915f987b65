// ConfigData: the tutorial guide and the opening of features.
#include <utility>

#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

// Rows are assigned through operator[], so a later row with the same id overwrites the earlier
// one. The views and functions below follow the same rule.
bool ConfigData::readGuideTipConfig(const std::string& path) {
  return readTable(path, guideTips, [this](const TableRow& row) {
    guideTips[row["id"]] = {.id = row["id"],
                            .LRpos = row["LRpos"].flag(),
                            .icon = row["icon"],
                            .content = row["content"]};
  });
}

bool ConfigData::readGuideViewConfig(const std::string& path) {
  return readTable(path, guideViews, [this](const TableRow& row) {
    guideViews[row["id"]] = {.id = row["id"],
                             .vCSB = row["vCSB"],
                             .vModule = row["vModule"],
                             .vNode = row["vNode"],
                             .isBtn = row["isBtn"].flag()};
  });
}

bool ConfigData::readGuidePlanConfig(const std::string& path) {
  return readTable(path, guidePlans, [this](const TableRow& row) {
    // Built before it is stored, because both keys of the nested map come from it.
    const _S_GUIDE_PLAN_CONFIG plan{.guideId = row["guideId"],
                                    .levelId = row["levelId"],
                                    .buildId = row["buildId"],
                                    .enter_level = row["enter_level"]};
    // The inner map keeps a stage's plans in ascending guideId, and getGuidePlanConfig relies on
    // that order. A second plan for the same stage and step replaces the first.
    guidePlans[plan.levelId][plan.guideId] = plan;
  });
}

bool ConfigData::readGuideConfig(const std::string& path) {
  return readTable(path, guideEntries, [this](const TableRow& row) {
    _S_GUIDE_CONFIG entry{.stepId = row["stepId"],
                          .id = row["id"],
                          .jump = row["jump"],
                          .viewInfo = row["viewInfo"],
                          .viewArrow = row["viewArrow"].flag(),
                          .tip = row["tip"].listOf<unsigned>(),
                          .must_guide = row["must_guide"].flag(),
                          .talk_arrow = row["talk_arrow"].flag(),
                          .clos_guide = row["clos_guide"].flag()};
    // Zeros stand for no tip and are dropped before the entry is stored: 4, 0, 7 becomes 4, 7, and
    // a lone 0 leaves the list empty.
    std::erase(entry.tip, 0U);
    guideEntries[entry.stepId][entry.id] = entry;
  });
}

bool ConfigData::readFunctionConfig(const std::string& path) {
  return readTable(path, functions, [this](const TableRow& row) {
    functions[row["id"]] = {.id = row["id"],
                            .levelId = row["levelId"],
                            .allow_visit = row["allow_visit"].flag(),
                            .openTitle = row.optional("openTitle"),
                            .closeTips = row["closeTips"],
                            .icon = row["icon"]};
  });
}

const _S_GUIDE_TIPS_CONFIG* ConfigData::getGuideTipConfig(unsigned id) const {
  return findRow(guideTips, id);
}

const _S_GUIDE_VIEW_CONFIG* ConfigData::getGuideViewConfig(unsigned id) const {
  return findRow(guideViews, id);
}

// An unknown step and an unknown entry of a known step both give null. Neither lookup adds an
// empty step, as operator[] would.
const _S_GUIDE_CONFIG* ConfigData::getGuideConfig(unsigned stepId, unsigned id) const {
  const auto* entries = findRow(guideEntries, stepId);
  return entries ? findRow(*entries, id) : nullptr;
}

void ConfigData::getSGuideId(unsigned stepId, std::tuple<int, int>& out) const {
  const auto* entries = findRow(guideEntries, stepId);
  // The miss is written first, so `out` is set on both paths and a caller's old value never
  // survives.
  out = {kNoGuideEntry, 0};
  // The map is sorted, so begin() holds the lowest entry id. Entries 3, 4 and 5 give (3, 3); a
  // caller that counts up from the first needs ids without gaps.
  if (entries && !entries->empty()) out = {entries->begin()->first, entries->size()};
}

const _S_GUIDE_PLAN_CONFIG* ConfigData::getGuidePlanConfig(
    unsigned levelId, _S_GUIDE_PLAN_CONFIG::Enum occasion) const {
  const auto* plans = findRow(guidePlans, static_cast<int>(levelId));
  if (!plans) return nullptr;
  // Plans are tried in ascending guideId, so if steps 12 and 15 share the occasion, 12 is
  // returned. The pointer leads into guidePlans and lasts until that table is read again.
  for (const auto& [step, plan] : *plans) {
    if (plan.enter_level == occasion) return &plan;
  }
  return nullptr;
}

const _S_FUNCTION_CONFIG* ConfigData::getFunctionConfig(_S_FUNCTION_CONFIG::Enum id) const {
  return findRow(functions, id);
}

void ConfigData::getFunctionConfig(unsigned levelId,
                                   std::list<const _S_FUNCTION_CONFIG*>& out) const {
  for (const auto& [id, function] : functions) {
    // push_front turns the map's ascending order round: features 2 and 5 end up as 5, 2, then the
    // old contents. std::cmp_equal compares true values, so a signed -1 does not match the
    // unsigned 4294967295, as it would with ==.
    if (std::cmp_equal(function.levelId, levelId)) out.push_front(&function);
  }
}
