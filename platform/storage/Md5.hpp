#pragma once

#include <string>
#include <string_view>

namespace platform {

/// MD5 digests, as the saved-data checks write them.
class Md5 {
  public:
    /// The MD5 digest of the bytes as 32 lower-case hex digits, two per byte in byte order.
    static std::string HexDigest(std::string_view bytes);
};

}  // namespace platform
