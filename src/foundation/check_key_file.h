#pragma once
// The installation's own check key: letters and digits from a secure random source, kept in one
// file of the data folder (owner-only), made once and then only ever read. A damaged key file is
// kept beside the new one; a key file that is there but cannot be read is never replaced, since
// every stored value is checked under it.

#include <filesystem>
#include <string>

namespace game {

class CheckKeyFile {
 public:
  enum class Outcome {
    Read,        // the file held a key
    Made,        // there was no file; a new key is in it now
    Replaced,    // the file held no key (it is moved aside); a new key is in its place
    Unreadable,  // the file is there but cannot be read, or no key could be kept
  };
  struct Result {
    Outcome outcome = Outcome::Unreadable;
    std::string key;                // set unless Unreadable
    std::string problem;            // what went wrong (Unreadable, or why a new key lasts this run only)
    std::filesystem::path aside;    // where a damaged file went (Replaced)
    bool lastsThisRunOnly = false;  // a new key that could not be written
  };

  // Reads the key of `length` letters and digits from `file`, making it when there is none.
  static Result Load(const std::filesystem::path& file, std::size_t length);
  // A new key, for a run without a data folder.
  static std::string RandomKey(std::size_t length);
};

}  // namespace game
