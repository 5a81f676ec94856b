#pragma once
// MD5 digests for check values of stored settings (not for security: MD5 is long broken).

#include <string>
#include <string_view>

namespace engine {

// The MD5 of the bytes as 32 lowercase hex digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
