/*
 * Turns a save into wrapped, compressed JSON and back, reading into a freshly constructed save.
 */
#include "data/save/cloud_save_data.h"
#include "engine/core/json.h"
#include "framework/util/payload.h"

std::string Util::CompressSaveData(const CloudSaveData& save) { return CompressConfigData(ToJson(save)); }

CloudSaveData Util::DecompressUserData(std::string_view text) {
  CloudSaveData save;
  FromJsonOverwrite(DecompressConfigData(text), save);
  return save;
}
