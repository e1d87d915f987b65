#include "view/battle/KZStageTableView.h"

#include "other/KZCommon.h"
#include "view/battle/KZStageItemView.h"
#include "view/widget/Decorations.h"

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
  // Narrower lists draw the row smaller; it stands centred in its cell on its bottom left corner.
  const Size cellSize = cell->getContentSize();
  KZCommon::scaleXnode(row, cellSize);
  const Size rowSize = row->getContentSize() * row->getScaleX();
  addAt(cell, row, {(cellSize.width - rowSize.width) / 2, (cellSize.height - rowSize.height) / 2},
        kAnchorBottomLeft);
}
