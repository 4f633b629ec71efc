#include "meta/collection_book/collection_book_info.h"

#include "engine/core/not_built.h"

auto VIPGeneralInfo::data() const -> CollectionBookVIPData& {
  NOT_BUILT();
  static CollectionBookVIPData none{};
  return none;
}

auto CustomerGeneralInfo::data() const -> CollectionBookCustomerData& {
  NOT_BUILT();
  static CollectionBookCustomerData none{};
  return none;
}

auto ManagerGeneralInfo::data() const -> CollectionBookManagerData& {
  NOT_BUILT();
  static CollectionBookManagerData none{};
  return none;
}
