#pragma once
// The brick-breaker field in world units: 7 columns on a field 7 units wide, 9 row slots from the top
// down, the floor line the balls come back to, and the timings of the turn loop.
#include "platform/engine/math.h"

#include <array>

namespace quillet::breaker {

inline constexpr int Columns = 7;
inline constexpr int RowSlots = 9;
inline constexpr float FieldWidth = 7;
inline constexpr float ColumnPitch = FieldWidth / Columns;
inline constexpr Vector2 BlockSize{0.92f, 0.84f};
inline constexpr float RowPitch = 0.92f;
inline constexpr float TopRowY = 3.75f;  // slot 0
inline constexpr float FloorY = -4.213f;
inline constexpr float CeilingY = TopRowY + RowPitch / 2 + 0.1f;

inline constexpr float BallRadius = 0.12f;
inline constexpr float BallSpeed = 10;
// Each ball keeps at least this much of its speed upwards or downwards (about 6°), so it cannot
// settle into a loop between the side walls.
inline constexpr float BallMinVerticalSpeed = 1.0f;
inline constexpr float FireInterval = 0.035f;
inline constexpr float AimLimitDegrees = 83;
inline constexpr float LauncherY = FloorY + BallRadius + 0.02f;
// A volley with no ball back for this long is recalled (a ball that escaped the field, or a loop).
inline constexpr float ReturnWatchdogSeconds = 10;

inline constexpr float FirstRowDelay = 0.5f;
inline constexpr float ScoreDelay = 0.2f;
inline constexpr float RowStepSeconds = 0.3f;

inline float ColumnX(int column) { return -FieldWidth / 2 + ColumnPitch * (static_cast<float>(column) + 0.5f); }
inline float SlotY(int slot) { return TopRowY - RowPitch * static_cast<float>(slot); }

}  // namespace quillet::breaker
