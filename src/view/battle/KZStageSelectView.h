// The strip with the chapter button and its panel, and in the idle fight the two stage arrows.
#pragma once

#include "view/battle/KZStatgeSelectDelegate.h"
#include "view/widget/KZViewBase.h"

struct KZSTAGESELECTTYPE {
  enum ENUM : int { IdleFight, StageChoice };
};

class KZStageSelectView : public KZViewBase {
 public:
  static KZStageSelectView* create(KZSTAGESELECTTYPE::ENUM type) {
    return makeAndInit<KZStageSelectView>(type);
  }
  bool init(KZSTAGESELECTTYPE::ENUM type);

  KZStatgeSelectDelegate* getDelegate() const { return m_delegate; }
  void setDelegate(KZStatgeSelectDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  // The chapter whose neighbours the panel offers. The idle fight's strip follows the player.
  void setChapter(int chapterId) { m_chapter = chapterId; }

  // Toggles, and closes, the chapter panel.
  void setSwitchAction();
  void setButtonVsible();

  // The owner binds the stage arrows.
  Widget* getPreviousArrow() const { return m_previousArrow; }
  Widget* getNextArrow() const { return m_nextArrow; }
  void setChangeUpView(bool shown);

  void update(float seconds) override;

 private:
  static void setBtnStage(Widget* button, bool on) { button->setUsable(on); }

  void onBtnFront();
  void onBtnBehind();
  void onBtnWorld() { getDelegate()->onShowWorld(); }

  void showArrows(const s_LEVEL_CONFIG& stage);
  void setNextLevelPos();
  void beckon();

  Widget* m_chapterButton = nullptr;
  Widget* m_previousChapter = nullptr;
  Widget* m_nextChapter = nullptr;
  Widget* m_previousArrow = nullptr;
  Widget* m_nextArrow = nullptr;
  // The picture of the next arrow, which bounces while the arrow itself stays under the finger.
  Widget* m_nextIndicator = nullptr;
  Node* m_panel = nullptr;
  KZSTAGESELECTTYPE::ENUM m_type{};
  int m_chapter = 0;
  KZStatgeSelectDelegate* m_delegate = nullptr;
};
