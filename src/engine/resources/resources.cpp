/*
 * Resolves resource paths under one process-wide assets root and does the file reading, writing
 * and listing beneath it with POSIX calls. Paths that come from data pass InsideRoot first;
 * ReadBytes, ReadStart and WriteFile take the caller's path as it is. A load runs from LoadProbed,
 * which picks the first existing candidate, through ReadFile to ReadAll, and may leave a TextStamp
 * that Unchanged later compares with fresh stat results. Writes fill a temporary file next to the
 * target and rename it into place, and List leaves such temporaries out.
 */
#include "engine/resources/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// A function-local static is built on first use, so the root is ready even for a caller that runs
// during static initialisation.
fs::path& RootPath() {
  static fs::path root = "assets";
  return root;
}

// A relative path inside the root, or nothing (with a log line naming the caller and the path).
std::optional<fs::path> InsideRoot(std::string_view path, std::string_view operation, bool allowEmpty = false) {
  const std::string text(path);
  const fs::path relative(text);
  std::string_view problem;
  // The system calls take C strings and would stop at a NUL, so the file opened would not be the
  // one named by the checked path.
  if (text.find('\0') != std::string::npos) {
    problem = "holds a NUL byte";
  } else if (relative.empty() && !allowEmpty) {
    problem = "is empty";
  } else if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
    // Joining an absolute path with operator/ drops the left side, so the root would vanish from
    // the result.
    problem = "is absolute";
  } else if (std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; })) {
    // Whole components are compared: "a/../b" is refused while "a..b" passes.
    problem = "leaves the assets folder (\"..\")";
  }
  if (!problem.empty()) {
    Log::Error("Resources." + std::string(operation) + ": refused path \"" + text + "\": it " + std::string(problem) +
               "; nothing was read or written");
    return std::nullopt;
  }
  return RootPath() / relative;
}

// ReadBytes, and what fstat said of the open file (zeroed when it said nothing).
std::optional<std::string> ReadAll(const fs::path& file, bool* opened, struct stat& info) {
  if (opened) *opened = false;
  // Zeroed up front so that a failed open leaves no stale data; an inode of 0 later tells ReadFile
  // that there is nothing to stamp.
  info = {};
  // Start-up reads hundreds of small files: plain reads, without a stream and its locale per file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  if (opened) *opened = true;
  std::string text;
  if (::fstat(fd, &info) != 0) info = {};
  // The size is only a hint for the allocation. The loop below reads until end of file, so a file
  // that grew, or one that reports size 0, is still read whole.
  if (info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any byte arrived; the same read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close may overwrite errno, and callers of ReadBytes are promised the reason of the read
      // failure.
      const int problem = errno;
      ::close(fd);
      errno = problem;
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A file's times come from a clock that moves in ticks of a few milliseconds: one modified less
// than this long before it was read could change again and keep them.
constexpr std::int64_t kSettleNanoseconds = 2'000'000'000;

// Used both when a stamp is taken and when it is checked, so the two sides convert the fields
// alike and can be compared exactly. Leaves root, probes and settled alone.
void Describe(const struct stat& info, TextStamp& stamp) {
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modified = Nanoseconds(info.st_mtim);
  stamp.changed = Nanoseconds(info.st_ctim);
}

std::optional<std::string> ReadFile(const fs::path& file, TextStamp* stamp = nullptr) {
  bool opened = false;
  struct stat info {};
  std::optional<std::string> text = ReadAll(file, &opened, info);
  // A stamp left undescribed keeps settled false, so Unchanged answers false and the caller reads
  // the text again.
  if (text && stamp && info.st_ino != 0) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Describe(info, *stamp);
    // With a file modified at 10.0 s, a read at 11.5 s compares 10.0 < 9.5 and stays unsettled; a
    // read at 12.5 s compares 10.0 < 10.5 and settles.
    stamp->settled = stamp->modified < Nanoseconds(now) - kSettleNanoseconds;
  }
  if (!text && !opened) {
    Log::Error("Resources.LoadText: cannot open \"" + file.string() + "\" (" + std::strerror(errno) +
               "); treated as missing");
  } else if (!text) {
    Log::Error("Resources.LoadText: read error in \"" + file.string() + "\"; treated as missing");
  }
  return text;
}

bool IsFile(const fs::path& file) {
  // The error_code overload turns a missing or unreachable path into false instead of an
  // exception.
  std::error_code error;
  return fs::is_regular_file(file, error);
}

// write may take only part of the text: if 4 of 10 bytes go out, the view shrinks to the last 6
// and the loop goes on. An empty text succeeds without a write.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// LoadText's probes for the file, and the stamp of the one read where the caller keeps one.
std::optional<std::string> LoadProbed(std::string_view path, TextStamp* stamp) {
  const auto base = InsideRoot(path, "LoadText");
  if (!base) return std::nullopt;
  if (stamp) stamp->root = RootPath().native();
  for (const char* extension : {".json", ".txt", ""}) {
    fs::path candidate = *base;
    // The extension is appended, not replaced, so "a.b" becomes "a.b.json" and not "a.json".
    candidate += extension;
    // Noted before the test, so the last probe is the file that was read and those before it were
    // passed over; Unchanged relies on this order.
    if (stamp) stamp->probes.push_back(candidate.native());
    // The first regular file decides: if reading it fails, the later extensions are not tried.
    if (IsFile(candidate)) return ReadFile(candidate, stamp);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::ReadBytes(const fs::path& file, bool* opened) {
  struct stat info {};
  return ReadAll(file, opened, info);
}

std::optional<std::string> Resources::ReadStart(const fs::path& file, std::size_t size) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text(size, '\0');
  ssize_t got = 0;
  do {
    got = ::read(fd, text.data(), size);
  } while (got < 0 && errno == EINTR);
  // Saved before close, which may change it.
  const int problem = errno;
  ::close(fd);
  if (got < 0) {
    errno = problem;
    return std::nullopt;
  }
  // Cuts off the zero bytes that the read did not fill.
  text.resize(static_cast<std::size_t>(got));
  return text;
}

void Resources::SetRoot(fs::path root) {
  RootPath() = std::move(root);
}

const fs::path& Resources::Root() {
  return RootPath();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  return LoadProbed(path, nullptr);
}

std::optional<std::string> Resources::LoadText(std::string_view path, TextStamp& stamp) {
  // LoadProbed appends to the probes, so a reused stamp has to start empty.
  stamp = TextStamp{};
  return LoadProbed(path, &stamp);
}

bool Resources::Unchanged(const TextStamp& stamp) {
  // The probes carry the root of their time, so after SetRoot they would point into the old
  // folder.
  if (!stamp.settled || stamp.probes.empty() || stamp.root != RootPath().native()) return false;
  struct stat info {};
  // Every probe but the last was no regular file at load time. If "x.txt" was read and "x.json"
  // has appeared since, LoadText would now pick the latter, so the stamp no longer holds.
  for (std::size_t i = 0; i + 1 < stamp.probes.size(); ++i) {
    if (::stat(stamp.probes[i].c_str(), &info) == 0 && S_ISREG(info.st_mode)) return false;
  }
  if (::stat(stamp.probes.back().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  TextStamp now;
  Describe(info, now);
  return now.device == stamp.device && now.inode == stamp.inode && now.size == stamp.size &&
         now.modified == stamp.modified && now.changed == stamp.changed;
}

bool Resources::WriteText(std::string_view path, std::string_view text) {
  const auto target = InsideRoot(path, "WriteText");
  if (!target) return false;
  return WriteFile(*target, text);
}

bool Resources::WriteFile(const fs::path& file, std::string_view text) {
  const fs::path* target = &file;
  const auto fail = [&](std::string_view what) {
    Log::Error("Resources.WriteText: " + std::string(what) + " for \"" + target->string() + "\" (" +
               std::strerror(errno) + "); the file was left as it was");
    return false;
  };
  // Stays clear when there is no folder to create, so the check below passes.
  std::error_code error;
  // A bare file name lies in the working folder, which needs no creating.
  if (!target->parent_path().empty()) fs::create_directories(target->parent_path(), error);
  if (error) {
    // The filesystem library reports through error, but fail prints errno.
    errno = error.value();
    return fail("cannot create the folder");
  }
  // The temporary sits beside the target so that the rename stays within one file system.
  std::string temporary = target->string() + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return fail("cannot create a temporary file");
  // mkstemp makes the file private; a resource is an ordinary readable file.
  ::fchmod(fd, 0644);
  // Flushed before the rename so a crash cannot leave a renamed but empty file.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Kept over close and unlink so that the log names the failed write or flush.
  const int savedErrno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    errno = savedErrno;
    return fail("cannot write");
  }
  if (::rename(temporary.c_str(), target->c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    return fail("cannot replace the file");
  }
  return true;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  const auto directory = InsideRoot(folder, "List", /*allowEmpty=*/true);
  if (!directory) return {};
  std::vector<std::string> names;
  std::error_code error;
  // A folder that is missing or cannot be opened sets error and gives an empty list, without a log
  // line.
  for (fs::directory_iterator it(*directory, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path name = it->path().filename();
    if (name.string().find(".tmp-") != std::string::npos) continue;
    // Only the last extension goes: "0001.json" in "MapData" gives "MapData/0001", a path LoadText
    // accepts.
    const fs::path resource = fs::path(std::string(folder)) / name.stem();
    names.push_back(resource.generic_string());
  }
  std::sort(names.begin(), names.end());
  // "0001.json" and "0001.txt" give the same resource path. unique drops only neighbours, hence
  // the sort before it.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace engine
