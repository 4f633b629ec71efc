// What a window gives a pooled list: the source of its items, and the cells that show them.
#pragma once

#include "engine/scene/component.h"

class ICell {
 public:
  virtual void SetActive(bool active) = 0;
  virtual bool IsActive() const = 0;
  // The item that SetCell bound last.
  virtual int GetIndex() const = 0;
  // After scrolling has given the cell another item.
  virtual void OnScrollRefresh() {}

 protected:
  ~ICell() = default;
};

class IPooledScrollDataSource {
 public:
  // Asked often, and must be true of the data as it is now.
  virtual int GetItemCount() const = 0;
  // Fills the cell, and stores the index in it.
  virtual void SetCell(Ref<ICell> cell, int index) = 0;

 protected:
  ~IPooledScrollDataSource() = default;
};

// The usual base of a cell.
class ListCell : public Component, public ICell {
 public:
  int index = 0;

  void SetActive(bool active) override { Component::SetActive(active); }
  bool IsActive() const override { return Owner()->ActiveSelf(); }
  int GetIndex() const override { return index; }
};

ENUM(StickyPosition, Top);

// A header of a vertical list. It stands below the viewport but outside the content, and scrolls with the items.
class ICellSticky : public Component {
 public:
  StickyPosition Sticky = StickyPosition::Top;
  FIELDS(Sticky)

  Ref<SceneObject> GetRect() const { return Owner(); }
};
