// Loads the shared sheets and the skeletons behind a progress bar, then opens the hub.
#pragma once

#include <string>
#include <vector>

#include "engine/Prelude.h"

class KZloadingScene : public Scene {
 public:
  static KZloadingScene* create() { return makeAndInit<KZloadingScene>(); }

  bool init();
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // Reads one skeleton a frame, so that the screen keeps moving.
  void update(float seconds) override;

 private:
  void addRunner();
  void on_Froced_off_Line_Event();
  void openHub();

  LoadingBar* m_bar = nullptr;
  Node* m_barBackground = nullptr;
  Sprite* m_runner = nullptr;
  std::vector<std::string> m_namesToLoad;
  float m_percentPerName = 0;
};
