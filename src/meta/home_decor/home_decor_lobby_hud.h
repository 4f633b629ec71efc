// The lobby's door to the home: before the unlock a bar of stars towards it, after it the star balance. It also shows
// the content's download, a reminder mark, and short announcements of new furniture and of a new room.
#pragma once

#include "data/db/home_decor_rows.h"
#include "engine/core/task.h"
#include "ui/hub/ui_view.h"

class CustomButton;
class DownloadIndicator;
class Image;
class Text;

class HomeDecorLobbyHUD : public UIView {
 public:
  void Setup();
  // On the result screen of a won level: the count before the won star, and no button.
  void SetupForWinScreen();
  void RefreshStarText();
  void RefreshTeaserProgress(bool animate);
  // Reads the stars again, for a teaser that shows how close the home is.
  void ForceRefreshTeaserProgress();
  void RefreshNotification();
  void TryAnimateProgress();
  Task<> TryAnimateReceiveStar(int amount);
  Task<> ShowDownloadingTooltip();
  Task<> ShowReminderTooltip(bool delayParticles);
  Task<> ShowFurnitureUnlocked(std::vector<HomeDecorFurnitureDB> furniture);
  Task<> ShowNewRoomArrivedTooltip();
  void DoTick();
  void OnClicked();

  Ref<SceneObject> rootTextStars;
  Ref<Text> txtStars;
  Ref<CustomButton> button;
  Ref<SceneObject> rootProgressBar;
  Ref<Image> imgProgressBar;
  Ref<Text> textFeatureUnlockProgress;
  Ref<SceneObject> downloadIndicator, normalVisual, rootNotif, rootTooltip;
  Ref<UIView> rootNewDecor;
  std::vector<Ref<Image>> imgDecors;
  Ref<Text> txtUnlocked;
  Ref<UIView> rootLoading;
  Ref<Text> txtLoadingValue, txtLoading;
  Ref<Image> downloadBar;
  Ref<UIView> rootReminder;
  Ref<Text> txtReminder;
  Ref<UIView> rootNewRoom;
  Ref<Text> txtNewRoom;
  FIELDS(rootTextStars, txtStars, button, rootProgressBar, imgProgressBar, textFeatureUnlockProgress, downloadIndicator,
         normalVisual, rootNotif, rootTooltip, rootNewDecor, imgDecors, txtUnlocked, rootLoading, txtLoadingValue,
         txtLoading, downloadBar, rootReminder, txtReminder, rootNewRoom, txtNewRoom)

  bool isDownloading = false;
  int64_t cacheCurrentStarsCount = 0;
  bool cacheInited = false;
  bool isShowingTooltip = false;

 private:
  // Whether the button may show at all, by the star balance and the unlock.
  bool ApplyVisibility(bool teaserRequired);
  Task<> Press();
  Task<> Announce(Ref<UIView> view, bool force);
};
