// What the popup of a prop reports.
#pragma once

class KZDetailPropsDelegete {
 public:
  virtual ~KZDetailPropsDelegete() = default;

  virtual void onCloseTouch() = 0;
  virtual void onUseOneTouch() = 0;
  virtual void onUseTenTouch() = 0;
};
