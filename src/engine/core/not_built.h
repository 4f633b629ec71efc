// Marks the body of a feature that is still to be written. It answers as that feature would when switched off.
#pragma once

#define NOT_BUILT() static_cast<void>(0)
