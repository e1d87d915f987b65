// Named events: the custom events that screens listen to, and the older notifications.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Node;

// Refers to the sender's data, which lasts for the dispatch; a listener copies what it keeps.
class Event {
 public:
  Event() = default;
  template <class T>
  explicit Event(const T& data) : m_data(&data), m_type(&typeid(T)) {
    static_assert(!std::is_pointer_v<T> && !std::is_array_v<T>, "pass the object itself");
  }

  // Null when the event carries nothing, or another type.
  template <class T>
  const T* data() const {
    return m_type && *m_type == typeid(T) ? static_cast<const T*>(m_data) : nullptr;
  }

 private:
  const void* m_data = nullptr;
  const std::type_info* m_type = nullptr;
};

// Made from a callable that takes either the event or nothing.
class EventHandler {
 public:
  template <std::invocable<const Event&> F>
  EventHandler(F handler) : m_withEvent(std::move(handler)) {}
  template <std::invocable F>
  EventHandler(F handler) : m_plain(std::move(handler)) {}

  void operator()(const Event& event) const { m_plain ? m_plain() : m_withEvent(event); }

 private:
  std::function<void(const Event&)> m_withEvent;
  std::function<void()> m_plain;
};

// Dispatch is synchronous and may nest. A listener added during a dispatch misses it.
class EventBus {
 public:
  // For an owner that is no node, which removes its listeners before it goes. Nodes use
  // Node::listen and Node::observe.
  void add(const void* owner, std::string_view name, EventHandler handler);

  void remove(const void* owner, std::string_view name);
  void removeAll(const void* owner);

  // Removes everyone's listeners of that name.
  void removeByName(std::string_view name);

  void dispatch(std::string_view name, const Event& event = {});
  // Whether anyone would hear that event now.
  bool isHeard(std::string_view name) const;

  int listenerCount() const;

 private:
  friend class Node;

  enum class Audience { Always, WhileRunning, UntilCleanedUp };

  struct Listener {
    const void* owner;  // null once removed
    Audience audience;
    EventHandler handler;

    const Node* node() const { return static_cast<const Node*>(owner); }
    bool hears() const;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  void add(const void* owner, Audience audience, std::string_view name, EventHandler handler);
  static void removeFrom(Listeners& listeners, const void* owner);

  std::map<std::string, Listeners, std::less<>> m_listeners;
};

// Custom events reach running nodes, the front-most first, and then other owners.
EventBus& events();

// Notifications reach their observers in the order of registration.
EventBus& notifications();

inline void dispatchEvent(std::string_view name) { events().dispatch(name); }
template <class T>
void dispatchEvent(std::string_view name, const T& data) {
  events().dispatch(name, Event(data));
}

inline void postNotification(std::string_view name) { notifications().dispatch(name); }
template <class T>
void postNotification(std::string_view name, const T& data) {
  notifications().dispatch(name, Event(data));
}

}  // namespace engine
