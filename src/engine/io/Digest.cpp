/*
 * Computes message digests through OpenSSL. The plain digests share one helper and differ only in
 * the algorithm they hand it, while the keyed one makes its own call. If OpenSSL reports failure,
 * a std::runtime_error is thrown.
 */
#include "engine/io/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

#include "engine/core/Strings.h"

namespace yard::digest {
namespace {

std::string Compute(const EVP_MD* algorithm, std::string_view data) {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(data.data(), data.size(), bytes, &size, algorithm, nullptr)) {
        throw std::runtime_error(std::string("The system cannot compute ") + EVP_MD_name(algorithm));
    }
    // Only the first `size` bytes were filled: 16 for MD5, 20 for SHA-1, 32 for SHA-256.
    return {bytes, bytes + size};
}

} // namespace

std::string Md5(std::string_view data) {
    return Compute(EVP_md5(), data);
}

std::string Sha1(std::string_view data) {
    return Compute(EVP_sha1(), data);
}

std::string Sha256(std::string_view data) {
    return Compute(EVP_sha256(), data);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // An empty view may hold a null pointer, which OpenSSL does not treat as an empty key.
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), bytes, &size)) {
        throw std::runtime_error("The system cannot compute HMAC-SHA-256");
    }
    return {bytes, bytes + size};
}

std::string Hash128Text(std::string_view data) {
    // Half of the 32-byte digest: 16 bytes make 32 digits.
    return strings::ToHex(Sha256(data).substr(0, 16));
}

} // namespace yard::digest
