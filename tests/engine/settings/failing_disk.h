/*
 * Works as a shim in SQLite's file layer (its VFS). The constructor registers a copy of the
 * default VFS as the new default; Open then gives SQLite a wrapper around each real file, and the
 * wrapper's methods either return an error code or forward the call. The callbacks have no
 * instance to ask, so the fault and the real VFS are static and only one FailingDisk may live at a
 * time. Create it before opening a database, and close that database before destroying it.
 */
#pragma once
// A disk that fails on purpose: while a FailingDisk lives, every SQLite file the process opens
// goes through it, and the chosen kind of operation fails as a full or broken disk makes it fail.
// The files themselves are never touched by the failure.

#include <sqlite3.h>

#include <cstring>

namespace engine::testing {

enum class DiskFault {
  Reads,         // every read is an I/O error
  Writes,        // every write finds the disk full
  SharedMemory,  // the write-ahead log's shared memory cannot be grown (a full disk)
};

class FailingDisk {
 public:
  explicit FailingDisk(DiskFault fault) {
    // The static state has to be ready before registration, because from then on SQLite may call
    // Open.
    fault_ = fault;
    real_ = sqlite3_vfs_find(nullptr);
    // Copying the whole structure keeps the real functions for everything but opening, such as
    // deleting files and resolving paths.
    vfs_ = *real_;
    vfs_.zName = "lumora-failing-disk";
    // SQLite allocates this many bytes per open file, so it must cover the wrapper and the real
    // file object placed behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = Open;
    // The 1 makes this the default, so code that opens a database without naming a VFS gets it
    // unaware.
    sqlite3_vfs_register(&vfs_, 1);
  }
  // SQLite keeps a pointer to vfs_, so it must be taken off the list before this object's memory
  // goes.
  ~FailingDisk() { sqlite3_vfs_unregister(&vfs_); }
  // SQLite knows the VFS by its address, so a copy would hold one that was never registered.
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

 private:
  // `base` must stay first: SQLite handles the file as a sqlite3_file*, and the casts rely on both
  // having the same address.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<File*>(file);
    // The real file object starts right after the wrapper, in the extra room asked for through
    // szOsFile.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // Gives the real object a null pMethods to start with, so the check below reads a defined
    // value even if the real open leaves it unset.
    std::memset(shim->real, 0, static_cast<std::size_t>(real_->szOsFile));
    const int code = real_->xOpen(real_, name, shim->real, flags, outFlags);
    // SQLite takes a non-null pMethods to mean that the file is open and will need closing, so a
    // file that did not open gets none.
    shim->base.pMethods = code == SQLITE_OK && shim->real->pMethods ? &kMethods : nullptr;
    return code;
  }

  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    if (fault_ == DiskFault::Reads) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
  }
  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Returns before the real file is reached, so the bytes on disk stay as they were.
    if (fault_ == DiskFault::Writes) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
  static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
  static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
  }
  static int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    // Not limited to requests that extend the memory: mapping a part that already exists fails
    // too.
    if (fault_ == DiskFault::SharedMemory) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), page, pageSize, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
  static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    // Reads that bypass xRead fail the same way.
    if (fault_ == DiskFault::Reads) {
      *out = nullptr;
      return SQLITE_IOERR_READ;
    }
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
  }
  static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, p);
  }

  // The entries are matched by position and must follow the order of sqlite3_io_methods. Version 3
  // tells SQLite that the shared-memory methods, needed for write-ahead logging, and Fetch and
  // Unfetch are present.
  static constexpr sqlite3_io_methods kMethods = {
      3,
      Close,
      Read,
      Write,
      Truncate,
      Sync,
      FileSize,
      Lock,
      Unlock,
      CheckReservedLock,
      FileControl,
      SectorSize,
      DeviceCharacteristics,
      ShmMap,
      ShmLock,
      ShmBarrier,
      ShmUnmap,
      Fetch,
      Unfetch,
  };
  inline static DiskFault fault_ = DiskFault::Reads;
  inline static sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

}  // namespace engine::testing
