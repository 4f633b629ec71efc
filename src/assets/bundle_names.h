// The names of the bundles that more than one loader or lookup refers to.
#pragma once

#include "engine/core/text.h"

namespace BundleNames {

// These constants are bare names, with no path or file extension, and they must match the bundles'
// names letter for letter.
inline constexpr char kAudio[] = "audio";
inline constexpr char kInterface[] = "ui";
inline constexpr char kTemplates[] = "prefab";
inline constexpr char kLocationGeneral[] = "location_general";
inline constexpr char kCustomerStatus[] = "customer_status";
inline constexpr char kCollectionBook[] = "collection_book";
inline constexpr char kDownloadedInterface[] = "downloaded_ui";
inline constexpr char kHomeDecor[] = "hd_ui";
inline constexpr char kHomeDecorSaga[] = "hd_saga";

// The number is written without padding: Location(7) gives "location_7", not "location_07".
inline std::string Location(int32_t location) { return fmt::format("location_{}", location); }
inline std::string Map(int32_t mapId) { return fmt::format("map_{}", mapId); }
// Both arguments are plain integers, so swapping them still compiles: Room(2, 5) is
// "hd_house_2_room_5", Room(5, 2) another bundle.
inline std::string Room(int32_t house, int32_t room) { return fmt::format("hd_house_{}_room_{}", house, room); }
// Lowering the id makes its case irrelevant: "Ab1" and "AB1" both give "tls_ab1".
inline std::string TLS(std::string_view bundleId) { return "tls_" + ToLower(bundleId); }
inline std::string TLSDatabase(std::string_view bundleId) { return "tls_db_" + ToLower(bundleId); }
inline std::string TLSLocation(std::string_view bundleId) { return "tls_location_" + ToLower(bundleId); }
inline std::string MiniGameStage(int32_t stage) { return fmt::format("mg_stage_{}", stage); }

}  // namespace BundleNames
