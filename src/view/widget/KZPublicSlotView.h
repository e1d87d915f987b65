// The tile of one piece of equipment or one stack of props, in lists that refill their tiles.
#pragma once

#include "engine/Prelude.h"
#include "model/player/ItemInfo.h"

class KZPublicSlotView;

class KZPublicSlotViewDelegate {
 public:
  virtual ~KZPublicSlotViewDelegate() = default;
  virtual void onClickPublicSlotView(KZPublicSlotView* slot) = 0;
};

enum class _SLOT_ITEM_TYPE { None, Equip, Prop };

class KZPublicSlotView : public Widget {
 public:
  static KZPublicSlotView* create() { return make<KZPublicSlotView>(); }
  KZPublicSlotView();

  void setDelegate(KZPublicSlotViewDelegate* delegate) { m_delegate = delegate; }
  KZPublicSlotViewDelegate* getDelegate() const { return m_delegate; }
  // Reports clicks to the delegate.
  void addListenerUI();

  void initWithEquip(const s_EQUIP_INFO& equip, bool isNew);
  // A prop fills stacks numbered from 1, each up to its pile number.
  void initWithProp(const s_PROP_INFO& prop, int stackNumber, bool isNew);

  void setSlotIcon(const std::string& frameName, bool show);
  void setSlotQuality(e_QUALITY_TYPE::Enum quality, bool show);
  void setSlotLevel(int level, bool show);
  // The count text, and its alignment.
  void setSlotStrNumName(const std::string& text, bool show);
  void setStrNumStytle(HAlign horizontal, VAlign vertical);
  void setSlotDownName(const std::string& name);
  void setSlotLock(bool locked);
  void setSlotNewGet(bool isNew);
  void setSlotGrey(bool grey);
  bool getSlotGrey() const { return m_slotGrey; }

  // The piece's own id or the prop's item id; and the row of the item table.
  void setSlotId(unsigned id) { m_slotId = id; }
  unsigned getSlotId() const { return m_slotId; }
  void setSlotTpId(unsigned id) { m_templateId = id; }
  unsigned getSlotTpId() const { return m_templateId; }
  _SLOT_ITEM_TYPE getSlotType() const { return m_slotType; }

 private:
  void beginFill(_SLOT_ITEM_TYPE type, unsigned slotId, unsigned templateId, bool isNew);

  KZPublicSlotViewDelegate* m_delegate = nullptr;
  Sprite* m_icon;
  Sprite* m_qualityFrame;
  Sprite* m_levelBadge;
  Label* m_levelText;
  Label* m_countText;
  Node* m_marks;
  unsigned m_slotId = 0;
  unsigned m_templateId = 0;
  _SLOT_ITEM_TYPE m_slotType = _SLOT_ITEM_TYPE::None;
  bool m_slotGrey = false;
};
