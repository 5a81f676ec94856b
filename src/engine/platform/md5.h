#pragma once
// MD5 digests for check values of stored settings (not for security: MD5 is long broken).

#include <string>
#include <string_view>

namespace engine {

// The MD5 of the bytes as 32 lowercase hex digits; empty (logged) when the crypto library
// refuses MD5, so a check against it fails instead of matching.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
