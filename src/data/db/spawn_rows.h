// Design rows of who comes to a level and what they ask for.
#pragma once

#include "engine/core/fields.h"

// Lists the customers of a level, the tasks they bring and the steps of each task. The path runs
// from a level through its configs and customers to their tasks, and a task leads on to the TaskDB
// row of the same name or hash.
struct CustomerTask {
  std::string taskName;
  // Stored beside the name and not worked out on reading, so renaming a task means updating the
  // hash here and in TaskDB.
  uint32_t taskHashed = 0;  // The hash of taskName.
  std::vector<std::string> additionalItem;
  FIELDS(taskName, taskHashed, additionalItem)
};

struct CustomerSpawnConfig {
  std::string customerInfoKey;
  std::string customerPrefabKey;
  float spawnInterval = 0;
  std::vector<CustomerTask> tasks;
  FIELDS(customerInfoKey, customerPrefabKey, spawnInterval, tasks)
};

struct LevelCustomerSpawnConfig {
  int32_t subLevel = 0;
  int32_t attempt = 0;
  // A plain integer, while LevelDB uses the LevelDifficulty enum, so comparing the two needs a
  // cast.
  int64_t difficulty = 0;
  std::vector<CustomerSpawnConfig> customers;
  FIELDS(subLevel, attempt, difficulty, customers)
};

struct LevelCustomerSpawnDB {
  int32_t level = 0;
  std::vector<LevelCustomerSpawnConfig> configs;
  FIELDS(level, configs)
};

struct LevelCustomerSpawnCap {
  int32_t subLevel = 0;
  int64_t difficulty = 0;
  // The base column; A, B and C hold the variants' values. A further variant needs a cap column, a
  // minimum column and both names in FIELDS.
  int32_t spawnCap = 0;
  int32_t spawnCapA = 0;
  int32_t spawnCapB = 0;
  int32_t spawnCapC = 0;
  int32_t minSpawn = 0;
  int32_t minSpawnA = 0;
  int32_t minSpawnB = 0;
  int32_t minSpawnC = 0;
  FIELDS(subLevel, difficulty, spawnCap, spawnCapA, spawnCapB, spawnCapC, minSpawn, minSpawnA, minSpawnB, minSpawnC)
};

struct LevelCustomerSpawnCapDB {
  int32_t level = 0;
  std::vector<LevelCustomerSpawnCap> subLevels;
  FIELDS(level, subLevels)
};

struct TaskStepConfig {
  std::string stepName;
  std::string stationName;
  std::string procedureName;
  std::string requiredItem;
  float duration = 0;
  bool assistantLockedForDuration = false;
  int32_t likes = 0;
  FIELDS(stepName, stationName, procedureName, requiredItem, duration, assistantLockedForDuration, likes)
};

struct TaskDB {
  std::string taskName;
  uint32_t taskHashed = 0;  // The hash of taskName.
  // Kept as a list because order matters to a sequence of steps; sorting it would change the task.
  std::vector<TaskStepConfig> steps;
  FIELDS(taskName, taskHashed, steps)
};

struct ItemDB {
  std::string key;
  FIELDS(key)
};
