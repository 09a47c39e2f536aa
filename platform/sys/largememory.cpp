// Large regions in huge pages, kept for reuse up to a limit.
#include "platform/sys/largememory.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace plat::sys {

LargeMemory::Region LargeMemory::take(std::size_t bytes) {
    // The request is rounded up to whole huge pages, so one byte takes a full page.
    const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The first kept region is reused if it is at least the rounded size and at most twice it.
        // The region keeps its own size, so giveBack later returns all of it.
        for (std::size_t i = 0; i < kept_.size(); ++i)
            if (kept_[i].size >= size && kept_[i].size <= 2 * size) {
                const Region r = kept_[i];
                kept_.erase(kept_.begin() + std::ptrdiff_t(i));
                keptBytes_ -= r.size;
                return r;
            }
    }
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    madvise(p, size, MADV_HUGEPAGE);  // only advice: small pages where it is not taken
    return {static_cast<char*>(p), size};
}

void LargeMemory::giveBack(Region region) {
    if (!region.base) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Regions are kept only while the total stays within limit_. Any other region is unmapped
        // after the lock is released.
        if (keptBytes_ + region.size <= limit_) {
            kept_.push_back(region);
            keptBytes_ += region.size;
            return;
        }
    }
    munmap(region.base, region.size);
}

void preferHugePages(void* begin, std::size_t bytes) {
    constexpr std::uintptr_t kPage = 4096;
    // The start is rounded up and the end rounded down to 4096-byte boundaries. The advice then
    // covers only whole pages inside the range, and madvise gets an aligned start.
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + kPage - 1) / kPage * kPage;
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) / kPage * kPage;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace plat::sys
