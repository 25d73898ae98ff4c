// Numbers on the command line come from whoever starts the game. Whatever the text, a number that is
// taken is within its range, and it is exactly what the text's digits say.
#include "app/command_line_numbers.h"
#include "fuzz/fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto frames = quillet::ParseWholeNumber(text, 1, INT64_MAX)) {
        FUZZ_CHECK(*frames >= 1 && *frames <= static_cast<std::uint64_t>(INT64_MAX));
        // Only digits were taken, read as decimal: written back they give the text less its leading zeros.
        const std::size_t first = text.find_first_not_of('0');
        FUZZ_CHECK(first != std::string_view::npos && std::to_string(*frames) == text.substr(first));
    }
    if (const auto seconds = quillet::ParseSeconds(text, 1.0f)) {
        FUZZ_CHECK(std::isfinite(*seconds) && *seconds > 0 && *seconds <= 1.0f);
        FUZZ_CHECK(text.find_first_not_of("0123456789.") == std::string_view::npos);
    }
    return 0;
}
