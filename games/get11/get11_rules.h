#pragma once
// The numbers of the get-11 game: they start at 1 and a merge raises the tapped brick by one. A new
// number is drawn from 1 to top − 1, top = the largest number on the field clamped to 4…6: so 1–3
// until a 5 exists, 1–4 with a 5, 1–5 from 6 on, never 6.
namespace quillet::Get11Rules {

inline constexpr int GroupSize = 2;

// A new number for a field whose largest number is `largestOnField` (0 for an empty field).
int NewNumber(int largestOnField);
// The highest number NewNumber can give for that field.
int HighestNewNumber(int largestOnField);
// The largest number play can make on a field of `cells` cells. Making a number above the new ones
// takes two bricks of the number below it, and the first of them stays on the field while its twin is
// made: each step up holds one more cell, so no field gets past the highest new number + cells.
int LargestNumber(int cells);
// The tapped brick's number after a merge: one up, held at LargestNumber.
int MergedNumber(int number, int cells);
// A stored cell: the field is always full, so only a number of 1 or more (a restore brings larger
// numbers down to LargestNumber).
constexpr bool IsStoredCell(int value) { return value >= 1; }
constexpr int ColorIndexFor(int number) { return number - 1; }

}  // namespace quillet::Get11Rules
