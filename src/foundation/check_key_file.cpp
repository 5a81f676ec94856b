#include "foundation/check_key_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace game {
namespace {

namespace fs = std::filesystem;

std::string RandomText(std::size_t length) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text.push_back(kAlphabet[pick(device)]);
  return text;
}

bool IsKeyText(const std::string& text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

struct FileRead {
  bool exists = false;
  std::string text;   // the first line
  std::string error;  // set when it exists but cannot be read
};

FileRead ReadFirstLine(const fs::path& file) {
  FileRead read;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    read.exists = errno != ENOENT;
    if (read.exists) read.error = std::strerror(errno);
    return read;
  }
  read.exists = true;
  char buffer[256];
  std::string bytes;
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      read.error = std::strerror(errno);
      break;
    }
    if (got == 0 || bytes.size() > 4096) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  read.text = bytes.substr(0, bytes.find('\n'));
  return read;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Puts `text` into `file` only when there is no file yet: two copies of the game making their
// first key at once end up with one key, the first one written. False, with `error`, when the
// key could not be kept; `lost` tells that another copy's key is there now.
bool WriteNewKey(const fs::path& file, const std::string& text, std::string& error, bool& lost) {
  const fs::path temp = file.string() + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const bool written = WriteAll(fd, text + "\n") && ::fsync(fd) == 0;
  const int writeErrno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temp.c_str());
    error = std::strerror(writeErrno);
    return false;
  }
  bool kept = ::link(temp.c_str(), file.c_str()) == 0;
  if (!kept && errno == EEXIST) {
    lost = true;
  } else if (!kept && (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP)) {
    // A file system without hard links: a plain rename, which a racing copy could overwrite.
    kept = ::rename(temp.c_str(), file.c_str()) == 0;
  }
  if (!kept && !lost) error = std::strerror(errno);
  ::unlink(temp.c_str());
  if (kept) SyncFolder(file.parent_path());
  return kept;
}

fs::path FreeAsideName(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path aside = file;
    aside += ".unreadable-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
  }
}

}  // namespace

std::string CheckKeyFile::RandomKey(std::size_t length) {
  return RandomText(length);
}

CheckKeyFile::Result CheckKeyFile::Load(const fs::path& file, std::size_t length) {
  Result result;
  FileRead read = ReadFirstLine(file);
  if (read.exists && !read.error.empty()) {
    result.problem = read.error;
    return result;
  }
  if (read.exists && IsKeyText(read.text, length)) {
    result.outcome = Outcome::Read;
    result.key = read.text;
    return result;
  }
  result.outcome = read.exists ? Outcome::Replaced : Outcome::Made;
  if (read.exists) {
    result.aside = FreeAsideName(file);
    std::error_code ec;
    fs::rename(file, result.aside, ec);
    if (ec) {
      result.outcome = Outcome::Unreadable;
      result.problem = "it holds no key and cannot be moved aside (" + ec.message() + ")";
      return result;
    }
  }
  result.key = RandomText(length);
  bool lost = false;
  std::string error;
  if (WriteNewKey(file, result.key, error, lost)) return result;
  if (lost) {
    // Another copy of the game made the key a moment ago: that key is the one.
    read = ReadFirstLine(file);
    if (read.error.empty() && IsKeyText(read.text, length)) {
      result.outcome = Outcome::Read;
      result.key = read.text;
      return result;
    }
    result.outcome = Outcome::Unreadable;
    result.key.clear();
    result.problem = "another copy of the game made it and it cannot be read";
    return result;
  }
  result.lastsThisRunOnly = true;
  result.problem = error;
  return result;
}

}  // namespace game
