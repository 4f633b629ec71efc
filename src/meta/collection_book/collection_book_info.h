// A member of the collection book: its design row, its saved entry and its design asset together.
// data() finds the saved entry anew each time, so a copy may outlive a restored save.
#pragma once

#include "data/db/collection_book_rows.h"
#include "data/db/station_rows.h"
#include "data/save/collection_book_data.h"
#include "engine/core/object.h"

class AssistantInfo;
class CustomerInfo;

struct VIPGeneralInfo {
  std::shared_ptr<const CollectionBookVIPDB> db;
  Ref<CustomerInfo> info;
  int position = 0;

  CollectionBookVIPData& data() const;
};

struct CustomerGeneralInfo {
  std::shared_ptr<const CollectionBookCustomerDB> db;
  Ref<CustomerInfo> info;
  int position = 0;

  CollectionBookCustomerData& data() const;
};

struct ManagerGeneralInfo {
  int id = 0;
  int groupId = 0;
  std::shared_ptr<const PremiumManagerDB> db;  // Null for those of the time-limited spa.
  Ref<AssistantInfo> info;
  bool isTLS = false;
  int position = 0;

  CollectionBookManagerData& data() const;
};
