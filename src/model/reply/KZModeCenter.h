// Where every reply enters the game: hands it to the model whose business it is.
#pragma once

#include <memory>

#include "model/reply/KZLoginModel.h"
#include "model/reply/KZMainModel.h"

enum e_Model_Type : int { e_Model_Login, e_Model_Main };

class KZModeCenter : public engine::Ref {
 public:
  static KZModeCenter* const m_instance;

  // The model of that place, made when it is missing; null for any other place.
  KZModelObject* createModel(e_Model_Type type);
  KZLoginModel* loginModel() { return static_cast<KZLoginModel*>(createModel(e_Model_Login)); }
  KZMainModel* mainModel() { return static_cast<KZMainModel*>(createModel(e_Model_Main)); }

  // The login model hands over to the main model, so that no reply is lost while the hub loads.
  void removeModel(e_Model_Type type);

  void onUpdateData(const NetData* reply);

 private:
  KZModeCenter();

  std::unique_ptr<KZLoginModel> m_login;
  std::unique_ptr<KZMainModel> m_main;
};
