// The cards stacked behind a customer's bubble, one for each request still to come.
#pragma once

#include "engine/scene/component.h"

class CustomerTaskCountUI : public Component {
 public:
  void Show(bool flag) { SetActive(flag); }
  void RefreshState(int taskCount);

 private:
  std::vector<Ref<SceneObject>> layers;
  FIELDS(layers)
};
