#include "view/battle/KZStageTableView.h"

#include "other/KZCommon.h"
#include "view/battle/KZStageItemView.h"

namespace {

constexpr float kRowsInSight = 4.5f;

}  // namespace

Size KZStageTableView::tableCellSizeForIndex(int) {
  return {getContentSize().width, getContentSize().height / kRowsInSight};
}

void KZStageTableView::tableCellAtIndex(Node* cell, int index) {
  cell->removeAllChildren();
  KZStageItemView* row = getStageViewDelegate()->getStageItemView(index);
  if (!row) return;
  row->setAnchorPoint(kAnchorMiddle);
  KZCommon::scaleXnode(cell->addCentered(row), cell->getContentSize());
}
