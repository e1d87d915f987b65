// The daily sign-in: a reward for each day that the player comes, and packages for coming often.
#pragma once

#include "engine/Prelude.h"
#include "view/social/KZSignViewDelegate.h"

class KZSignView;

class KZSignController : public Node, public KZSignViewDelegate {
 public:
  // On the hub's scene, over the guide.
  static constexpr int kZOrder = 101;

  static KZSignController* create() { return makeAndInit<KZSignController>(); }
  bool init();

  void onEnter() override;

  void onButtonGetReward(int position) override;
  void onButtonPackageReward(int index) override;
  const SIGNACTIVITY& getMonth() const override;

 private:
  void showMonth();
  void onSigned(const Event& event);
  void onPackageTaken(const Event& event);
  void announceProgress();

  KZSignView* m_view = nullptr;
  int m_packageAskedFor = 0;  // by the days that it needs
};
