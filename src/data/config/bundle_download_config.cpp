/*
 * Supplies the built-in table of bundle groups as one literal, its rows in ascending order of
 * level trigger from 5 to 706.
 */
#include "data/config/bundle_download_config.h"

BundleDownloadConfig BundleDownloadConfig::GetDefault() {
  // The outer braces are the config, the inner ones its bundleGroups. Rows fill levelTrigger, then
  // bundleNames, by declaration order.
  return {{
      {5, {"location_1", "location_2", "location_3", "downloaded_ui", "collection_book"}},
      {65,
       {"location_4", "location_5", "location_6", "location_7", "map_2", "icon_location_4", "icon_location_5",
        "icon_location_6", "icon_location_7"}},
      {225,
       {"location_8", "location_9", "location_10", "location_11", "map_3", "icon_location_8", "icon_location_9",
        "icon_location_10", "icon_location_11"}},
      {415,
       {"location_12", "location_13", "location_14", "location_15", "map_4", "icon_location_12", "icon_location_13",
        "icon_location_14", "icon_location_15"}},
      {706, {"location_16", "location_17", "map_5", "icon_location_16", "icon_location_17"}},
  }};
}
