// An element of the scene graph: it has a place, children, actions, timers and listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawState.h"
#include "engine/scene/Events.h"
#include "engine/scene/Touch.h"

namespace engine {

class Renderer;

class Node : public Ref {
 public:
  Node() = default;
  ~Node() override;

  const std::string& getName() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }
  int getTag() const { return m_tag; }
  void setTag(int tag) { m_tag = tag; }

  // --- The tree ---
  // A removed node lives until the frame's end, so any callback may remove its own node or that
  // node's parent. Cleaning up stops the actions and timers of the whole subtree.

  // Returns the child, as in `m_icon = addChild(make<Sprite>("coin.png"))`. Null is ignored.
  template <class T>
  T* addChild(T* child) {
    attach(child);
    return child;
  }
  template <class T>
  T* addChild(T* child, int zOrder) {
    if (child) child->setLocalZOrder(zOrder);
    return addChild(child);
  }
  // Adds the child with its anchor on this node's centre.
  template <class T>
  T* addCentered(T* child, int zOrder = 0) {
    if (child) child->setPosition(m_contentSize.center());
    return addChild(child, zOrder);
  }

  void removeFromParent(bool cleanUp = true);
  void removeChildByName(std::string_view name);
  void removeAllChildren();

  Node* getParent() const { return m_parent; }
  // Back to front. Copy the list to add or remove children while walking it.
  const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
  Node* getChildByName(std::string_view name) const;

  // The first node of that name, depth first, starting with this one; null when there is none.
  Node* findByName(std::string_view name);

  // As findByName, for a node that must be there and be a T: anything else is logged.
  template <class T = Node>
  T* find(std::string_view name) {
    T* node = dynamic_cast<T*>(findByName(name));
    if (!node) reportMissingNode(name);
    return node;
  }

  // Children with a negative order are drawn behind their parent; equals in the order of arrival.
  int getLocalZOrder() const { return m_zOrder; }
  void setLocalZOrder(int zOrder);
  bool isInFrontOf(const Node& other) const;

  // --- Place ---

  Vec2 getPosition() const { return m_position; }
  float getPositionX() const { return m_position.x; }
  float getPositionY() const { return m_position.y; }
  virtual void setPosition(Vec2 position) { m_position = position; }
  void setPositionX(float x) { setPosition({x, m_position.y}); }
  void setPositionY(float y) { setPosition({m_position.x, y}); }

  Vec2 getAnchorPoint() const { return m_anchor; }
  void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
  // The position is then that of the bottom left corner; the anchor is still the pivot.
  void setIgnoreAnchorForPosition(bool ignore) { m_ignoresAnchor = ignore; }

  virtual Size getContentSize() const { return m_contentSize; }
  virtual void setContentSize(Size size) { m_contentSize = size; }

  float getScale() const { return m_scale.x; }
  float getScaleX() const { return m_scale.x; }
  float getScaleY() const { return m_scale.y; }
  void setScale(float scale) { m_scale = {scale, scale}; }
  void setScale(float x, float y) { m_scale = {x, y}; }
  void setScaleX(float x) { m_scale.x = x; }
  void setScaleY(float y) { m_scale.y = y; }

  // Degrees, clockwise.
  float getRotation() const { return m_rotation; }
  void setRotation(float degrees) { m_rotation = degrees; }

  Transform getTransform() const;
  Transform getWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 point) const { return getWorldTransform().apply(point); }
  Vec2 convertToNodeSpace(Vec2 point) const { return getWorldTransform().inverse().apply(point); }
  Vec2 getWorldCenter() const { return convertToWorldSpace(getContentSize().center()); }
  bool containsWorldPoint(Vec2 point) const;

  // In the parent's space, and in the screen's.
  Rect getBoundingBox() const { return getTransform().apply(Rect({}, getContentSize())); }
  Rect getWorldBox() const { return getWorldTransform().apply(Rect({}, getContentSize())); }

  // --- Look ---

  bool isVisible() const { return m_visible; }
  void setVisible(bool visible) { m_visible = visible; }
  // Visible, and so are all its ancestors.
  bool isShown() const;

  // Opacity fades the children too, and colour tints this node alone, unless told otherwise.
  uint8_t getOpacity() const { return m_color.a; }
  void setOpacity(uint8_t opacity) { m_color.a = opacity; }
  Color3B getColor() const { return m_color.rgb(); }
  void setColor(Color3B color) { m_color = {color, m_color.a}; }
  void setCascadeOpacity(bool cascade) { m_cascadesOpacity = cascade; }
  // Hands the colour, and greyness, down to the children.
  void setCascadeColor(bool cascade) { m_cascadesColor = cascade; }

  bool isGrey() const { return m_grey; }
  void setGrey(bool grey) { m_grey = grey; }
  void setAdditive(bool additive) { m_additive = additive; }

  // Keeps a sheet loaded for as long as this node lives.
  void useSheet(const std::string& fileName);

  // Draws this node and its children, given the state that its parent hands down.
  void visit(Renderer& renderer, const DrawState& inherited);

  // --- Life ---
  // Actions, timers, update(), listeners and touches work only while the node is running. Calling
  // onExit() on an attached node pauses its subtree, and onEnter() resumes all of it; entering
  // twice is harmless. A node that is removed hears onExit() with no parent left. Overrides call
  // the base.

  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  bool isRunning() const { return m_running; }

  // --- Time ---

  Action* runAction(Action* action);
  void stopAllActions();
  bool hasActions() const;
  // How often all were stopped; it tells an action that this happened in its own callback.
  unsigned getStopCount() const { return m_stopCount; }

  // Has update() called every frame.
  void scheduleUpdate();
  void unscheduleUpdate() { m_updates = false; }
  virtual void update(float /*seconds*/) {}

  // As in Scheduler, with this node as the owner.
  void schedule(std::string_view key, float interval, std::function<void(float)> callback);
  void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
  void unschedule(std::string_view key);
  bool isScheduled(std::string_view key) const;
  // The timers and update().
  void unscheduleAll();

  // Steps the actions and update() of every running node.
  static void tickAll(float seconds);

  // --- Events --- Listeners die with the node.

  // A custom event, heard while the node is running.
  void listen(std::string_view name, EventHandler handler);
  void stopListening(std::string_view name);
  // A notification, heard from now until the node is cleaned up.
  void observe(std::string_view name, EventHandler handler);

  // --- Touches --- See Input for who is asked, and in which order.

  bool isTouchEnabled() const { return m_touchEnabled; }
  void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
  // A claimed touch goes no further, unless this is switched off.
  bool isSwallowTouches() const { return m_swallowsTouches; }
  void setSwallowTouches(bool swallow) { m_swallowsTouches = swallow; }

  // Asked for a touch anywhere on the screen; true claims it. Only claimers hear the rest.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
  // The mouse wheel, `steps` being positive away from the user; true stops it here.
  virtual bool onWheel(Vec2 /*location*/, float /*steps*/) { return false; }
  // A node that clips its children also keeps touches outside of it from them.
  virtual bool showsChildrenAt(Vec2 /*location*/) const { return true; }

 protected:
  // Draws what this node itself shows, in its own space.
  virtual void draw(Renderer&, const DrawState&) {}

  // Draws the node among its children; one that clips wraps this.
  virtual void drawTree(Renderer& renderer, const DrawState& own, const DrawState& handedDown);

 private:
  friend class EventBus;
  friend class IntervalAction;

  void attach(Node* child);
  void insertInOrder(Node* child);
  void cleanUp();
  void reportMissingNode(std::string_view name) const;
  void startTicking();
  void tick(float seconds);
  // Widens the stretch of memory that this node's actions are known to occupy.
  void noteActionAt(const void* action);
  // Asks the processor for this node, and perhaps its actions, before they are needed.
  void fetchAhead(bool withActions) const;

  std::string m_name;
  int m_tag = -1;
  int m_zOrder = 0;
  Node* m_parent = nullptr;
  std::vector<RefPtr<Node>> m_children;

  Vec2 m_position;
  Vec2 m_anchor;
  Vec2 m_scale{1, 1};
  Size m_contentSize;
  float m_rotation = 0;
  Color4B m_color;

  std::vector<RefPtr<Action>> m_actions;  // a stopped one leaves a null until the next tick
  // The addresses from the lowest action to the end of the highest one's first cache lines.
  uintptr_t m_actionsFrom = 0;
  uintptr_t m_actionsTo = 0;
  std::vector<std::string> m_sheets;
  int m_tickSlot = -1;
  unsigned m_stopCount = 0;

  bool m_ignoresAnchor = false;
  bool m_visible = true;
  bool m_cascadesOpacity = true;
  bool m_cascadesColor = false;
  bool m_grey = false;
  bool m_additive = false;
  bool m_running = false;
  bool m_transitionFinished = false;
  bool m_cleanedUp = false;
  bool m_updates = false;
  bool m_hasTimers = false;
  bool m_hasListeners = false;
  bool m_touchEnabled = false;
  bool m_swallowsTouches = true;
};

}  // namespace engine
