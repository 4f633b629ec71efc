// What the window in front shows the player, read off the screen: the window itself, its title, the paper it is drawn
// on and the texts and pictures on it. A lesson's speaker and the floating notices both stand where they leave those
// in sight.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class Button;
class Image;
class SceneObject;
class Text;
class UIPopup;

// The window in front, if any.
Ref<UIPopup> FrontWindow();

// The window in front as one frame reads it, for a reader who asks several things of it at once: its buttons, texts
// and pictures are found in one walk of its tree, made at the first question that needs them, and where each stands
// on the screen is worked out once, as a lesson's every frame over a window asks for each of them two or three times.
class FrontWindowReading {
 public:
  FrontWindowReading();
  ~FrontWindowReading();
  FrontWindowReading(const FrontWindowReading&) = delete;
  FrontWindowReading& operator=(const FrontWindowReading&) = delete;

  // The reading of the window in front kept from frame to frame, read: it is read again only once another window is
  // in front or anything that it was worked out from has changed (see StillHolds), so that a window at rest is walked
  // once, and the first frame of a lesson's line over it, read while it rested, walks none of it.
  static FrontWindowReading& Kept();
  // How many walks of a window's tree readings have made, as a window at rest makes none.
  static uint64_t WalksMade();
  // How many times the kept reading has been read anew: the same count, the same reading.
  static uint64_t KeptReadingsMade();
  // How many objects kept readings have noted as they stood, so as to stand through a change only below them: none
  // while the window is on its way to rest.
  static uint64_t StandingsNoted();

  // In the order of the tree, as GetComponentsInChildren finds them, with where their objects show on the screen.
  struct ButtonPart {
    const Button* button;
    std::optional<Rect> shown;
    size_t textsFrom, textsTo;  // its own texts and those below it
  };
  struct TextPart {
    const Text* text;
    std::optional<Rect> shown;
    bool tells;               // shows and has something to say, more than blanks
    std::optional<Rect> ink;  // where its characters are drawn, while it tells
  };
  struct ImagePart {
    const Image* image;
    std::optional<Rect> shown;
  };
  struct Parts {
    std::vector<ButtonPart> buttons;
    std::vector<TextPart> texts;
    std::vector<ImagePart> images;
  };

  const Ref<UIPopup>& Window() const { return window_; }
  // None without a window in front.
  const Parts& Read();

  // The objects that its title and paper are found by: the first of each name in its tree, hidden or not.
  enum Name { kHeader, kTitleText, kFrame };
  static constexpr std::array<std::string_view, 3> kNames{"Header", "titleText", "Frame"};
  using Named = std::array<Ref<SceneObject>, kNames.size()>;

  // As the functions below answer.
  Ref<SceneObject> Title() const;
  std::optional<Rect> Paper();
  std::vector<Rect> Shows(const std::optional<Rect>& paper);

 private:
  // Looked for in the walk once the window has been read, else on their own.
  Ref<SceneObject> Find(Name name) const;
  // Whether a walk of the window now would find what the one made found: nothing in its tree has changed since but
  // within branches that hold nothing it reads and still hold nothing, as the limbs of a figure that the window
  // shows, it stands where it stood, it is seen as it was from above it and through the same camera from the same
  // place on a screen of the same size, and its groups, canvases, masks and shown labels are as they were. The names
  // of its objects are taken as they were given when the objects were made.
  bool StillHolds() const;

  Ref<UIPopup> window_;
  // Whether it is the reading kept from frame to frame, which notes what lets it stand while a branch that it reads
  // nothing of moves.
  bool keptFromFrameToFrame_ = false;
  std::optional<Parts> parts_;
  Named named_;
  // What the walk was worked out from, beside the window's tree.
  struct Grounds;
  std::unique_ptr<Grounds> grounds_;
};

// The window in front's title, which tells what window it is: the kit's header, or the ribbon that holds the title of
// a window of its own look, as the level's number over the window before it.
Ref<SceneObject> FrontWindowsTitle();

// The window in front's paper on the screen as the player sees it: what the picture of the kit's frame draws, or, for a
// window of its own look, its largest picture short of the dim that spans the screen behind it, as the card of the
// window before a level, within the margins that the picture leaves round itself for its shadow.
std::optional<Rect> FrontWindowsPaper();

// What the window in front shows the player: the characters of each of its labels, as a price, a timer or a caption,
// and each picture drawn whole from its sprite, as a gift, a star or a coin; not the panels stretched over their nine
// slices, the plain colours, its light, nor what spans most of its paper.
std::vector<Rect> FrontWindowsShows(const std::optional<Rect>& paper);

// Where a label's characters are drawn on the screen, rather than its box: none for a label that shows nothing.
std::optional<Rect> InkOf(const Text& label);
