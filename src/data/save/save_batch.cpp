/*
 * Counts nested batches and folds the saves asked for meanwhile into one, made when the outermost
 * ends.
 */
#include "data/save/save_batch.h"

#include "app/g.h"
#include "engine/core/frame.h"

namespace {

int depth = 0;
bool saveWanted = false;
bool uploadWanted = false;

}  // namespace

SaveBatch::SaveBatch() { ++depth; }

SaveBatch::~SaveBatch() {
  // Depth is already 0 here, so Defer lets this save through.
  if (--depth == 0 && std::exchange(saveWanted, false)) Guarded([] { G::Save(std::exchange(uploadWanted, false)); });
}

bool SaveBatch::Defer(bool uploadToServer) {
  if (depth == 0) return false;
  saveWanted = true;
  uploadWanted |= uploadToServer;
  return true;
}
