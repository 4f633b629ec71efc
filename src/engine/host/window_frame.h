// Where the player's window stands on the desktop once the window manager has put its frame around it.
#pragma once

struct DesktopRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const DesktopRect&) const = default;
};

// The window manager's frame, by the width of each side; all nothing until it has reported the frame.
struct FrameSides {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool Reported() const { return top > 0 || left > 0 || bottom > 0 || right > 0; }
};

struct LeastWindow {
  int w = 0, h = 0;
};

// The least window, unless the desktop is too small to hold it in its frame: then the window gives up what the frame
// takes, a few pixels, rather than leave the frame's far side and the game's edge off the screen.
LeastWindow LeastInFrame(const DesktopRect& desktop, const FrameSides& frame);

// The window's place and size that keep it whole in its frame on the desktop: as large as it was, as far as the
// desktop allows, in the middle of the desktop, and never with its title bar above the desktop's top.
DesktopRect FitFrameOnDesktop(const DesktopRect& window, const DesktopRect& desktop, const FrameSides& frame);
