#pragma once
// What a nickname may be: ASCII letters and digits only (everything else is removed as it is typed),
// more than two of them, at most twelve. A stored name is held to the same rules before it is shown.
#include <string>
#include <string_view>

namespace quillet {

inline constexpr int kNicknameMaxLength = 12;
// What the nickname field takes in before filtering: a pasted name keeps its letters and digits even
// when it is mostly other characters ("Ünïcödé_Name_2024" gives "ncdName2024").
inline constexpr int kNicknameInputLimit = 256;
inline constexpr std::size_t kNicknameMinLength = 3;
inline constexpr std::string_view kNicknameShortToast = "Nickname length is short";
inline constexpr std::string_view kNicknameAcceptedToast = "Success!!";

// `text` without any character outside 0-9, a-z and A-Z, then cut to kNicknameMaxLength.
std::string FilterNickname(std::string_view text);
bool IsNicknameLongEnough(std::string_view nickname);

}  // namespace quillet
