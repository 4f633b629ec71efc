// While one exists, saves are held back, and one is made when the last goes. What happens meanwhile, such as paying
// and receiving, is then either all in the stored record or not at all, wherever the process is killed.
#pragma once

class SaveBatch {
 public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // For G::Save: true when a batch has taken the save over.
  static bool Defer(bool uploadToServer);
};
