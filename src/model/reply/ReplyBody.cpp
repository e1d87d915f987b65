/*
 * Handles replies whose body does not parse, so that no screen waits forever.
 */
#include "model/reply/ReplyBody.h"

#include "engine/core/Log.h"
#include "net/Presenter.h"

void dropUnreadable(const NetData& reply) {
  engine::logWarning("Dropped reply {}: its {} bytes do not parse", reply.m_code, reply.m_length);
  Presenter::get().showWaitView(false);
}
