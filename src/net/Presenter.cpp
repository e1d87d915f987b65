/*
 * Keeps one presenter pointer it does not own, with a silent fallback.
 */
#include "net/Presenter.h"

namespace {
Presenter* installed = nullptr;
}

Presenter& Presenter::get() {
  static Presenter silent;
  return installed ? *installed : silent;
}

void Presenter::install(Presenter* presenter) { installed = presenter; }
