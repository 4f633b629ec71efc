// Keeps a second copy of the game away from a data folder. The lock ends with the process, however that ends.
#pragma once

#include <filesystem>

class DataFolderLock {
 public:
  // Creates the folder if need be. Throws std::runtime_error when it cannot be written or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int file_;
};
