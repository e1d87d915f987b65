/*
 * Keeps a list of shared listeners under each name. A dispatch works on a copy of that list, puts
 * running nodes ahead of the others and calls the handlers one after another. Removal clears a
 * listener's owner, which a dispatch in progress sees through the shared pointer, so a removed
 * listener is not called any more.
 */
#include "engine/scene/Events.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

bool EventBus::Listener::hears() const {
  if (!owner) return false;
  if (audience == Audience::WhileRunning) return node()->isRunning();
  // An owner with the audience Always may be no node at all, so that test comes first and node()
  // is not used for it.
  return audience == Audience::Always || !node()->m_cleanedUp;
}

void EventBus::add(const void* owner, std::string_view name, EventHandler handler) {
  add(owner, Audience::Always, name, std::move(handler));
}

void EventBus::add(const void* owner, Audience audience, std::string_view name,
                   EventHandler handler) {
  m_listeners[std::string(name)].push_back(
      std::make_shared<Listener>(Listener{owner, audience, std::move(handler)}));
}

void EventBus::remove(const void* owner, std::string_view name) {
  if (const auto it = m_listeners.find(name); it != m_listeners.end())
    removeFrom(it->second, owner);
}

void EventBus::removeAll(const void* owner) {
  for (auto& [name, listeners] : m_listeners) removeFrom(listeners, owner);
}

void EventBus::removeByName(std::string_view name) {
  const auto it = m_listeners.find(name);
  // Each round removes all listeners of the front one's owner. The list is looked at afresh every
  // time, because destroying a handler may remove further listeners.
  while (it != m_listeners.end() && !it->second.empty()) {
    removeFrom(it->second, it->second.front()->owner);
  }
}

void EventBus::removeFrom(Listeners& listeners, const void* owner) {
  // A handler may hold the last reference to a node with listeners of its own, so the handlers are
  // destroyed only once the list is whole again.
  Listeners removed;
  for (const auto& listener : listeners) {
    if (listener->owner != owner) continue;
    listener->owner = nullptr;
    removed.push_back(listener);
  }
  // Only listeners whose owner was just cleared go; the others keep their order of registration.
  std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
}

void EventBus::dispatch(std::string_view name, const Event& event) {
  const auto it = m_listeners.find(name);
  if (it == m_listeners.end()) return;

  // Handlers may add or remove listeners of this name, which would upset a loop over the stored
  // list. The copy also keeps a listener alive while its own handler runs.
  Listeners audience = it->second;
  std::erase_if(audience, [](const auto& listener) { return !listener->hears(); });
  // Listeners that do not depend on running compare as equal, so the stable sort keeps them in
  // order of registration. Registered as other owner, back node, front node, they are called as
  // front node, back node, other owner.
  std::ranges::stable_sort(audience, [](const auto& a, const auto& b) {
    if (a->audience != Audience::WhileRunning) return false;
    return b->audience != Audience::WhileRunning || a->node()->isInFrontOf(*b->node());
  });
  for (const auto& listener : audience) {
    // Asked again, as an earlier handler may have removed this listener or taken its node out of
    // the running scene.
    if (listener->hears()) listener->handler(event);
  }
}

bool EventBus::isHeard(std::string_view name) const {
  const auto it = m_listeners.find(name);
  return it != m_listeners.end() &&
         std::ranges::any_of(it->second, [](const auto& listener) { return listener->hears(); });
}

int EventBus::listenerCount() const {
  size_t count = 0;
  for (const auto& [name, listeners] : m_listeners) count += listeners.size();
  return static_cast<int>(count);
}

EventBus& events() {
  static auto* bus = new EventBus;
  return *bus;
}

EventBus& notifications() {
  static auto* bus = new EventBus;
  return *bus;
}

}  // namespace engine
