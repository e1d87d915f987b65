#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

int g_liveCount = 0;

std::vector<Ref*>& pool() {
  // Never destroyed: objects with static lifetime may still autorelease while the process ends.
  static auto* objects = new std::vector<Ref*>;
  return *objects;
}

}  // namespace

Ref::Ref() { ++g_liveCount; }

Ref::~Ref() { --g_liveCount; }

void Ref::release() {
  if (--m_references > 0) return;
  // A destructor may hold the object for a moment; that must not destroy it a second time.
  m_references = 1;
  m_lifetime.reset();
  delete this;
}

void Ref::autorelease() { pool().push_back(this); }

std::weak_ptr<void> Ref::lifetime() {
  if (!m_lifetime) m_lifetime = std::make_shared<char>();
  return m_lifetime;
}

void Ref::drainAutoreleasePool() {
  // Destructors may add to the pool while it drains.
  for (size_t i = 0; i < pool().size(); ++i) pool()[i]->release();
  pool().clear();
}

int Ref::liveCount() { return g_liveCount; }

}  // namespace engine
