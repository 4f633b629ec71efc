#include "ui/lobby/window_templates_ahead.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_window.h"
#include "data/config/game_config.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "engine/core/frame.h"
#include "engine/graphics/device.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture_atlas.h"
#include "engine/scene/resting_scale.h"
#include "events/spa_pass/spa_pass_window_ahead.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_note_ahead.h"
#include "meta/collection_book/collection_book_popup.h"
#include "meta/saga/map_chest_claim_ahead.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_window.h"
#include "meta/saga/spa_claim_window_ahead.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/touch_blocker_window.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lesson_pictures_ahead.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/windows_ahead.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/pre_level_window_ahead.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/level_finished_window_factory.h"

bool WindowTemplatesAhead::LobbyRests() {
  // The lobby's own flows (coins flying in, windows opening by themselves) are at something too.
  return LobbyWaits() && !(G::lobbyQueue && G::lobbyQueue->queueActive);
}

bool WindowTemplatesAhead::LobbyWaits() {
  if (!G::lobbyUI || !G::lobbyUI->IsShow() || G::popupHandler->HasAnyOpenPopups() || !LobbyIsStill()) return false;
  // A lesson's line stages her and her words in each of its frames, which then have work of their own: a build took
  // 1.6 to 2.4 ms of such a frame, every eighth, where the home's lessons speak outside the lobby's queue.
  if (G::dialogUiFactory && G::dialogUiFactory->DialogCountNow() > 0) return false;
  return G::ui->queueEmpty;
}

bool WindowTemplatesAhead::LevelsResultWaits() {
  if (G::sceneLoader->StageType != StageType::Level || G::sceneLoader->IsLoading) return false;
  const Ref<LevelFinishedWindow> result =
      G::levelFinishedWindowFactory ? Ref<LevelFinishedWindow>(G::levelFinishedWindowFactory->window) : nullptr;
  if (!result || !result->Owner()->ActiveInHierarchy() || G::popupHandler->HasAnyOpenPopups()) return false;
  if (G::uiRoot->TouchBlocker.IsOpen() || G::uiRoot->TouchBlockerPopup.IsOpen() || !G::asset->waitLoadList.empty())
    return false;
  if (G::dialogUiFactory && G::dialogUiFactory->DialogCountNow() > 0) return false;
  return !RestingScale::AnyMoving();
}

bool WindowTemplatesAhead::LobbyIsStill() {
  if (!G::lobbyUI || G::sceneLoader->StageType != StageType::Lobby || G::sceneLoader->IsLoading) return false;
  // A window on its way holds the input or waits for its bundle before any popup of it shows.
  if (G::uiRoot->TouchBlocker.IsOpen() || G::uiRoot->TouchBlockerPopup.IsOpen() || !G::asset->waitLoadList.empty())
    return false;
  // A tap on Play brings the level's window a few frames later, once the map has settled on the level.
  if (G::lobbyUI->PlayIsUnderWay()) return false;
  const auto map = G::sagaMapWindow ? G::sagaMapWindow->mapScroller : nullptr;
  return !map || (!map->isDragging && map->velocity == Vec2(0));
}

namespace {

constexpr const char* kParts = "prefab";
int64_t builtInFrame = -1;
const ResetHook kResetBuilt = ResetHook::For(builtInFrame);

// The parts that the slowest windows clone as they open: the heroine's figure of the level's windows, the book's VIP
// figures and the shop's offer banners, of which the shop shows those on sale.
std::vector<std::string> PartsOfSlowWindows() {
  std::vector<std::string> parts = {"figure_heroine_standing"};
  for (const CollectionBookVIPDB& vip :
       G::dbService->GetCollectionBookVipDB(G::gameConfig->abTestConfig.vipUnlockRequirementAB)) {
    parts.push_back("collection_vip_" + vip.prefabKey);
  }
  for (const std::string& name : Zoq::Asset()->GetAssetNamesInBundle(kParts).value_or(std::vector<std::string>{})) {
    constexpr std::string_view kBanner = "offer_shop_";
    const std::string_view part = std::string_view(name).substr(name.find('/') + 1);
    if (part.starts_with(kBanner)) parts.emplace_back(part);
  }
  return parts;
}

std::function<void()> BuildingOf(std::string part) {
  return [part = std::move(part)] {
    if (Zoq::Asset()->IsAssetLoaded(kParts)) G::asset->GetOriginalPrefab(part, kParts);
  };
}

// A lesson's speaker stands 460 to 680 units tall in her dialog, which draws her meshes at 128 to 512 pixels a unit
// from the least window to 2436 x 1125, at the nearest doubling.
constexpr int kSpeakerDetails[] = {7, 8, 9};

// Tessellates a figure's meshes at the details that a dialog draws them at, which its first frame would otherwise do:
// a quarter of a millisecond of the first frame of a line at 2436 x 1125.
std::function<void()> DetailsOf(std::string figure) {
  return [figure = std::move(figure)] {
    if (!Zoq::Asset()->IsAssetLoaded(kParts)) return;
    const Ref<SceneObject> built = G::asset->GetOriginalPrefab(figure, kParts);
    if (!built) return;
    std::vector<Ref<Mesh>> meshes;
    for (const Ref<MeshRenderer>& part : built->GetComponentsInChildren<MeshRenderer>(true))
      meshes.push_back(part->mesh);
    Device::MakeDetailsAhead(meshes, kSpeakerDetails);
  };
}

// A template of the parts' bundle, by its name within it.
bool IsPart(std::string_view name) {
  const auto names = Zoq::Asset()->GetAssetNamesInBundle(kParts).value_or(std::vector<std::string>{});
  return std::ranges::any_of(
      names, [&](const std::string& part) { return std::string_view(part).substr(part.find('/') + 1) == name; });
}

}  // namespace

bool WindowTemplatesAhead::BuiltThisFrame() { return builtInFrame == Frame::Count(); }

// A full chest's claim comes before the claim of the new spa that its keys earn, and that before the window of the
// level that their flow opens after them. The lobby's lessons come before Play, and the spa pass's window with its
// lesson.
bool WindowTemplatesAhead::FillWindowsAhead() {
  WindowAhead* const inTheOrderTheyCome[] = {&MapChestClaimAhead::Window(), &SpaClaimWindowAhead::Window(),
                                             &SpaPassWindowAhead::Window(), &PreLevelWindowAhead::Window()};
  return WindowsAhead::PrepareOne(WindowsAhead::List::TheLobbysWindows, inTheOrderTheyCome);
}

// The book announces what a level moved as the lobby comes back from it, before the lobby rests: it is made while the
// level's result waits. What moves in the lobby itself, a spend or a spin, it announces as the lobby next comes back
// from a stage without a result, the player's home or the event's spa: that is made in the lobby's rests and waits,
// after the lobby's own windows. Made in a round of its own, it lets go of none of theirs, nor they of its.
bool WindowTemplatesAhead::FillWhatTheLobbyBringsBack() {
  WindowAhead* const inTheOrderTheyCome[] = {&CollectionBookNoteAhead::Window()};
  return WindowsAhead::PrepareOne(WindowsAhead::List::WhatTheLobbyBringsBack, inTheOrderTheyCome);
}

// Each build waits for a few frames of rest and runs at the end of a frame that still rests, after its taps and
// updates: a window asked for in that frame is already loading or showing then, and the build waits for the next rest.
// A rest between two of the player's taps is a fraction of a second, so the wait is a handful of frames, not seconds.
// A new window's pictures fill the sprite atlas's open page and then need a new one, whose making takes longer than a
// frame on a software rasteriser: one is kept in reserve first, and again after each window that took it.
Task<> WindowTemplatesAhead::BuildWhileIdle(CancellationToken token) {
  constexpr int kRestingFrames = 8;
  std::vector<std::function<void()>> builds = {
      // The window that Play brings is the one the lobby opens most: it is built first and copied as soon as its
      // template is built, so that Play's frame only fills it in, and the rests after fill it in ahead.
      [] { G::uiRoot->PreLevelAdapterUI.BuildTemplate(); },
      [] { G::uiRoot->PreLevelAdapterUI.CloneAhead(); },
      [] { G::uiRoot->ShopUi.BuildTemplate(); },
      [] { G::uiRoot->collectionBookPopup.BuildTemplate(); },
      [] { G::uiRoot->collectionBookRegularDetailPopup.BuildTemplate(); },
      [] { G::uiRoot->SagaWorldMapWindow.BuildTemplate(); },
      [] { G::levelFinishedWindowFactory->BuildTemplates(); },
      // A level opens its intro, and one that fails its goal the near-miss offer and the warning before quitting,
      // over a level that is drawn in the same frame.
      [] { G::uiRoot->LevelIntroUI.BuildTemplate(); },
      [] { G::uiRoot->NearMiss.BuildTemplate(); },
      [] { G::uiRoot->AboutToLose.BuildTemplate(); },
      [] { G::uiRoot->OutOfHelpersUi.BuildTemplate(); },
      [] { G::uiRoot->UpgradeUi.BuildTemplate(); },
      [] { G::uiRoot->MapChestClaim.BuildTemplate(); },
      // The lobby's slowest windows to open are copied from their templates ahead too, each in a rest of its own.
      [] { G::uiRoot->ShopUi.CloneAhead(); },
      [] { G::uiRoot->collectionBookPopup.CloneAhead(); },
      [] { G::uiRoot->MapChestClaim.CloneAhead(); },
  };
  // A lesson's first line shows its speaker's figure, whose template took a millisecond of that frame to build: the
  // figures of the lessons' speakers come first, each built and then tessellated. The first lobby, after level 5,
  // never rests before the replay's line, which its own flows bring; it waits on them for two seconds, though, and
  // the figures are made while it waits too, where that line's first frame tessellated her 15 meshes and waited for
  // them. The figures and the templates come from the parts' bundle, and so are read and made once it is loaded: a
  // figure whose turn came while it loaded was passed over, and her line's first frame made it.
  std::vector<std::function<void()>> figures;
  const auto readTheParts = [&] {
    for (const std::string& portrait : G::tutorialService->SpeakersPortraits()) {
      if (std::string figure = FigureOfPortrait(portrait); IsPart(figure)) {
        figures.push_back(BuildingOf(figure));
        figures.push_back(DetailsOf(std::move(figure)));
      }
    }
    for (std::string part : PartsOfSlowWindows()) builds.push_back(BuildingOf(std::move(part)));
  };
  // The window that Play brings is filled in ahead while the lobby waits too, as it does from its entry after a level
  // to Play: at level 30 the claims and then the managers' lesson, whose finger is on Play, left it no rest, and the
  // window's first frame, under the VIP's invitation, laid out and rasterised what it shows. Its pieces are small and
  // follow one another a frame apart while the lobby goes on waiting, so that it is made within a second of the
  // lobby's settling, as after a change of language or of the screen.
  constexpr int kMostFramesHeldForHerLine = 60;
  // The lobby that the level's result brings back never rests before it tells what the level moved: coming back from
  // level 29, the home's lesson speaks under the loading cover and the book announces three VIPs under her line. The
  // result waits for the player's tap meanwhile, a piece of that work a frame.
  int rested = 0, waited = 0, heldForHerLine = 0, resultWaited = 0;
  bool partsRead = false;
  for (size_t next = 0, nextFigure = 0;;) {
    co_await EndOfFrame(token);
    resultWaited = LevelsResultWaits() ? resultWaited + 1 : 0;
    if (resultWaited >= kRestingFrames) {
      if (FillWhatTheLobbyBringsBack()) builtInFrame = Frame::Count();
      continue;
    }
    rested = LobbyRests() ? rested + 1 : 0;
    waited = LobbyWaits() ? waited + 1 : 0;
    const bool rests = rested >= kRestingFrames;
    if (!rests && waited < kRestingFrames) continue;
    // Her line that may be told next is made first, in frames of its own: the lobby tells it before any of these
    // windows opens. Filled in first for a screen just turned, Play's window took the frames of the second before the
    // endless level's line, and its first frame rasterised her words. Made in a few frames, a line takes a second at
    // the most: one that is never made, as its walk begins again and again, holds nothing back for longer.
    const bool herLineWaits = LessonPicturesAhead::HerNextLineWaits();
    heldForHerLine = herLineWaits ? heldForHerLine + 1 : 0;
    if (herLineWaits && heldForHerLine <= kMostFramesHeldForHerLine) continue;
    const bool partsLoaded = Zoq::Asset()->IsAssetLoaded(kParts);
    if (partsLoaded && !std::exchange(partsRead, true)) readTheParts();
    // One piece of work a rest: first what comes back after each use, the atlas's page in reserve and a copy of a
    // lesson's box, then the windows that the lobby brings next, filled in for what they will show once copied, and
    // the book's next announcements, whose next piece comes in the next frame that still waits, the speakers'
    // figures, and then the builds.
    if (rests && (TextureAtlas::PrepareSparePage() || (G::dialogUiFactory && G::dialogUiFactory->CopyAhead()))) {
      builtInFrame = Frame::Count();
    } else if (FillWindowsAhead() || FillWhatTheLobbyBringsBack()) {
      builtInFrame = Frame::Count();
      continue;
    } else if (partsLoaded && nextFigure < figures.size()) {
      figures[nextFigure++]();
      builtInFrame = Frame::Count();
    } else if (rests && partsLoaded && next < builds.size()) {
      builds[next++]();
      builtInFrame = Frame::Count();
    } else if (!rests) {
      // With nothing to fill while the lobby only waits, a rest that has begun meanwhile counts on.
      waited = 0;
      continue;
    }
    rested = waited = 0;
  }
}
