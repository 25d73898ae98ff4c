// A puzzle's stored step back is text from the preferences store, which anything may have written.
// Checking it must never crash; a record it accepts holds counters within range and a state that is a
// JSON object, and writes back to text it accepts as the same record.
#include "core/state/counter_limits.h"
#include "core/state/undo_record.h"
#include "fuzz/fuzz_check.h"
#include "platform/json/json_records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace quillet;

bool InRange(const UndoRecord& r) {
    return r.coinsBefore >= 0 && r.coinsEarned >= 0 && r.starsBefore >= 0 && r.starsBefore <= kMaxStars &&
           r.starsEarned >= 0 && r.starsEarned <= kMaxStars && r.freeUndos >= 0 &&
           r.freeUndos <= UndoRecord::FreeUndosPerGame &&
           std::all_of(r.pieces.begin(), r.pieces.end(), [](int piece) { return piece >= 0; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StoredUndo stored = CheckStoredUndo(text);
    if (!stored.usable) {
        FUZZ_CHECK(!stored.reason.empty() && !stored.record.HasStep() && stored.record.freeUndos == 0);
        return 0;
    }
    FUZZ_CHECK(InRange(stored.record));
    const std::string written = WriteRecord(stored.record);
    const StoredUndo again = CheckStoredUndo(written);
    FUZZ_CHECK(again.usable);
    FUZZ_CHECK(WriteRecord(again.record) == written);
    return 0;
}
