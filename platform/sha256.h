// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 (FIPS 180-4) for the reproducibility stamp of the check report, computed by OpenSSL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;  // OpenSSL's EVP_MD_CTX, so that users of the hash need no OpenSSL header

namespace tavik {

/// Incremental SHA-256: feed bytes with Update in any pieces, then Finish once. Throws
/// std::bad_alloc when OpenSSL has no memory for it, std::runtime_error when OpenSSL cannot hash.
class Sha256 {
  public:
    Sha256();
    void Update(const void* data, std::size_t size);
    void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
    /// The digest of everything fed so far; the object is spent afterwards.
    std::array<std::uint8_t, 32> Finish();

  private:
    struct FreeContext {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, FreeContext> context_;
};

/// The digest as 64 lower-case hexadecimal digits.
std::string HexDigest(const std::array<std::uint8_t, 32>& digest);
/// SHA-256 of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace tavik
