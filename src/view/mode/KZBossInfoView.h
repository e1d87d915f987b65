// The page of a book that presents an enemy before a fight. It shows what it is told to show.
#pragma once

#include "view/widget/KZViewBase.h"

// The panel plays no sound for these.
class KZBossInfoDelegate {
 public:
  virtual ~KZBossInfoDelegate() = default;

  virtual void onTouchBossInfoLeft() {}
  virtual void onTouchBossInfoRight() {}
  virtual void onAddInitExpeditionTouch() {}
};

// Both turn the open book into a popup with a close button; the first has no recommended power.
struct _E_BOSSINFO_TYPE {
  enum Enum { Encounter = 1, Copy };
};

class KZBossInfoView : public KZViewBase {
 public:
  // The size is at least 864 x 1560.
  static KZBossInfoView* create(Size size) { return makeAndInit<KZBossInfoView>(size); }
  bool init(Size size);

  void setDelegate(KZBossInfoDelegate* delegate) { m_delegate = delegate; }
  // Binds all but the close button to the delegate.
  void addListenerUI();
  Widget* getBossCloseButton() { return find<Widget>("Button_BossInfoClose"); }
  Widget* getBossLeftButton() { return find<Widget>("Button_BossInfoLeft"); }
  Widget* getBossRightButton() { return find<Widget>("Button_BossInfoRight"); }

  // Any other type leaves the page as it is.
  void setBossInfoType(_E_BOSSINFO_TYPE::Enum type);

  // The name, attributes, figure and skills of a unit; an unknown one leaves the page as it is.
  void onInitWithId(unsigned unitId);
  void setMonsterName(const std::string& name) { setText("Text_BookBossName", name); }
  // With a maximum of 0 the hit points stand alone, over a full bar.
  void setMonsterProperty(int attack, int defence, int maxHp, int hp);
  void setBossSpine(unsigned unitId, bool lose);
  void setSkillDesc(const s_HERO& unit);
  void setBossDrop(unsigned dropId);
  void setRecommendFight(int power);

  // The line of remaining tries; an alert makes it red and pulsing.
  void setBossLaveVal(bool shown, const std::string& text, bool alert);
  void setBossPages(int page) { setText("Text_BookPages", page); }
  void setBossResetValue(int resets);
  void setBossCompleteAct(bool complete);

  void setBossLeftButtonTxt(const std::string& text) { setText("Text_BossInfoLeftBtn", text); }
  void setBossRightButtonTxt(const std::string& text) { setText("Text_BossInfoRightBtn", text); }
  void setButtonEnable(bool enabled) { getBossRightButton()->setUsable(enabled); }
  void setRightButtonEffect(bool on);

  void setBoosLoadBarView(bool shown) { setShown("Image_BossLoadBarBg", shown); }
  void setBackgroundView(bool shown) { setShown("Panel_BookLayer", shown); }
  // True fades the page in; false turns it.
  void setBackgroundAct(bool show);

 private:
  void setBossLayerView(bool shown) { setShown("Image_BookBossBg", shown); }
  void setBossFrameView(bool shown) { setShown("Image_BookFrameBg", shown); }
  void setBossLeftView(bool shown) { setShown("Image_BookMainBgLeft", shown); }
  void setBossDownView(bool shown) { setShown("Image_BookMainDownBg", shown); }
  void setBossTimeValueView(bool shown) { holderOf("Text_BookInitTimeVal")->setVisible(shown); }
  void setBossPageView(bool shown) { holderOf("Text_BookPages")->setVisible(shown); }
  void setBossFightView(bool shown);
  void setBossHpLoadBar(float ratio);
  void turnPage();

  Node* holderOf(std::string_view name) { return find(name)->getParent(); }

  KZBossInfoDelegate* m_delegate = nullptr;
};
