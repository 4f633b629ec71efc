// The spa pass's window, filled in ahead while the lobby waits before the pass's lesson, whose rule opens the window as
// the lobby's pass begins it (see WindowsAhead). The window grows in on its template's header and rows and then shows
// the pass: its first frame laid out 6 texts and rasterised 5 glyphs and 7 pictures, and the frame that listed its
// rows, the one before her line, 15 texts and 6 pictures; now both find them made. What the rows and the header show
// once grown in is made on a copy of the window's own, filled in so and never shown, since the window grows in on its
// template's. It is filled in again once what the pass shows changes: its tier and points, its rows, its purchase, its
// time left.
#pragma once

class WindowAhead;

namespace SpaPassWindowAhead {

WindowAhead& Window();

}  // namespace SpaPassWindowAhead
