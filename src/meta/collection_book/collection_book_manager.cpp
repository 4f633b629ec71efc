#include "meta/collection_book/collection_book_manager.h"

#include "engine/core/not_built.h"

void CollectionBookManager::ResetSessionVIPInviteNotif() { NOT_BUILT(); }
