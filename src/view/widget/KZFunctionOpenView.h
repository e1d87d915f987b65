// Presents the features that a new stage has opened, one for each tap.
#pragma once

#include <list>

#include "engine/Prelude.h"
#include "model/config/GuideRecords.h"

class KZFunctionOpenView : public Layer {
 public:
  // The popup on the running scene, which is added when there is none.
  static KZFunctionOpenView* getInstance();

  KZFunctionOpenView();

  void setFunctionOpen(unsigned level);

 private:
  void presentNext();
  void present(const _S_FUNCTION_CONFIG& feature);
  void onTouchFuncBgLayOut();

  Layout* m_backdrop;
  Node* m_content;
  bool m_tapAllowed = false;
  std::list<const _S_FUNCTION_CONFIG*> m_queue;
};
