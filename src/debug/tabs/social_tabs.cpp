// The tabs of the social network, the share sheet and the support desk: each entry one call of their handlers, and
// a screenshot taken for the shares to attach.
#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "engine/host/screenshot.h"
#include "framework/native/native_wrapper.h"
#include "framework/zoq.h"
#include "services/share/share_handler.h"
#include "social/fb_handler.h"

namespace {

// Fills the tabs for Facebook, sharing and the support desk, each press going straight to a
// handler owned by the game support. The handlers are looked up on the press, so the tabs can be
// built before they exist. The entries share one piece of state, the screenshot path: Take
// Screenshot writes the file and the share buttons pass its path on, so it should be pressed
// before them. Calls that return a task are detached, as a button's callback cannot wait for them.
const std::string kFacebookTab = "FB", kShareTab = "SHARE", kHelpshiftTab = "Helpshift";
const std::string kShareVideoLink = "https://talvenia-spa.example/videos/spa-tour";
const std::string kShareSiteLink = "https://talvenia-spa.example";

FBHandler& Facebook() { return *G::gameSupport->fbHandler; }
ShareHandler& Share() { return *G::gameSupport->shareHandler; }

}  // namespace

void DebugHandler::InitFacebookTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton("FB Login", "DEBUGFBLogin", [] { Facebook().Login(); }, kFacebookTab);
  debug->AddButton("FB Logout", "DEBUGFBLogout", [] { Facebook().Logout(); }, kFacebookTab);
  // Shares the video link, whereas Share Link in the next tab sends the site link.
  debug->AddButton("FB Share", "DEBUGFBShare", [] { Facebook().Share(kShareVideoLink); }, kFacebookTab);
  debug->AddButton("FB Invite", "DEBUGFBInvite", [] { Facebook().InviteFriends(); }, kFacebookTab);
  debug->AddButton("FB Get Friends", "DEBUGGetFBFriends", [] { Detach(Facebook().GetFriends()); }, kFacebookTab);
  debug->AddButton("FB Get Like", "DEBUGGetLike", [] { Detach(Facebook().GetLikeFBPage()); }, kFacebookTab);
  // The user's id is read from the profile on the press, so it is that of whoever is logged in
  // then and not of the time the tab was built.
  debug->AddButton(
      "FB Get Profile Picture", "DEBUGGetProfilePicture",
      [] { Detach(Facebook().GetProfilePictureFor(Facebook().profile.userID)); }, kFacebookTab);
  debug->AddButton(
      "FB Permission Reset", "DEBUGFBPermissionReset", [] { Facebook().ResetFBPermission(); }, kFacebookTab);
}

void DebugHandler::InitShareTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton("Send Mail", "DEBUGSendMail", [] { Share().SendSupportMail("TEST DEBUG"); }, kShareTab);
  // The file is not ready when the press returns: the task first waits for the end of the frame.
  debug->AddButton("Take Screenshot", "DEBUGTakeScreenshot", [this] { Detach(TakeScreenshot()); }, kShareTab);
  // Makes one button for each share target. Type and message are copied into the closure because
  // the arguments are temporaries, while the path is read through this on the press and so follows
  // the handler's current value.
  const auto share = [this, debug](const std::string& label, const std::string& name, ShareType type,
                                   const std::string& message) {
    debug->AddButton(
        label, name, [this, type, message] { Share().ShareTo(type, "Title", message, screenshotFilePath); }, kShareTab);
  };
  share("Share Instagram", "DEBUGShareInstagram", ShareType::Instagram, "Share via Instagram");
  share("Share Facebook", "DEBUGShareFacebook", ShareType::Facebook, "Share via Facebook");
  share("Share Twitter", "DEBUGShareTwitter", ShareType::Twitter, "Share via Twitter");
  share("Share Mail", "DEBUGShareMail", ShareType::Mail, "Share via Mail");
  share("Share Whatsapp", "DEBUGShareWhatsapp", ShareType::Whatsapp, "Share via whatsapp");
  share("Share Message", "DEBUGShareMessage", ShareType::Message, "Share via message");
  // Goes by its own call with a title and a link, without the screenshot.
  debug->AddButton("Share Link", "DEBUGShareLink", [] { Share().ShareLink("Test Title", kShareSiteLink); }, kShareTab);
}

void DebugHandler::InitHelpshiftTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton("Show FAQ", "DEBUGShowFAQ", [] { Share().ShowSupportFAQs(); }, kHelpshiftTab);
  debug->AddButton(
      "Show Conversation", "DEBUGShowConversation", [] { Share().ShowSupportConversations(); }, kHelpshiftTab);
}

// After the frame is drawn, the screen as the shares attach it; a later screenshot replaces the file.
Task<void> DebugHandler::TakeScreenshot() {
  // Waiting for the end of the frame lets the picture hold everything drawn in it, the interface
  // included; an earlier capture could miss what is still to be drawn.
  co_await EndOfFrame();
  try {
    SaveScreenshot(screenshotFilePath);
  } catch (const std::runtime_error&) {
    // A failed write ends as a warning in the log, so the detached task finishes normally.
    // Exceptions of other kinds are not caught here.
    Log::Warning("The screenshot could not be written");
  }
}
