// SPDX-License-Identifier: GPL-3.0-or-later
// Room for large tables of numbers that many threads fill at once.
#pragma once

#include <cstddef>

namespace tavik {

/// Room for `size` doubles, left unset: tables filled whole by rows on many threads, which
/// zeroing them first would touch on one. From kLargeBufferPage on, the room is mapped from the
/// system on its own (where the system allows it, Linux), aligned to that size and asking for
/// pages of it: filling it then costs a page fault per 2 MiB, not per 4 KiB, and releasing it gives
/// it back at once from whichever thread releases it, instead of at a later free on the heap.
/// Smaller room comes from the heap. Throws std::bad_alloc where there is no room.
class LargeBuffer {
  public:
    static constexpr std::size_t kLargeBufferPage = std::size_t{2} << 20;

    LargeBuffer() = default;
    explicit LargeBuffer(std::size_t size);
    ~LargeBuffer() { release(); }
    LargeBuffer(LargeBuffer&& other) noexcept;
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    double* data() { return values_; }
    const double* data() const { return values_; }
    /// Whether the room is mapped on its own rather than from the heap.
    bool mapped() const { return mapped_ != 0; }
    /// The pages of kLargeBufferPage of mapped room (0 for room from the heap), and a write of
    /// nought to the first value of one of them: the system maps a page at its first write, on the
    /// writing thread, so the threads that touch the pages first share that work out. The room is
    /// unset all the same; its fillers write over the nought.
    std::size_t pages() const { return mapped_ / kLargeBufferPage; }
    void touch(std::size_t page) { values_[page * (kLargeBufferPage / sizeof(double))] = 0; }

  private:
    void release() noexcept;
    double* values_ = nullptr;
    std::size_t mapped_ = 0;  // the bytes mapped, 0 where the room is from the heap
};

}  // namespace tavik
