// The saved campaign hole number made safe to build a window of holes around.
#pragma once

namespace brevant {

// The saved number unchanged when it lies in 1 … kHighestSavedHole (the last hole a record may
// hold); otherwise the nearest end of that range, with the repair logged. A number from a
// damaged or edited save (0, negative, or so large that the holes after it overflow) would leave
// the boot with no hole to play.
int RepairedHoleNumber(int saved);

}  // namespace brevant
