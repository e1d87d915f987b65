/*
 * Keeps the scene tree and carries entering, leaving, stepping and drawing through it. A parent
 * owns its children and they point back without owning, so removal and destruction both clear that
 * pointer. onEnter() and onExit() spread the running state downward and resume or pause timers.
 * tickAll() steps the nodes of one shared list, in which m_tickSlot is a node's index, while
 * visit() and drawTree() rely on m_children being sorted by z-order.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/ImageCache.h"

namespace engine {
namespace {

// Stepping and drawing thousands of nodes waits mostly on memory, so both ask the processor for
// the nodes a few places ahead, and stepping for their actions too, while they work on this one.
constexpr size_t kNodesAhead = 16;
constexpr uintptr_t kCacheLine = 64;
constexpr uintptr_t kNodeBytes = 4 * kCacheLine;
constexpr uintptr_t kActionBytes = 2 * kCacheLine;
constexpr uintptr_t kMostActionBytes = 16 * kCacheLine;

// A prefetch is a hint that cannot fault, so the range may name memory that is gone. Equal bounds,
// as for a node without actions, fetch nothing.
void fetch(uintptr_t from, uintptr_t to) {
  for (uintptr_t at = from; at < to; at += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(at));
  }
}

// The nodes with actions or an update. One that is destroyed leaves a null in its slot.
std::vector<Node*>& tickingNodes() {
  // Left allocated for good, so a node destroyed while the program shuts down can still clear its
  // slot.
  static auto* nodes = new std::vector<Node*>;
  return *nodes;
}

std::vector<const Node*> pathFromRoot(const Node* node) {
  std::vector<const Node*> path;
  for (; node; node = node->getParent()) path.push_back(node);
  std::ranges::reverse(path);
  return path;
}

// The visit may add and remove children.
template <class Visit>
void forEachChild(Node& parent, Visit visit) {
  // The copy keeps the children alive and stays put when the list changes. The parent test skips a
  // child that an earlier visit removed; one added meanwhile is not visited.
  for (const RefPtr<Node>& child : std::vector(parent.getChildren())) {
    if (child->getParent() == &parent) visit(*child);
  }
}

}  // namespace

Node::~Node() {
  // Nulled, not erased: tickAll() may be walking the list, and the other nodes' slots are indices
  // into it.
  if (m_tickSlot >= 0) tickingNodes()[m_tickSlot] = nullptr;
  unscheduleAll();
  if (m_hasListeners) {
    events().removeAll(this);
    notifications().removeAll(this);
  }
  for (const auto& child : m_children) child->m_parent = nullptr;
  for (const auto& sheet : m_sheets) ImageCache::getInstance()->removeSheet(sheet);
}

void Node::attach(Node* child) {
  if (!child) return;
  // Without clean-up, so that a child changing parents keeps its actions and timers.
  child->removeFromParent(false);
  child->m_parent = this;
  insertInOrder(child);
  if (!m_running) return;
  child->onEnter();
  if (m_transitionFinished && child->m_running) child->onEnterTransitionDidFinish();
}

void Node::insertInOrder(Node* child) {
  // The upper bound puts a newcomer after its equals: order 0 joining 0, 0, 1 lands at index 2.
  const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
  m_children.insert(place, child);
}

void Node::removeFromParent(bool cleanUp) {
  if (!m_parent) return;
  // The parent's reference may be the last one, and the node is still needed below, so its release
  // is put off.
  retain();
  autorelease();
  // Out of its parent before it hears that it leaves, so that a node can tell a removal from
  // a pause.
  std::erase(std::exchange(m_parent, nullptr)->m_children, this);
  if (m_running) onExit();
  if (cleanUp) this->cleanUp();
}

void Node::cleanUp() {
  m_cleanedUp = true;
  stopAllActions();
  unscheduleAll();
  for (const auto& child : m_children) child->cleanUp();
}

void Node::removeChildByName(std::string_view name) {
  if (Node* child = getChildByName(name)) child->removeFromParent();
}

void Node::removeAllChildren() {
  forEachChild(*this, [](Node& child) { child.removeFromParent(); });
}

Node* Node::getChildByName(std::string_view name) const {
  const auto it = std::ranges::find(m_children, name, &Node::m_name);
  return it == m_children.end() ? nullptr : it->get();
}

Node* Node::findByName(std::string_view name) {
  if (m_name == name) return this;
  for (const auto& child : m_children) {
    if (Node* found = child->findByName(name)) return found;
  }
  return nullptr;
}

void Node::reportMissingNode(std::string_view name) const {
  logMissing("node", fmt::format("{} under '{}'", name, m_name));
}

void Node::setLocalZOrder(int zOrder) {
  // The order is stored even without a parent, since addChild() sets it before attaching.
  if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent) return;
  const RefPtr<Node> self = this;
  std::erase(m_parent->m_children, this);
  m_parent->insertInOrder(this);
}

// Compares the two paths at the first step where they part. If one node is the other's ancestor,
// the z-order of the step below the ancestor decides: with a child of order -1, the parent is in
// front of that child's whole subtree. Separate trees are ordered by root address, which is
// arbitrary but consistent.
bool Node::isInFrontOf(const Node& other) const {
  const auto mine = pathFromRoot(this);
  const auto theirs = pathFromRoot(&other);
  if (mine.front() != theirs.front()) return mine.front() < theirs.front();

  const auto [own, others] = std::ranges::mismatch(mine, theirs);
  if (own == mine.end()) return others != theirs.end() && (*others)->m_zOrder < 0;
  if (others == theirs.end()) return (*own)->m_zOrder >= 0;
  const auto& siblings = (*own)->m_parent->m_children;
  return std::find(siblings.begin(), siblings.end(), *own) >
         std::find(siblings.begin(), siblings.end(), *others);
}

Transform Node::getTransform() const {
  // Rotation and scale turn about the pivot, then the translation is replaced by where the bottom
  // left corner lands. Size 100 x 50, anchor (0.5, 0.5), position (200, 100) and scale 2 give
  // pivot (50, 25) and translation (100, 50).
  const Vec2 pivot = getContentSize().at(m_anchor);
  const Vec2 position = m_ignoresAnchor ? m_position + pivot : m_position;
  Transform transform = Transform::compose(position, m_rotation, m_scale);
  const Vec2 origin = transform.apply(-pivot);
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::getWorldTransform() const {
  return m_parent ? m_parent->getWorldTransform() * getTransform() : getTransform();
}

bool Node::containsWorldPoint(Vec2 point) const {
  return Rect({}, getContentSize()).contains(convertToNodeSpace(point));
}

bool Node::isShown() const { return m_visible && (!m_parent || m_parent->isShown()); }

void Node::useSheet(const std::string& fileName) {
  if (std::ranges::find(m_sheets, fileName) != m_sheets.end()) return;
  if (ImageCache::getInstance()->addSheet(fileName)) m_sheets.push_back(fileName);
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
  if (!m_visible) return;
  const DrawState own{inherited.transform * getTransform(), inherited.color * m_color, m_additive,
                      inherited.grey || m_grey};
  // Whatever does not cascade is taken from the inherited state, bypassing this node. By default,
  // a red node at opacity 128 under plain white hands down white at 128. Additive blending is not
  // handed down.
  const DrawState& tint = m_cascadesColor ? own : inherited;
  const DrawState& fade = m_cascadesOpacity ? own : inherited;
  drawTree(renderer, own, {own.transform, {tint.color.rgb(), fade.color.a}, false, tint.grey});
}

void Node::drawTree(Renderer& renderer, const DrawState& own, const DrawState& handedDown) {
  const auto visitChild = [&](size_t i) {
    if (i + kNodesAhead < m_children.size()) m_children[i + kNodesAhead]->fetchAhead(false);
    m_children[i]->visit(renderer, handedDown);
  };
  size_t i = 0;
  for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) visitChild(i);
  // A fully transparent node skips its own drawing, but its children may not share its opacity and
  // are still visited.
  if (own.color.a > 0) draw(renderer, own);
  for (; i < m_children.size(); ++i) visitChild(i);
}

void Node::onEnter() {
  const bool wasRunning = std::exchange(m_running, true);
  m_cleanedUp = false;
  if (m_hasTimers) Scheduler::getInstance()->setPaused(this, false);
  forEachChild(*this, [&](Node& child) {
    // A child that runs already was added while its elders entered, and must not enter twice;
    // on a repeated enter it may have paused nodes beneath it.
    if (m_running && !child.m_running) {
      child.onEnter();
    } else if (m_running && wasRunning) {
      // The base version by name, so that the child's override does not run a second time while
      // the walk still reaches paused nodes below.
      child.Node::onEnter();
    }
  });
}

void Node::onEnterTransitionDidFinish() {
  m_transitionFinished = true;
  forEachChild(*this, [](Node& child) { child.onEnterTransitionDidFinish(); });
}

void Node::onExit() {
  m_running = false;
  if (m_hasTimers) Scheduler::getInstance()->setPaused(this, true);
  forEachChild(*this, [](Node& child) {
    if (child.m_running) child.onExit();
  });
}

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  m_actions.emplace_back(action);
  startTicking();
  action->start(this);
  return action;
}

void Node::stopAllActions() {
  // The list keeps its length because tick() may be indexing it right now; tick() drops the nulls
  // afterwards.
  std::ranges::fill(m_actions, RefPtr<Action>());
  ++m_stopCount;
}

bool Node::hasActions() const {
  return std::ranges::any_of(m_actions, [](const auto& action) { return action != nullptr; });
}

void Node::scheduleUpdate() {
  m_updates = true;
  startTicking();
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
  m_hasTimers = true;
  Scheduler::getInstance()->schedule(this, key, interval, std::move(callback));
  // A timer set before the node enters waits for onEnter() to release it.
  if (!m_running) Scheduler::getInstance()->setPaused(this, true);
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
  m_hasTimers = true;
  Scheduler::getInstance()->scheduleOnce(this, key, delay,
                                         [callback = std::move(callback)](float) { callback(); });
  if (!m_running) Scheduler::getInstance()->setPaused(this, true);
}

void Node::unschedule(std::string_view key) { Scheduler::getInstance()->unschedule(this, key); }

bool Node::isScheduled(std::string_view key) const {
  return Scheduler::getInstance()->isScheduled(this, key);
}

void Node::unscheduleAll() {
  m_updates = false;
  if (std::exchange(m_hasTimers, false)) Scheduler::getInstance()->unscheduleAll(this);
}

void Node::startTicking() {
  if (m_tickSlot >= 0) return;
  m_tickSlot = static_cast<int>(tickingNodes().size());
  tickingNodes().push_back(this);
}

void Node::tick(float seconds) {
  // The count is taken first, so an action added by a callback waits for the next frame. m_running
  // is tested again at each step because an action may remove or pause its own node, and the local
  // reference keeps the action alive if its slot is cleared meanwhile.
  for (size_t i = 0, count = m_actions.size(); i < count && m_running; ++i) {
    const RefPtr<Action> action = m_actions[i];
    if (action && action->step(seconds)) m_actions[i] = nullptr;
  }
  std::erase(m_actions, nullptr);
  if (m_updates && m_running) update(seconds);
}

void Node::noteActionAt(const void* action) {
  const auto from = reinterpret_cast<uintptr_t>(action);
  // Zero stands for no action yet. Actions at 4096 and 8192 give the range 4096 to 8320, of which
  // fetchAhead() asks for no more than the first 1024 bytes.
  m_actionsFrom = m_actionsFrom ? std::min(m_actionsFrom, from) : from;
  m_actionsTo = std::max(m_actionsTo, from + kActionBytes);
}

void Node::fetchAhead(bool withActions) const {
  const auto self = reinterpret_cast<uintptr_t>(this);
  fetch(self, self + kNodeBytes);
  if (withActions) fetch(m_actionsFrom, std::min(m_actionsTo, m_actionsFrom + kMostActionBytes));
}

void Node::tickAll(float seconds) {
  auto& nodes = tickingNodes();
  // Nodes that start ticking during this pass lie beyond `count` and get their first step in the
  // next one.
  for (size_t i = 0, count = nodes.size(); i < count; ++i) {
    if (i + kNodesAhead < count && nodes[i + kNodesAhead]) nodes[i + kNodesAhead]->fetchAhead(true);
    if (const RefPtr<Node> node = nodes[i]) node->tick(seconds);
  }

  // Closes the gaps in place, which is sound because `kept` cannot overtake the reading position.
  // From A, null, idle B, busy C, the list becomes A, C with slots 0 and 1, and B gets -1 so that
  // startTicking() can add it again.
  int kept = 0;
  for (Node* node : nodes) {
    if (!node) continue;
    const bool busy = node->m_updates || !node->m_actions.empty();
    node->m_tickSlot = busy ? kept : -1;
    if (busy) nodes[kept++] = node;
    if (node->m_actions.empty()) node->m_actionsFrom = node->m_actionsTo = 0;
  }
  nodes.resize(kept);
}

void Node::listen(std::string_view name, EventHandler handler) {
  m_hasListeners = true;
  events().add(this, EventBus::Audience::WhileRunning, name, std::move(handler));
}

void Node::stopListening(std::string_view name) { events().remove(this, name); }

void Node::observe(std::string_view name, EventHandler handler) {
  m_hasListeners = true;
  notifications().add(this, EventBus::Audience::UntilCleanedUp, name, std::move(handler));
}

}  // namespace engine
