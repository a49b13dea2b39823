// SHA-256 (FIPS 180-4) for the reproducibility stamp of the check report.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavik {

/// Incremental SHA-256: feed bytes with Update in any pieces, then Finish once.
class Sha256 {
  public:
    Sha256();
    void Update(const void* data, std::size_t size);
    void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
    /// The digest of everything fed so far; the object is spent afterwards.
    std::array<std::uint8_t, 32> Finish();

  private:
    void Block(const std::uint8_t* block);
    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;  // bytes fed
};

/// The digest as 64 lower-case hexadecimal digits.
std::string HexDigest(const std::array<std::uint8_t, 32>& digest);
/// SHA-256 of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace tavik
