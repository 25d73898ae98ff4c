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
// A ball keeps that floor for its first second in the air (the path the aim line shows); then the
// floor rises by BallSteepening every second, up to BallMaxVerticalFloor (about 49°), so a shallow
// shot steepens instead of climbing a sparse field for 10 s: in an empty field any shot is back in
// under 4 s.
inline constexpr float BallSteepenAfter = 1.0f;
inline constexpr float BallSteepening = 4.0f;
inline constexpr float BallMaxVerticalFloor = 7.5f;
inline constexpr float FireInterval = 0.035f;
inline constexpr float AimLimitDegrees = 83;
inline constexpr float LauncherY = FloorY + BallRadius + 0.02f;
// A volley with no ball back for this long is recalled (a ball that escaped the field, or a loop).
inline constexpr float ReturnWatchdogSeconds = 10;

// The smallest text of the mode, in the board's units (150 a world unit): about 14 px on a
// 540 x 960 screen, where the board is drawn at 0.41 of its size.
inline constexpr int SmallestFontSize = 34;

// Turns that fill the rocket's meter.
inline constexpr int RocketReloadTurns = 25;

inline constexpr float FirstRowDelay = 0.5f;
inline constexpr float ScoreDelay = 0.2f;
inline constexpr float RowStepSeconds = 0.3f;

// The vertical-speed floor of a ball `seconds` after its launch, with the floor rising by `steepening`.
inline float MinVerticalSpeed(float seconds, float steepening = BallSteepening) {
    const float rise = steepening * (seconds > BallSteepenAfter ? seconds - BallSteepenAfter : 0.0f);
    return BallMinVerticalSpeed + (rise < BallMaxVerticalFloor - BallMinVerticalSpeed ? rise
                                                                                      : BallMaxVerticalFloor - BallMinVerticalSpeed);
}

inline float ColumnX(int column) { return -FieldWidth / 2 + ColumnPitch * (static_cast<float>(column) + 0.5f); }
inline float SlotY(int slot) { return TopRowY - RowPitch * static_cast<float>(slot); }

}  // namespace quillet::breaker
