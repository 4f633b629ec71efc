// Tells whether a text kept on the device is still, to the byte, what was written: its digest is written beside it in
// the same write, and a reader that finds it no longer matching knows that something changed the text since.
#pragma once

#include <string>
#include <string_view>

namespace Digest {

// Eight hexadecimal digits. Any one character changed, even to another letter or digit, gives another digest.
std::string Of(std::string_view text);

}  // namespace Digest
