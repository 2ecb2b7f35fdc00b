/*
 * Hashes a byte string with one call to OpenSSL's EVP interface and spells the digest out as
 * lower-case hex text.
 */
#include "platform/storage/Md5.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

std::string Md5::HexDigest(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available from OpenSSL");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0x3A gives "3a".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace platform
