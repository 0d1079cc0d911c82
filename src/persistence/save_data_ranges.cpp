// Holding a read record's numbers to their ranges.
#include "persistence/save_data_ranges.h"

#include <algorithm>

namespace brevant {
namespace {

constexpr int SaveData::*kCounters[] = {
    &SaveData::launches,
    &SaveData::shownLongPress,
    &SaveData::undoes,
    &SaveData::hints,
    &SaveData::dailyBonusHintsToAward,
    &SaveData::numDaily,
    &SaveData::highestDailyStreak,
    &SaveData::bonusTilesCollected,
    &SaveData::sparePiece,
    &SaveData::adCountHint,
    &SaveData::adCountUndo,
    &SaveData::adCountSkip,
    &SaveData::hintCount,
    &SaveData::undoesUsedOnCurrentHole,
    &SaveData::dailyUndoesUsed,
};

void ClampHoleRecord(LeanHoleData& hole) {
  hole.hole = std::clamp(hole.hole, 0, kHighestSavedHole);
  for (SerializedVector2& p : hole.shrinkPositions) {
    p.x = std::clamp(p.x, -kFarthestSavedPosition, kFarthestSavedPosition);
    p.y = std::clamp(p.y, -kFarthestSavedPosition, kFarthestSavedPosition);
  }
}

}  // namespace

void ClampToSaneRanges(SaveData& data) {
  data.hole = std::clamp(data.hole, 0, kHighestSavedHole);
  for (int SaveData::*counter : kCounters)
    data.*counter = std::clamp(data.*counter, 0, kHighestSavedCount);
  data.musicVol = std::clamp(data.musicVol, 0.0f, 1.0f);
  data.sfxVol = std::clamp(data.sfxVol, 0.0f, 1.0f);
  data.secondsPlayed = std::clamp(data.secondsPlayed, 0.0, kMostSecondsPlayed);
  for (LeanHoleData& hole : data.campaignHoleData) ClampHoleRecord(hole);
  if (data.dailyHoleData) ClampHoleRecord(*data.dailyHoleData);
}

}  // namespace brevant
