// Ownership of an object of a C library, given the function that frees it.
#pragma once

#include <memory>
#include <type_traits>

namespace bake {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* object) const {
    if constexpr (std::is_invocable_v<decltype(release), T*>) {
      release(object);
    } else {
      release(&object);
    }
  }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace bake
