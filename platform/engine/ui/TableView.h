// A scroll view over many rows or columns that keeps cells only for those in sight. A subclass
// supplies the cells, which run from the top or from the left.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView : public ScrollView {
 public:
  // A table shares its touches with whatever lies beneath. It is empty until it is reloaded, which
  // it does whenever it enters the scene.
  explicit TableView(Size size = {}, Direction direction = Direction::Vertical);

  // Asks for everything afresh and shows the first cell.
  void reloadData();
  // Asks for everything afresh and stays as far from the first cell as it was.
  void reloadInPlace();

  // Null while that cell is out of sight.
  Node* cellAtIndex(int index) const;

  void onEnter() override;

 protected:
  virtual int numberOfCellsInTableView() = 0;
  virtual Size tableCellSizeForIndex(int index) = 0;
  // Fills the cell, which has its size and place. It is either new and empty, or one that has left
  // the view and still has the children that it was given then.
  virtual void tableCellAtIndex(Node* cell, int index) = 0;
  // A tap, as opposed to a drag, on a cell.
  virtual void tableCellTouched(int /*index*/) {}

  void moveContent(Vec2 offset) override;
  void report(TouchEventType type) override;

 private:
  using Cells = std::map<int, RefPtr<Node>>;

  bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
  Rect areaOf(int index) const;
  float distanceFromStart(Vec2 point) const;
  int indexAt(float distance) const;
  void showCellsInSight();
  void showCell(int index);
  Cells::iterator putAside(Cells::iterator cell);

  std::vector<float> m_ends;  // of each cell, measured from the table's start
  Cells m_shown;
  std::vector<RefPtr<Node>> m_spare;
};

}  // namespace engine
