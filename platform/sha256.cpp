// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 through OpenSSL's digest interface (EVP).
#include "platform/sha256.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <new>
#include <stdexcept>

namespace tavik {

namespace {

void Check(int status) {
    if (status != 1) throw std::runtime_error("OpenSSL cannot compute SHA-256");
}

// SHA-256 of the default provider in a library context of its own, kept for the whole run: the
// machine's OpenSSL configuration, which the global context reads, could otherwise switch the
// default provider off and with it the stamp.
const EVP_MD* Method() {
    static const EVP_MD* const method = [] {
        OSSL_LIB_CTX* const library = OSSL_LIB_CTX_new();
        return library ? EVP_MD_fetch(library, "SHA2-256", "provider=default") : nullptr;
    }();
    return method;
}

}  // namespace

void Sha256::FreeContext::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    if (!context_) throw std::bad_alloc();
    const EVP_MD* method = Method();
    if (!method) throw std::runtime_error("OpenSSL has no SHA-256");
    Check(EVP_DigestInit_ex(context_.get(), method, nullptr));
}

void Sha256::Update(const void* data, std::size_t size) {
    Check(EVP_DigestUpdate(context_.get(), data, size));
}

std::array<std::uint8_t, 32> Sha256::Finish() {
    std::array<std::uint8_t, 32> digest{};
    static_assert(sizeof digest <= EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    Check(EVP_DigestFinal_ex(context_.get(), digest.data(), &length));
    if (length != digest.size()) throw std::runtime_error("OpenSSL gave no SHA-256 digest");
    return digest;
}

std::string HexDigest(const std::array<std::uint8_t, 32>& digest) {
    static const char* const hex = "0123456789abcdef";
    std::string text;
    text.reserve(64);
    for (std::uint8_t byte : digest) {
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
}

std::string Sha256Hex(std::string_view bytes) {
    Sha256 hash;
    hash.Update(bytes);
    return HexDigest(hash.Finish());
}

}  // namespace tavik
