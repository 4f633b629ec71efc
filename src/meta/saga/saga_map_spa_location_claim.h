// Presents a spa whose keys are all gathered, with its opening gifts; its button opens the spa and flies the gifts in.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "engine/motion/animation_clip.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class FontMaterial;
class Image;
class Text;

class SagaMapSpaLocationClaim : public UIPopup, public IIsUiOpenAgent, public IAnimationEventReceiver {
 public:
  static constexpr const char* windowAddress = "spa_location/claim";

  struct ViewData {
    int SpaId = 0;
    std::vector<CurrencyDisplayData> Currencies;

    bool operator==(const ViewData&) const = default;
  };

  // Fills the window in: all that it does before it shows. Its opening (Show) then lets the lessons find it and its
  // button claim, and its curtain and reveal sound.
  Task<> SetUp(ViewData viewData);
  // Shows the spa and its gifts as they will show, and does nothing else: the lobby fills the window in so, hidden,
  // while it rests before the claim, and SetUp as it opens.
  void Fill(const ViewData& viewData);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  void OnClaimClicked();
  void ClosePopup() { Detach(Hide()); }
  void PlayCurtainSFX();
  void PlayRevealSFX();

  void OnAnimationEvent(const AnimationEvent& event) override;
  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override { return address == windowAddress; }

 protected:
  void OnCreated() override;

 private:
  void SetCopy();
  void SetSpa(int spaId);
  void SetGifts(const std::vector<CurrencyDisplayData>& gifts);

  Ref<CustomButton> claimBtn;
  Ref<SceneObject> rewardArea;
  Ref<Text> txtWindowTitle;
  Ref<Text> txtSpaLocationTitle;
  Ref<Text> txtRewards;
  Ref<Image> spaLocationIcon;
  Ref<FontMaterial> rewardFontMaterial;  // For the gifts' amounts.
  FIELDS(claimBtn, rewardArea, txtWindowTitle, txtSpaLocationTitle, txtRewards, spaLocationIcon, rewardFontMaterial)

  std::vector<CurrencyDisplayData> rewardsData;
  int currentSpaId = 0;
  bool isShow = false;  // Taps count only between the end of the opening and the start of the closing.
};
