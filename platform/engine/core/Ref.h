// Counted objects, the pointer that holds one, and the pool that keeps new ones for a frame.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// Starts with one reference, its maker's, and is destroyed when the last one is released.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++m_references; }
  void release();

  // Hands one reference to the pool, which releases it at the end of the frame.
  void autorelease();

  int getReferenceCount() const { return m_references; }

  // Expires with the object; see WeakPtr.
  std::weak_ptr<void> lifetime();

  static void drainAutoreleasePool();
  static int liveCount();

 protected:
  Ref();

 private:
  int m_references = 1;
  std::shared_ptr<void> m_lifetime;
};

// Holds one reference to a counted object.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : m_object(object) {
    if (m_object) m_object->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
  RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  ~RefPtr() {
    if (m_object) m_object->release();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  operator T*() const { return m_object; }

 private:
  T* m_object = nullptr;
};

// Points at a counted object without keeping it, and is null once the object is gone.
template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(T* object) : m_object(object) {
    if (object) m_lifetime = object->lifetime();
  }

  T* get() const { return m_lifetime.expired() ? nullptr : m_object; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  T* m_object = nullptr;
  std::weak_ptr<void> m_lifetime;
};

// Constructs a T from the arguments. It lives until the frame's end unless something retains it.
template <class T, class... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

// Constructs a T and passes the arguments to its init(); null when that fails.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
  T* object = make<T>();
  return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
