// A compiled message catalogue comes from a file on disk that anyone can replace. Whatever it holds,
// reading it must not crash, and a catalogue that is read must answer every lookup with a form of
// its own or the source text.
#include "fuzz/fuzz_check.h"
#include "platform/i18n/message_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto catalogue = MessageCatalogue::FromMo(bytes, error);
    if (!catalogue) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(catalogue->PluralForms().Forms() >= 1);
    for (const std::uint64_t n : {0ull, 1ull, 2ull, 5ull, 11ull, 21ull, 101ull, 1000000ull, ~0ull}) {
        const std::string_view form = catalogue->Plural({}, "{0} coin", "{0} coins", n);
        FUZZ_CHECK(!form.empty());
        FUZZ_CHECK(catalogue->PluralForms().FormFor(n) < catalogue->PluralForms().Forms());
        FUZZ_CHECK(catalogue->OrdinalForm(n) >= 0);
    }
    catalogue->Find("ordinal", "{0}st");
    catalogue->Find({}, "PLAY");
    return 0;
}
