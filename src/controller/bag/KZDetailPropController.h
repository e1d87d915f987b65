// Shows one prop of the bag, and uses one or ten of it.
#pragma once

#include "engine/Prelude.h"
#include "view/bag/KZDetailPropsDelegete.h"

class KZDetailPropsView;
struct s_ITEM;

namespace gameproto {
class ReqUseProp;
}

class KZDetailPropController : public Node, public KZDetailPropsDelegete {
 public:
  static KZDetailPropController* create(Size size, unsigned propId, int count) {
    return makeAndInit<KZDetailPropController>(size, propId, count);
  }
  bool init(Size size, unsigned propId, int count);

  void onCloseTouch() override { removeFromParent(); }
  void onUseOneTouch() override { onUseProp(1); }
  void onUseTenTouch() override { onUseProp(10); }

 private:
  void setButtonUse(bool usable);
  void onUseProp(int count);
  void on_USE_PROP_SUC(const gameproto::ReqUseProp& reply);
  void on_USE_PROP_FAIL();
  void applyOwnEffect();

  KZDetailPropsView* m_view = nullptr;
  const s_ITEM* m_item = nullptr;
  int m_count = 0;
  int m_usedCount = 0;  // by the request that is out
};
