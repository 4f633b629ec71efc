// The fixture of the asset and download tests: the few services they need, and a content host that a test fills.
#pragma once

#include <map>

#include "app/g.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "framework/zoq.h"
#include "support/engine_test.h"

class AssetsTest : public EngineTest {
 protected:
  using Entries = std::map<std::string, std::string>;

  AssetsTest();
  ~AssetsTest() override;

  std::string Zip(const Entries& entries) const;
  // The entries of an atlas and its sprites.
  static Entries Atlas(const std::string& name, const std::vector<std::string>& sprites);
  // Puts a bundle into the download folder.
  void Install(const std::string& bundleName, const Entries& entries = {{"TextAsset/note", "hello"}}) const;
  // Puts a bundle and its manifest on the host.
  OnlineAsset Host(const std::string& bundleName, const std::string& crc = "a");
  // Serves the header and lets the game fetch all headers again.
  void Publish(const std::string& headerFile, std::vector<OnlineAsset> assets);

  std::map<std::string, std::string> hostedFiles;  // By file name.
  std::vector<std::string> requestedFiles;
};
