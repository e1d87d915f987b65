// The card of one kind of adventure copy, with the challenges that are left of it.
#pragma once

#include "view/widget/KZViewBase.h"

class KZAdventureNodeDelegate {
 public:
  virtual ~KZAdventureNodeDelegate() = default;

  virtual void onAdvLaveAddTouch(_COPY_TYPE::Enum type) = 0;
  virtual void onAdvChallengeTouch(_COPY_TYPE::Enum type) = 0;
};

class KZAdventureNodeView : public KZViewBase {
 public:
  bool init(Size size);

  void setAdvNodeDelegate(KZAdventureNodeDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  // Both name a file among the adventures' pictures.
  void setImage(const std::string& file);
  void setProduct(const std::string& file);
  void setSpecialVal(const std::string& text) { setText("Text_AdventureSpecial", text); }
  void setLaveVal(int challenges, Color4B color);
  void setCopyType(_COPY_TYPE::Enum type) { m_type = type; }
  // Names the part that takes touches, for the guide to find.
  void setImageName(const std::string& name) { m_panel->setName(name); }

 private:
  void onTouchAdvNodeBg() { m_delegate->onAdvChallengeTouch(m_type); }

  KZAdventureNodeDelegate* m_delegate = nullptr;
  Widget* m_panel = nullptr;
  _COPY_TYPE::Enum m_type{};
};
