/*
 * Wraps the default SQLite VFS in a second one that forwards calls and can refuse changes on
 * demand. The constructor looks up the real VFS, fills in a table of forwarding functions and
 * registers it as the default, so a later sqlite3_open lands in Open. Open puts a small wrapper in
 * front of the real file, and from then on SQLite reaches that file through kMethods. Write,
 * truncate and sync there first look at the error code set by Fail and Heal, which is shared by
 * the open files. Build the disk before opening a database and destroy it after closing.
 */
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace platform::testing {

/// While alive, the default SQLite file system of the process: it passes everything to the real one,
/// but once told to Fail, every write, sync or truncate is refused with that error, as a full disk
/// (SQLITE_FULL) or a device gone read-only (SQLITE_IOERR_WRITE) refuses them. Only files opened while
/// it is alive are affected; they must be closed before it goes.
class FailingDisk {
  public:
    // The lookup has to come before the registration below: once this disk is the default, asking
    // for the default would give the disk itself and calls would recurse.
    FailingDisk() : real_(sqlite3_vfs_find(nullptr)) {
        if (real_ == nullptr) {
            throw std::runtime_error("no SQLite file system to wrap");
        }
        // Version 2 promises xCurrentTimeInt64 and nothing later, so SQLite leaves the system-call
        // members of version 3 alone, which stay null here.
        vfs_.iVersion = 2;
        // SQLite allocates this many bytes for a file it opens: the wrapper first, the real VFS's
        // own file structure right behind it. With 8-byte pointers File takes 24 bytes, so a real
        // size of 120 would give 144.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.mxPathname = real_->mxPathname;
        vfs_.zName = "failing-disk";
        // The callbacks are plain function pointers and cannot capture, so this pointer is their
        // way back to the object.
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        // Deleting is not refused while the disk fails; only the three changing calls in kMethods
        // are.
        vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int sync) {
            return Real(v)->xDelete(Real(v), name, sync);
        };
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Real(v)->xAccess(Real(v), name, flags, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
            return Real(v)->xFullPathname(Real(v), name, size, out);
        };
        vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Real(v)->xDlOpen(Real(v), name); };
        vfs_.xDlError = [](sqlite3_vfs* v, int size, char* out) { Real(v)->xDlError(Real(v), size, out); };
        vfs_.xDlSym = [](sqlite3_vfs* v, void* handle, const char* name) {
            return Real(v)->xDlSym(Real(v), handle, name);
        };
        vfs_.xDlClose = [](sqlite3_vfs* v, void* handle) { Real(v)->xDlClose(Real(v), handle); };
        vfs_.xRandomness = [](sqlite3_vfs* v, int size, char* out) {
            return Real(v)->xRandomness(Real(v), size, out);
        };
        vfs_.xSleep = [](sqlite3_vfs* v, int micros) { return Real(v)->xSleep(Real(v), micros); };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Real(v)->xCurrentTime(Real(v), out); };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int size, char* out) {
            return Real(v)->xGetLastError(Real(v), size, out);
        };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return Real(v)->xCurrentTimeInt64(Real(v), out);
        };
        // The 1 makes this VFS the default, so code that opens a database without naming a VFS
        // gets it.
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) {
            throw std::runtime_error("cannot register the failing disk");
        }
    }
    ~FailingDisk() {
        // Unregistering the default leaves the choice of the next one to SQLite, so the real VFS
        // is registered again as default to restore the state the constructor found.
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite keeps the address of vfs_, and pAppData points at this object, so a copy would still
    // lead back to the original.
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    /// From now on writes fail with `code`.
    void Fail(int code = SQLITE_FULL) { failure_ = code; }
    /// Writes work again.
    void Heal() { failure_ = SQLITE_OK; }

  private:
    struct File {
        // Must stay the first member: SQLite hands back a sqlite3_file pointer, and the casts to
        // File rely on both having the same address.
        sqlite3_file base;
        sqlite3_file* real;
        FailingDisk* disk;
    };

    static sqlite3_vfs* Real(sqlite3_vfs* vfs) { return static_cast<FailingDisk*>(vfs->pAppData)->real_; }
    static sqlite3_file* RealFile(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static int Refusal(sqlite3_file* file) { return reinterpret_cast<File*>(file)->disk->failure_.load(); }

    // Sets up both halves of the memory SQLite allocated, then opens the real file in the second
    // half.
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
        wrapper->disk = static_cast<FailingDisk*>(vfs->pAppData);
        // Cleared first so that, after the call, a non-null value can only come from the real
        // xOpen and tells whether there is a file to close.
        wrapper->real->pMethods = nullptr;
        const int rc = Real(vfs)->xOpen(Real(vfs), name, wrapper->real, flags, outFlags);
        // SQLite closes a file whose methods are set even when the open failed.
        wrapper->base.pMethods = wrapper->real->pMethods != nullptr ? &kMethods : nullptr;
        return rc;
    }

    // The entries are positional and must keep the order of sqlite3_io_methods. Version 3 includes
    // the shared-memory and memory-mapping calls; these, like reads and locks, pass through during
    // a failure, so stored data stays readable.
    static constexpr sqlite3_io_methods kMethods = {
        3,
        [](sqlite3_file* f) { return RealFile(f)->pMethods->xClose(RealFile(f)); },
        [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
            return RealFile(f)->pMethods->xRead(RealFile(f), out, amount, offset);
        },
        [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            // The code is loaded once, so the value tested is the value returned even if another
            // thread calls Heal in between. Nothing reaches the real file on a refusal.
            if (const int refusal = Refusal(f); refusal != SQLITE_OK) {
                return refusal;
            }
            return RealFile(f)->pMethods->xWrite(RealFile(f), data, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) {
            if (const int refusal = Refusal(f); refusal != SQLITE_OK) {
                return refusal;
            }
            return RealFile(f)->pMethods->xTruncate(RealFile(f), size);
        },
        [](sqlite3_file* f, int flags) {
            // Checked separately from writes, since a failure may begin after the writes went
            // through and before they are synced.
            if (const int refusal = Refusal(f); refusal != SQLITE_OK) {
                return refusal;
            }
            return RealFile(f)->pMethods->xSync(RealFile(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) {
            return RealFile(f)->pMethods->xFileSize(RealFile(f), size);
        },
        [](sqlite3_file* f, int level) { return RealFile(f)->pMethods->xLock(RealFile(f), level); },
        [](sqlite3_file* f, int level) { return RealFile(f)->pMethods->xUnlock(RealFile(f), level); },
        [](sqlite3_file* f, int* out) { return RealFile(f)->pMethods->xCheckReservedLock(RealFile(f), out); },
        [](sqlite3_file* f, int op, void* arg) {
            return RealFile(f)->pMethods->xFileControl(RealFile(f), op, arg);
        },
        [](sqlite3_file* f) { return RealFile(f)->pMethods->xSectorSize(RealFile(f)); },
        [](sqlite3_file* f) { return RealFile(f)->pMethods->xDeviceCharacteristics(RealFile(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return RealFile(f)->pMethods->xShmMap(RealFile(f), region, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return RealFile(f)->pMethods->xShmLock(RealFile(f), offset, n, flags);
        },
        [](sqlite3_file* f) { RealFile(f)->pMethods->xShmBarrier(RealFile(f)); },
        [](sqlite3_file* f, int remove) { return RealFile(f)->pMethods->xShmUnmap(RealFile(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return RealFile(f)->pMethods->xFetch(RealFile(f), offset, amount, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return RealFile(f)->pMethods->xUnfetch(RealFile(f), offset, page);
        },
    };

    sqlite3_vfs* real_;
    // Zeroed at the start, so members the constructor does not set are null.
    sqlite3_vfs vfs_{};
    std::atomic<int> failure_{SQLITE_OK};
};

}  // namespace platform::testing
