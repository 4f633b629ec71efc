// Receivers may change the list that a signal walks, and a list may still hold objects that have been destroyed.
#pragma once

#include "engine/core/object.h"

template <class T>
std::vector<Ref<T>> Living(std::vector<Ref<T>> objects) {
  std::erase(objects, nullptr);
  return objects;
}
