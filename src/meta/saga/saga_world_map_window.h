// The world map: a card for every map, from which the player travels to any map already open. It also plays the
// unlock of a new map.
#pragma once

#include "meta/saga/saga_view_data.h"
#include "ui/hub/ui_popup.h"
#include "ui/lists/cell.h"

class CustomButton;
class PooledScroller;
class Text;

class SagaWorldMapWindow : public UIPopup, public IPooledScrollDataSource {
 public:
  Task<> SetUp(std::vector<SagaMapWorldEntryViewData> viewData, int focusIndex);
  Task<bool> Show() override;
  void Refresh();
  Task<> PlayAnimation(int mapId, SagaMapWorldEntryAnimationViewData animationViewData);
  int GetItemCount() const override { return static_cast<int>(mapData.size()); }
  void SetCell(Ref<ICell> cell, int index) override;
  void OnMapClicked(int index);
  void OnClose() { Detach(Hide()); }

 protected:
  void OnCreated() override;

 private:
  Ref<PooledScroller> pooledScroller;
  Ref<CustomButton> closeButton;
  Ref<SceneObject> parentTransform;
  Ref<Text> txtTitle;
  Ref<Text> txtBack;
  FIELDS(pooledScroller, closeButton, parentTransform, txtTitle, txtBack)

  std::vector<SagaMapWorldEntryViewData> mapData;
};
