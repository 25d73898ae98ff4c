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
// A stored cell: the field is always full, so only a number of 1 or more.
constexpr bool IsStoredCell(int value) { return value >= 1; }
constexpr int ColorIndexFor(int number) { return number - 1; }

}  // namespace quillet::Get11Rules
