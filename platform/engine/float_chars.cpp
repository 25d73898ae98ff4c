#include "platform/engine/float_chars.h"

#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quillet {
namespace portable {
namespace {

template <class T>
std::size_t FromChars(std::string_view text, T& value) {
    // strto* skips blanks and takes a plus sign, hexadecimal and the C locale's decimal point;
    // from_chars takes none of them, so only a plain decimal prefix goes through.
    if (text.empty() || text.front() == '+') return 0;
    const std::string copy(text.substr(0, text.find_first_not_of("0123456789.eE+-")));
    char* end = nullptr;
    errno = 0;
    T read;
    if constexpr (sizeof(T) == sizeof(float)) read = std::strtof(copy.c_str(), &end);
    else read = std::strtod(copy.c_str(), &end);
    // A subnormal result is in range (from_chars takes it); only overflow and underflow to 0 are not.
    if (end == copy.c_str() || (errno == ERANGE && (read == 0 || std::isinf(read)))) return 0;
    value = read;
    return static_cast<std::size_t>(end - copy.c_str());
}

}  // namespace

char* FloatToChars(char* first, char* last, float value) {
    // The fewest significant digits that read back to the same float (nine always do), then the
    // fixed form if that is shorter ("540" rather than "5.4e+02"), as std::to_chars chooses.
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    char fixed[64];
    for (int decimals = 0; decimals <= 50; ++decimals) {
        const int fixedLength = std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
        if (fixedLength <= 0 || fixedLength >= length) break;
        if (std::strtof(fixed, nullptr) == value) {
            std::memcpy(text, fixed, static_cast<std::size_t>(fixedLength));
            length = fixedLength;
            break;
        }
    }
    if (length <= 0 || length > last - first) return nullptr;
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return first + length;
}

std::size_t FloatFromChars(std::string_view text, float& value) { return FromChars(text, value); }
std::size_t FloatFromChars(std::string_view text, double& value) { return FromChars(text, value); }

}  // namespace portable

#if defined(__cpp_lib_to_chars)

namespace {

template <class T>
std::size_t FromChars(std::string_view text, T& value) {
    T read{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc()) return 0;
    value = read;
    return static_cast<std::size_t>(end - text.data());
}

}  // namespace

char* FloatToChars(char* first, char* last, float value) {
    const auto [end, error] = std::to_chars(first, last, value);
    return error == std::errc() ? end : nullptr;
}
std::size_t FloatFromChars(std::string_view text, float& value) { return FromChars(text, value); }
std::size_t FloatFromChars(std::string_view text, double& value) { return FromChars(text, value); }

#else

char* FloatToChars(char* first, char* last, float value) { return portable::FloatToChars(first, last, value); }
std::size_t FloatFromChars(std::string_view text, float& value) { return portable::FloatFromChars(text, value); }
std::size_t FloatFromChars(std::string_view text, double& value) { return portable::FloatFromChars(text, value); }

#endif

}  // namespace quillet
