// The marks that treatments and customer traits leave on a station.
#pragma once

#include <array>

namespace StationTag {

inline constexpr const char* DIRTY = "dirty";
inline constexpr const char* DIRT_LEFT_BY_CUSTOMER_STATUS = "dirt_left_by_customer_status";
inline constexpr const char* BONUS_MULTIPLY_INCOME_LEFT_BY_CUSTOMER_STATUS =
    "bonus_multiply_income_left_by_customer_status";
inline constexpr const char* BONUS_SLOWER_PATIENCE_DECAY_LEFT_BY_CUSTOMER_STATUS =
    "bonus_slower_patience_decay_left_by_customer_status";
inline constexpr const char* BONUS_FASTER_SERVICE_LEFT_BY_CUSTOMER_STATUS =
    "bonus_faster_service_left_by_customer_status";
inline constexpr const char* BONUS_PLAYER_BOOST_SPEED_LEFT_BY_CUSTOMER_STATUS =
    "bonus_player_boost_speed_left_by_customer_status";

// An assistant must clean these off before the station serves again.
inline constexpr std::array NEED_CLEANUP_TAG_LIST{DIRTY, DIRT_LEFT_BY_CUSTOMER_STATUS};

}  // namespace StationTag
