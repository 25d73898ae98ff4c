/*
 * Wraps SQLite's default VFS in one that can be told to fail, so tests can provoke disk errors
 * without a broken disk. Open places a FaultFile around the real file, and the functions in
 * kMethods pass each call on to it unless one of the shared switches says otherwise. The switches
 * are global and hold for all files opened through this VFS until they are set back. Register has
 * to run before a database is opened under kName.
 */
#include "tests/platform/prefs/fault_vfs.h"

#include <atomic>

namespace quillet::testing {
namespace {

std::atomic<int> failure{SQLITE_OK};
std::atomic<bool> readOnlyFiles{false};
std::atomic<bool> unreadableFiles{false};
// Also serves as the mark that Register has run.
sqlite3_vfs* baseVfs = nullptr;
sqlite3_vfs faultVfs;

// SQLite sees only a sqlite3_file pointer, so base must stay the first member for the cast in Real
// to work. The real file lies in the same block, directly behind this struct.
struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    if (unreadableFiles) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (failure != SQLITE_OK) return failure;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (failure != SQLITE_OK) return failure;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    // A full disk is reported as such; other failures become the error code SQLite uses for a
    // failed sync.
    if (failure != SQLITE_OK) return failure == SQLITE_FULL ? SQLITE_FULL : SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), offset, page); }

// Memory mapping is left out (iVersion 2) so that every page write goes through Write.
const sqlite3_io_methods kMethods = {
    2,        Close,     Read,        Write,   Truncate,  Sync,       FileSize,    Lock,    Unlock,
    CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
    Fetch,    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* fault = reinterpret_cast<FaultFile*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file has methods of its own to forward to.
    fault->base.pMethods = nullptr;
    fault->real = reinterpret_cast<sqlite3_file*>(fault + 1);
    // Only opens that may create a file fail; an existing one opened without that flag still opens
    // and then fails on writing.
    if (failure != SQLITE_OK && (flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
    if (readOnlyFiles && (flags & SQLITE_OPEN_MAIN_DB)) {
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = baseVfs->xOpen(baseVfs, name, fault->real, flags, outFlags);
    if (fault->real->pMethods) fault->base.pMethods = &kMethods;
    return rc;
}

}  // namespace

// Copying the default VFS keeps its other functions, such as deleting files. szOsFile tells SQLite
// how much to allocate per file, so it must cover FaultFile and the real file behind it. The 0
// leaves the default VFS unchanged.
void FaultVfs::Register() {
    if (baseVfs) return;
    baseVfs = sqlite3_vfs_find(nullptr);
    faultVfs = *baseVfs;
    faultVfs.zName = kName;
    faultVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + baseVfs->szOsFile;
    faultVfs.xOpen = Open;
    sqlite3_vfs_register(&faultVfs, 0);
}

// Takes effect at once, also on files already open; SQLITE_OK ends the failure.
void FaultVfs::SetFailure(int errorCode) { failure = errorCode; }
// Looked at only in Open, so a database that is already open stays writable.
void FaultVfs::SetReadOnly(bool readOnly) { readOnlyFiles = readOnly; }
void FaultVfs::SetUnreadable(bool unreadable) { unreadableFiles = unreadable; }

}  // namespace quillet::testing
