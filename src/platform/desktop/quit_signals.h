// SIGINT and SIGTERM end the game as closing its window does, whatever their handling was when
// the process started (a game started in the background of a shell inherits SIGINT ignored).
#pragma once

namespace brevant {

// From now on SIGINT and SIGTERM ask the frame loop to quit instead of ending the process at once.
void CatchQuitSignals();
// Whether one of them has come since CatchQuitSignals.
bool QuitSignalled();

}  // namespace brevant
