#include "model/reply/KZModeCenter.h"

#include "engine/scene/Events.h"
#include "net/NetData.h"

KZModeCenter* const KZModeCenter::m_instance = new KZModeCenter;

KZModeCenter::KZModeCenter() {
  engine::notifications().add(this, NetData::kNotification, [this](const engine::Event& event) {
    onUpdateData(event.data<NetData>());
  });
}

KZModelObject* KZModeCenter::createModel(e_Model_Type type) {
  switch (type) {
    case e_Model_Login:
      if (!m_login) m_login = std::make_unique<KZLoginModel>();
      return m_login.get();
    case e_Model_Main:
      if (!m_main) m_main = std::make_unique<KZMainModel>();
      return m_main.get();
  }
  return nullptr;
}

void KZModeCenter::removeModel(e_Model_Type type) {
  if (type == e_Model_Main) m_main.reset();
  if (type == e_Model_Login && m_login) {
    m_login.reset();
    createModel(e_Model_Main);
  }
}

// Both models know the role's data and the prize pack, and during a second login both exist. Each
// reply goes to only one of them.
void KZModeCenter::onUpdateData(const NetData* reply) {
  if (!reply) return;
  const bool fromSocket = reply->m_kind == NetData::kSocketKind;
  if (!fromSocket && reply->m_kind != NetData::kLoginKind) return;
  if (m_login && KZLoginModel::handles(*reply)) {
    m_login->onUpdate(reply);
  } else if (m_main && fromSocket) {
    m_main->onUpdate(reply);
  }
}
