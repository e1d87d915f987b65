// Lets the player move the idle fight to another stage, whose reply the idle fight handles.
#pragma once

#include "view/battle/KZStageViewDelegate.h"

class KZStageView;

class KZStageController : public Node, public KZStageViewDelegate {
 public:
  // Where it lies among the children of the screen that opens it: over the idle fight's strip.
  static constexpr int kZOrder = 12;

  static KZStageController* create(Size size) { return makeAndInit<KZStageController>(size); }
  bool init(Size size);

  // Goes past the list to that chapter's map.
  void jumpNextStage(int chapterId);

  void setlittleStageDotIsOpen(const std::vector<RefPtr<Sprite>>& dots) override;
  void onLittleStageDotTouch(Node* dot) override;
  int getItemCount() override;
  KZStageItemView* getStageItemView(int index) override;

 private:
  static int getLittleId(const std::string& name);
  static std::string getReleaseFlashName(int stageId);
  static void addIconImage(Node* dot);

  KZStageView* m_view = nullptr;
  // The stages above it are locked.
  int m_openLimit = 0;
};
