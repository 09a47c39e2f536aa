// The grid store's memory: small regions from the heap, large ones in huge pages kept for reuse.
#include "platform/ui/arena.h"

#include "platform/sys/largememory.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace ui {

namespace {

// Never destroyed: stores held by objects of static lifetime are given back after the end of
// main, when a pool of static lifetime could already be gone.
plat::sys::LargeMemory& kept()
{
    static plat::sys::LargeMemory* const memory = new plat::sys::LargeMemory(size_t(64) << 20);
    return *memory;
}

}  // namespace

Arena::~Arena()
{
    for (const Region& r : regions_) {
        if (r.large) kept().giveBack({r.base, r.size});
        else std::free(r.base);
    }
}

void Arena::grow(size_t bytes)
{
    Region r;
    r.size = std::max(next_, bytes);
    next_ = std::min(next_ * 2, kLargest);
    if (r.size >= plat::sys::LargeMemory::kHugePage) {
        const plat::sys::LargeMemory::Region large = kept().take(r.size);
        r = {large.base, large.size, true};
    } else {
        r.base = static_cast<char*>(std::malloc(r.size));
        if (!r.base) throw std::bad_alloc();
    }
    regions_.push_back(r);
    used_ = 0;
}

}  // namespace ui
