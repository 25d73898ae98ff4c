#pragma once
// Bounds the memory of a texture cache: among the entries not used in the last `maxAge` frames, the
// least recently used go until the cache holds at most `budget` bytes. Entries in use are never
// dropped, so a scene that needs more than the budget is drawn without making its pictures again
// every frame; what it leaves behind goes once it is no longer shown. The oldest is found by a
// scan, so trimming allocates nothing.
#include <cstddef>

namespace quillet {

// `Map` holds entries with a `lastUsed` frame; `bytesOf(key, entry)` is what an entry holds, and
// `destroy(entry)` frees it before it is erased.
template <class Map, class BytesOf, class Destroy>
void DropStaleOverBudget(Map& entries, std::size_t budget, unsigned long long frame, unsigned long long maxAge,
                         BytesOf bytesOf, Destroy destroy) {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries) bytes += bytesOf(key, entry);
    while (bytes > budget) {
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (frame - it->second.lastUsed > maxAge &&
                (oldest == entries.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries.end()) return;  // all in use
        bytes -= bytesOf(oldest->first, oldest->second);
        destroy(oldest->second);
        entries.erase(oldest);
    }
}

}  // namespace quillet
