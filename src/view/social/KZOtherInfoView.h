// Another player's card: head, name, guild, power and team, over two buttons that the caller names.
#pragma once

#include "view/widget/KZViewBase.h"

// The panel plays no sound for these.
class KZOtherInfoViewDelegate {
 public:
  virtual ~KZOtherInfoViewDelegate() = default;

  virtual void onTouchOtherBackground() = 0;
  virtual void onLeftOtherBtnTouch() = 0;
  virtual void onRightOtherBtnTouch() = 0;
};

// Why the caller shows the card.
struct _OTHERVIEW_TYPE {
  enum Enum { Searched };
};

class KZOtherInfoView : public KZViewBase {
 public:
  static KZOtherInfoView* create(Size size) { return makeAndInit<KZOtherInfoView>(size); }
  bool init(Size size);

  void setOtherDelegate(KZOtherInfoViewDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  void onInitWithFriend(const s_FRIEND_INFO& other, const std::vector<_HERO_INFO>& heroes,
                        _OTHERVIEW_TYPE::Enum purpose);
  unsigned getOtherId() const { return m_otherId; }
  _OTHERVIEW_TYPE::Enum getOtherType() const { return m_purpose; }

  // A button that is `alone` takes the middle, and the other one goes.
  void setOtherLeftText(const std::string& text, bool alone);
  void setOtherRightText(const std::string& text, bool alone);
  void setUIEnabled(bool enabled);

 private:
  void setOtherIcon(const std::string& path) { setImage("DOtherIcon_Image", path); }
  void setOtherName(const std::string& name) { setText("DOtherName_Text", name); }
  void setOtherGild(const std::string& name);
  void setOtherFight(unsigned power);
  void setOtherVipLevel(unsigned level);
  void setOtherHeroList(const std::vector<_HERO_INFO>& heroes, bool touchEnabled);
  void standAlone(std::string_view button, std::string_view otherButton);

  KZOtherInfoViewDelegate* m_delegate = nullptr;
  unsigned m_otherId = 0;
  _OTHERVIEW_TYPE::Enum m_purpose{};
};
