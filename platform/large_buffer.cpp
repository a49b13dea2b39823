// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/large_buffer.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tavik {

namespace {

#if defined(__linux__)
// `bytes` (a multiple of the page) mapped at a multiple of the page: a page more is mapped and
// the parts before and after the aligned room given back. Null where the system has no room.
void* MapAligned(std::size_t bytes) {
    constexpr std::size_t kPage = LargeBuffer::kLargeBufferPage;
    void* mapping =
        ::mmap(nullptr, bytes + kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return nullptr;
    const std::size_t before = (kPage - reinterpret_cast<std::uintptr_t>(mapping) % kPage) % kPage;
    char* const aligned = static_cast<char*>(mapping) + before;
    if (before > 0) ::munmap(mapping, before);
    if (kPage > before) ::munmap(aligned + bytes, kPage - before);
    // Only a wish: without huge pages the room is mapped all the same.
    ::madvise(aligned, bytes, MADV_HUGEPAGE);
    return aligned;
}
#endif

}  // namespace

LargeBuffer::LargeBuffer(std::size_t size) {
    if (size == 0) return;
    if (size > SIZE_MAX / sizeof(double) - kLargeBufferPage) throw std::bad_alloc();
    const std::size_t bytes = size * sizeof(double);
#if defined(__linux__)
    if (bytes >= kLargeBufferPage) {
        const std::size_t rounded =
            (bytes + kLargeBufferPage - 1) / kLargeBufferPage * kLargeBufferPage;
        void* room = MapAligned(rounded);
        if (room == nullptr) throw std::bad_alloc();
        values_ = static_cast<double*>(room);
        mapped_ = rounded;
        return;
    }
#endif
    values_ = new double[size];
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : values_(other.values_), mapped_(other.mapped_) {
    other.values_ = nullptr;
    other.mapped_ = 0;
}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
    if (this != &other) {
        release();
        values_ = other.values_;
        mapped_ = other.mapped_;
        other.values_ = nullptr;
        other.mapped_ = 0;
    }
    return *this;
}

void LargeBuffer::release() noexcept {
#if defined(__linux__)
    if (mapped_ != 0) {
        ::munmap(values_, mapped_);
        values_ = nullptr;
        mapped_ = 0;
        return;
    }
#endif
    delete[] values_;
    values_ = nullptr;
}

}  // namespace tavik
