#pragma once
// An SQLite VFS over the default one that fails on command, as a disk that turns read-only or full:
// while a failure is set, writes, truncations and syncs return it and files cannot be created.
#include <sqlite3.h>

namespace quillet::testing {

class FaultVfs {
public:
    static constexpr const char* kName = "quillet-fault";
    // Registers the VFS (once per process) under kName.
    static void Register();
    // SQLITE_OK ends the failure; e.g. SQLITE_IOERR_WRITE (read-only) or SQLITE_FULL (disk full).
    static void SetFailure(int errorCode);
    // While on, files open for reading only, as files the user may not write.
    static void SetReadOnly(bool readOnly);
    // While on, every read fails, as a disk that cannot be read.
    static void SetUnreadable(bool unreadable);
};

}  // namespace quillet::testing
