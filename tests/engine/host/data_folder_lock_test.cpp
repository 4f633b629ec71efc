/*
 * Takes the lock on a folder that does not exist yet, is refused a second one while the first
 * lives, and gets it again after the scope ends.
 */
#include "engine/host/data_folder_lock.h"

#include <fstream>

#include "support/engine_test.h"

using DataFolderLockTest = EngineTest;

TEST_F(DataFolderLockTest, RefusesAFolderInUseOrOneThatCannotBeMade) {
  const auto folder = tempFolder / "new" / "data";
  {
    const DataFolderLock first(folder);
    EXPECT_THROW(DataFolderLock{folder}, std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolderLock{folder});

  // A plain file stands where a parent folder is needed.
  std::ofstream(tempFolder / "file").put('x');
  EXPECT_THROW(DataFolderLock{tempFolder / "file" / "data"}, std::runtime_error);
}
