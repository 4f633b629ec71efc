/*
 * Checks the framework's managers for language, time, features, hosts, input, coroutines, native
 * calls and consent, together with the interface helpers that lean on them. The fixture fills the
 * globals in G, and a test that needs settings then boots the platform from a file it has just
 * written. Time moves only as far as a test steps frames or skips the clock. Where something must
 * survive a restart, a second manager object plays the next run and reads what the first one
 * stored.
 */
#include <fstream>

#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "assets/asset_util.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "framework/consent/gdpr_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/coroutine_cache.h"
#include "framework/feature_manager.h"
#include "framework/input/input_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/util/payload.h"
#include "framework/util/ui_extensions.h"
#include "framework/util/util.h"
#include "platform/device.h"
#include "platform/native/web_view.h"
#include "platform/platform.h"
#include "services/tracking/tracking_handler.h"
#include "support/engine_test.h"
#include "ui/widgets/custom_button.h"

namespace {

using testing::ElementsAre;

class Framework : public EngineTest {
 protected:
  Framework() {
    G::userData = std::make_shared<UserData>();
    G::gameConfig = std::make_shared<GameConfig>();
    G::gameSupport = std::make_shared<GameSupport>();
    G::gameSupport->trackingHandler = std::make_shared<TrackingHandler>();
  }

  // Can be called repeatedly within a test, and each call replaces the settings file. The stream
  // is a temporary, so the file is flushed and closed before Boot reads it. Malformed settings
  // make Boot throw.
  void BootWith(std::string_view settings) {
    std::ofstream(tempFolder / "settings.json") << settings;
    Platform::Boot({tempFolder, tempFolder / "settings.json"});
  }
  // Calls the handler directly, without a raycast, so the check that the button is active is all
  // that ties the click to what is on screen. A failed ASSERT leaves only this helper, and the
  // calling test goes on.
  static void Click(const Ref<SceneObject>& root, std::string_view name) {
    const Ref<SceneObject> button = root->FindDescendant(name);
    ASSERT_TRUE(button->ActiveInHierarchy()) << name;
    button->GetComponent<Button>()->onClick();
  }
};

TEST_F(Framework, TheStartLanguageIsTheSavedOrTheDevicesIfEnabled) {
  using enum LangSupport;
  // A saved language wins if it is enabled, and English passes without being listed. Saved DE with
  // only JP and FR enabled starts in EN but stays saved, so it can return once it is enabled. With
  // nothing saved the device decides: fr_FR gives FR and stores it, while zh_CN gives EN and
  // stores nothing, even with CN listed.
  const struct {
    std::string locale;
    std::vector<std::string> enabled;
    LangSupport saved, started, savedAfter;
  } cases[] = {
      {"fr_FR.UTF-8", {"jp", "FR"}, None, FR, FR}, {"fr_FR", {"JP", "FR"}, JA, JA, JA},
      {"fr_FR", {"JP", "FR"}, EN, EN, EN},         {"de_DE", {"JP", "FR"}, DE, EN, DE},
      {"zh_CN", {"CN"}, None, EN, None},           {"zh_TW", {"CN"}, None, ZH_TW, ZH_TW},
  };
  for (const auto& test : cases) {
    // The doubled braces are fmt's escape for single ones in the JSON.
    BootWith(fmt::format(R"({{"device": {{"locale": "{}"}}}})", test.locale));
    // The enabled list and the saved language must be in place before SetInitialLanguage, which
    // chooses between them.
    G::gameConfig->localizationConfig.enabledLanguage = test.enabled;
    G::userData->currentLanguage = test.saved;
    Zoq::Copy()->Init();
    Zoq::Copy()->SetInitialLanguage();
    EXPECT_EQ(Zoq::Copy()->GetCurrentLanguageEnum(), test.started) << test.locale;
    EXPECT_EQ(G::userData->currentLanguage, test.savedAfter) << test.locale;
  }
}

TEST_F(Framework, AMissingTranslationShowsEnglishAndNeverTheLanguageBefore) {
  CopyManager& copy = *Zoq::Copy();
  copy.Init();
  const auto label = Spawn(R"(<Text text="@Consent_Back"/>)")->GetComponent<Text>();
  copy.ChangeLanguage(LangSupport::FR, false);
  EXPECT_EQ(label->GetText(), "Retour");
  // Keys are matched without regard to case.
  EXPECT_EQ(copy.GetEnglishCopy("CONSENT_back"), "Back");
  // There is no text for this location, so the base text is returned.
  EXPECT_EQ(copy.TryGetLocationBaseCopy("Consent_Back", 3), "Retour");
  EXPECT_TRUE(copy.GetCopy(CopyEnum::FACEBOOK_INVITE_MESSAGE).starts_with("Viens"));

  copy.ChangeLanguage(LangSupport::DE, false);
  // The label held the French text a moment ago. German has no text for this key, so it must turn
  // to English and not stay as it was.
  EXPECT_EQ(label->GetText(), "Back");
  EXPECT_EQ(copy.GetCopy("no such key"), "UNREGISTERED COPY ID");
  // Falling back to English and asking for an unknown key leave one error between them, not two.
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(Framework, DamagedDownloadedTextsGiveWayToTheShippedOnes) {
  BootWith("{}");
  // The folder has to exist first, since copy_file does not create it.
  std::filesystem::create_directories(AssetUtil::GetRootBundlePath());
  // A sound bundle, but without the texts.
  std::filesystem::copy_file(AssetUtil::GetBundleStreamingAssetsPath("core"), AssetUtil::GetBundlePath("copy"));
  Zoq::Copy()->Init();
  EXPECT_EQ(Zoq::Copy()->GetCopy("Consent_Back"), "Back");
  // The unusable download is deleted as well, so the next start does not meet it again.
  EXPECT_FALSE(AssetUtil::BundleExistPersistent("copy"));
}

TEST_F(Framework, TheClockFollowsTheServerAndMeasuresTimeAway) {
  TimeManager time;
  // The server is set an hour behind the device, so a clock that read the device's time would be
  // off by 3600.
  const int64_t server = TimeManager::GetDeviceTime() - 3600;
  time.Init(server);
  WallClock::Skip(TimeSpan::FromSeconds(10));
  EXPECT_EQ(time.NowUnixTimeStamp(), server + 10);
  EXPECT_EQ(time.offlineDeltaTime, 0);

  // Stores the moment of leaving, server + 10. The next run starts at server + 70, which makes 60
  // seconds away.
  time.SetLastCheck();
  EXPECT_FALSE(time.synced);
  TimeManager nextRun;
  nextRun.Init(server + 70);
  EXPECT_EQ(nextRun.offlineDeltaTime, 60);
}

TEST_F(Framework, UnlocksSurviveAChangedFeatureList) {
  // Saved entries are found by the hash of the feature's name and not by their place in the list:
  // B's sits between two with other ids.
  G::userData->featureDatas = {{true, true, 1}, {false, true, Util::Hash("B")}, {true, true, 2}};
  FeatureManager features;
  features.Init();
  EXPECT_TRUE(features.IsUnlocked(FeatureType::B));
  features.ToggleFeature(FeatureType::A, false);
  // A is switched off at this moment, so unlocking everything passes it by, and switching it on
  // again does not make up for that.
  features.UnlockAllFeature();
  features.ToggleFeature(FeatureType::A, true);
  EXPECT_FALSE(features.IsUnlocked(FeatureType::A));
}

TEST_F(Framework, HostsDefaultToThePlatformsServerAndSettingsOverrideOneValueAtATime) {
  BootWith(R"({"serverUrl": "http://127.0.0.1:9", "servers": {"Production": {"satori": {"host": "live.example/"}}}})");
  // The one server address fills the first endpoint. The second service is given just a host, so
  // scheme and port keep their defaults and the trailing slash is dropped. The socket key is not
  // in the settings and keeps its default too.
  const HeroicServerSettings& servers = AppConfig::Instance()->GetNakamaSettings();
  EXPECT_EQ(servers.nakamaEndpoint, "http://127.0.0.1:9");
  EXPECT_EQ(servers.satori.Origin(), "https://live.example:443");
  EXPECT_FALSE(servers.nakamaSocketKey.empty());
  EXPECT_EQ(Parameter::S3_BUNDLE_PATH(), "http://127.0.0.1:9/spa/android/live/2.5.0/bundle/");
  EXPECT_THROW(BootWith("{"), std::runtime_error);
}

TEST_F(Framework, AStrokeIsReportedAsDragsAndOneSwipe) {
  struct Recorder : InputListener, GestureListener {
    void OnClick(Vec2) override { calls.push_back("click"); }
    void OnDragGesture(Vec2 delta) override { calls.push_back(fmt::format("drag {:.1f}", delta.x)); }
    void OnSwipeGesture(Vec2 delta) override { calls.push_back(fmt::format("swipe {:.1f}", delta.x)); }
    std::vector<std::string> calls;
  } recorder;
  Zoq::Input()->RegisterGestureListener(&recorder);
  Zoq::Input()->RegisterInputListener(&recorder);
  // Registered twice on purpose: the list below still holds a single click.
  Zoq::Input()->RegisterInputListener(&recorder);

  Input::InjectPointerDown({0, 0});
  // Positions are shares of the screen: moving from 0 to 0.1 and on to 0.3 gives drags of 0.1 and
  // 0.2, and the swipe reports the whole way, 0.3. The frames in between keep the two moves from
  // being taken as one.
  for (const float x : {0.1f, 0.3f}) {
    StepFrames(2);
    Input::InjectPointerMove(Screen::Size() * x);
  }
  StepFrames(2);
  Input::InjectPointerUp(Screen::Size() * 0.3f);
  StepFrames(2);
  EXPECT_THAT(recorder.calls, ElementsAre("drag 0.1", "drag 0.2", "swipe 0.3", "click"));
}

TEST_F(Framework, ARoutineWithAResultTakesOneFrameForEachValue) {
  // Gives 1, 2 and 3, then an empty optional, which ends the routine. Two frames bring it to 2, so
  // it is still running, and the third sets the result to 3.
  const auto counter =
      Zoq::Coroutine()->Make<int>([n = 0]() mutable { return n < 3 ? std::optional(++n) : std::nullopt; });
  StepFrames(2);
  EXPECT_FALSE(counter->routine.IsDone());
  StepFrames();
  EXPECT_EQ(counter->result, 3);
}

TEST_F(Framework, ACancelledClickWaitLiftsItsFilter) {
  const auto wanted = Spawn(R"(<Pressable ButtonSound=""/>)")->GetComponent<CustomButton>();
  const auto other = Spawn(R"(<Pressable ButtonSound=""/>)")->GetComponent<CustomButton>();
  // The first wait names its button and so filters clicks. While it is pending, a click on the
  // other button does not complete the second wait.
  const Task<> first = OnClickAsync(wanted, "wanted"), second = OnClickAsync(other);
  PointerEvent click;
  other->OnPointerClick(click);
  EXPECT_FALSE(second.IsDone());

  // Losing its button cancels the first wait, which must also lift the filter, or the other button
  // would stay dead for good. The same click now gets through.
  Destroy(wanted->Owner());
  EXPECT_TRUE(Await(WasCancelled(first)));
  other->OnPointerClick(click);
  EXPECT_TRUE(second.IsDone());
}

TEST_F(Framework, ASwayingObjectReachesItsEndPoseAndIsPutBack) {
  const auto object = Spawn(R"(<IdleAnimation position="1 0 0" speed="2" endPosition="0 4 0"/>)");
  StepSeconds(0.125f);
  EXPECT_NEAR(object->Position().y, 4, 0.05);
  // Removing the animation alone puts the object back where it started, at 1, 0, 0.
  DestroyNow(object->Components().front().Get());
  EXPECT_EQ(object->Position(), Vec3(1, 0, 0));
}

TEST_F(Framework, TheWebViewHandsItsPageToTheDesktopAndGoes) {
  G::internetAvailable = true;
  G::gameSupport->nativeWrapper = std::make_shared<NativeWrapper>();
  std::string opened;
  Application::UrlRequested().Add([&](const std::string& url) { opened = url; });
  Util::ShowWebView(Zoq::Coroutine(), "https://survey.example");
  EXPECT_EQ(opened, "https://survey.example");
  EXPECT_TRUE(Scene::FindFirst<WebView>());
  // The page has already gone to the desktop, so the view has nothing to show and removes itself
  // within two frames.
  StepFrames(2);
  EXPECT_FALSE(Scene::FindFirst<WebView>());
}

// A canvas made by code lays out for a square screen, weighing its width and its height alike, and its hits can be
// switched off as a whole.
TEST_F(Framework, AMadeCanvasWeighsWidthAndHeightAlikeAndItsHitsCanBeSwitchedOff) {
  const Ref<Canvas> canvas = Util::CreateCanvas("Made");
  EXPECT_EQ(canvas->Owner()->name, "Made");
  EXPECT_EQ(canvas->renderMode, RenderMode::Overlay);
  EXPECT_EQ(canvas->sortingOrder, 10);
  // screen width, height, scale
  const std::vector<std::tuple<int, int, float>> screens{
      {1200, 600, std::sqrt(2.0f)}, {1200, 1200, 2}, {2400, 600, 2}, {1200, 2400, 2.0f * std::sqrt(2.0f)}};
  // The scale is the geometric mean of width and height over 600. For 1200 by 600 that is the root
  // of 2 times 1, about 1.41, and for 2400 by 600 the root of 4 times 1, which is 2.
  for (const auto& [width, height, scale] : screens) {
    Screen::Resize(width, height);
    // Lays out at once, so the new scale can be read without stepping a frame.
    Canvas::ForceUpdateAll();
    EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-4f) << width << "x" << height;
  }

  const Ref<SceneObject> target = Spawn(R"(<Image size="100"/>)", canvas->Owner());
  StepFrames();
  const auto hitsTarget = [&] {
    const auto hits = EventSystem::RaycastAll(Screen::Size() / 2.0f);
    return std::ranges::any_of(hits, [&](const PointerHit& hit) { return hit.object == target; });
  };
  EXPECT_TRUE(hitsTarget());
  // Only the raycaster is switched off. The canvas and its image stay active, yet the same point
  // no longer hits.
  canvas->Owner()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_FALSE(hitsTarget());
  Destroy(canvas->Owner());
}

TEST_F(Framework, WithheldConsentIsConfirmedTwiceAndStored) {
  Zoq::Copy()->Init();
  const auto canvas = Spawn(R"(<Canvas component="CanvasScaler"/>)");
  int starts = 0, closes = 0, links = 0;
  Application::UrlRequested().Add([&](const std::string&) { ++links; });
  Zoq::GDPR()->Init([&] { ++starts; }, canvas);
  Zoq::GDPR()->Show(GDPRPopupShowSource::Initialize, [&] { ++closes; });
  // Outside the affected area Show opens a link in place of the panels, and the close callback is
  // not called.
  EXPECT_EQ(links, 1);
  EXPECT_FALSE(canvas->FindDescendant("PanelsRoot")->ActiveSelf());

  Zoq::GDPR()->data.affectedArea = true;
  Zoq::GDPR()->Show(GDPRPopupShowSource::Initialize, [&] { ++closes; });
  for (const char* button : {"moreButton", "chooseButton", "OthersOn", "confirmButton", "KeepChoices"}) {
    // Checked before each click, so a popup that closes early fails at the step where it happens.
    EXPECT_EQ(closes, 0);
    Click(canvas, button);
    // Gives the next panel time to appear, since Click insists on an active button.
    StepSeconds(0.3f);
  }
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(starts, 2);

  // Started without callback or canvas, as it is only asked for what was stored: privacy refused,
  // advertising still on.
  GDPRManager nextRun;
  nextRun.Init(nullptr, nullptr);
  EXPECT_FALSE(nextRun.IsPrivacyDataAuthorized());
  EXPECT_TRUE(nextRun.data.advertisingEnabled);
}

}  // namespace
