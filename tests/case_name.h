#pragma once
// Names of the cases of a parameterised suite, as ctest and --gtest_list_tests show them: what a case
// is about, never the bytes of its parameter (which change from build to build).
#include <fmt/format.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace quillet::case_name {

// A case name from a description: a minus sign reads "m", a decimal point "p", and every other sign
// that is not a letter or a digit becomes "_" (the only other character a case name may hold).
inline std::string Identifier(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == '-')
            name += 'm';
        else if (c == '.')
            name += 'p';
        else
            name += '_';
    }
    return name.empty() ? std::string("_") : name;
}

// The case name formatted from the values that tell the case apart: Of("Turn{}Draw{}", 10, 21).
template <class... Args>
std::string Of(fmt::format_string<Args...> format, Args&&... args) {
    return Identifier(fmt::format(format, std::forward<Args>(args)...));
}

// The generator of a suite whose cases carry a `name`.
struct ByName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return Identifier(info.param.name);
    }
};

}  // namespace quillet::case_name
