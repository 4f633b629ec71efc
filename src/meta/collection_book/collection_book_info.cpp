/*
 * Each lookup goes by position into the live save and throws std::out_of_range where no entry
 * stands there, so the book's loaders must have made the entries first.
 */
#include "meta/collection_book/collection_book_info.h"

#include "app/g.h"
#include "data/save/user_data.h"

CollectionBookVIPData& VIPGeneralInfo::data() const { return G::userData->collectionBookData.vips.at(position); }

CollectionBookCustomerData& CustomerGeneralInfo::data() const {
  return G::userData->collectionBookData.customers.at(position);
}

CollectionBookManagerData& ManagerGeneralInfo::data() const {
  CollectionBookData& book = G::userData->collectionBookData;
  return (isTLS ? book.managersTLS : book.managers).at(position);
}
