// A counted holder that carries values along with an event or a notification.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

template <class T>
class AddtionData : public engine::Ref {
 public:
  AddtionData() = default;
  AddtionData(const AddtionData& other)
      : Ref(), m_value(other.m_value), m_values(other.m_values), m_valueLists(other.m_valueLists) {}

  T m_value{};
  std::vector<T> m_values;
  std::vector<std::vector<T>> m_valueLists;
};
