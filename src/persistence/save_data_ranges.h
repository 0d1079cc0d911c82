// The ranges a save record read from a file is held to, so that nothing later counts past an
// int, builds holes past the end of the campaign or writes a number the reader refuses.
#pragma once

#include "persistence/save_data.h"

namespace brevant {

// The furthest campaign hole a record may hold; the tools build holes up to the same number.
inline constexpr int kHighestSavedHole = 1'000'000;
// The most any stored counter (launches, hints, undos, dailies, adverts watched…) may hold: far
// beyond any real game, and far enough below the int limit that counting on never overflows.
inline constexpr int kHighestSavedCount = 1'000'000'000;
// Seconds of play: about 31 years.
inline constexpr double kMostSecondsPlayed = 1e9;
// How far from the origin a stored ground position may lie, in tiles.
inline constexpr float kFarthestSavedPosition = 1e6f;

// Clamps every number of a freshly read record into its range: the hole number, the counters,
// volumes to 0..1, seconds played, and the hole records' numbers and shrink positions.
void ClampToSaneRanges(SaveData& data);

}  // namespace brevant
