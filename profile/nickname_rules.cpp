/*
 * Filters byte by byte and counts only kept characters towards the limit, so "a-b c" gives "abc";
 * the bytes of a multi-byte UTF-8 character are all dropped.
 */
#include "profile/nickname_rules.h"

namespace quillet {

std::string FilterNickname(std::string_view text) {
    std::string kept;
    kept.reserve(static_cast<std::size_t>(kNicknameMaxLength));
    for (char c : text) {
        if (kept.size() == static_cast<std::size_t>(kNicknameMaxLength)) break;
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) kept += c;
    }
    return kept;
}

bool IsNicknameLongEnough(std::string_view nickname) { return nickname.size() >= kNicknameMinLength; }

}  // namespace quillet
