// Starts the game: the window, the search paths, the kits, the splash and then the login scene.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Application.h"
#include "kit/analytics/MobClickCppDelegate.h"
#include "kit/voice/DispatchMsgNode.h"
#include "other/ScreenPresenter.h"

class AppDelegate : public engine::Application {
 public:
  ~AppDelegate() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  void startAnalytics();
  void startVoiceKit();

  ScreenPresenter m_presenter;
  engine::RefPtr<kit::MobClickCppDelegate> m_analytics;
  engine::RefPtr<kit::DispatchMsgNode> m_voicePump;
  bool m_musicWasPaused = false;
};
