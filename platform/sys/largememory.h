// Memory of many MB for one holder, asked for in huge pages where the system allows them: taking
// that much fresh from the system, a page fault for every 4 kB page, costs more on these machines
// than what the memory is then used for. A region given back is kept, up to a limit, for the next
// one asked for (a log loaded again, a list filled again) instead of being returned and taken afresh.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace plat::sys {

class LargeMemory {
public:
    static constexpr std::size_t kHugePage = std::size_t(2) << 20;
    struct Region {
        char* base = nullptr;
        std::size_t size = 0;
    };

    // Regions given back are kept while they come to at most keptLimit bytes.
    explicit LargeMemory(std::size_t keptLimit) : limit_(keptLimit) {}
    LargeMemory(const LargeMemory&) = delete;
    LargeMemory& operator=(const LargeMemory&) = delete;

    // At least bytes, a whole number of huge pages: a kept region no more than twice that size
    // when there is one, else fresh memory (std::bad_alloc when the system has none to give).
    Region take(std::size_t bytes);
    // The region is kept when it fits within the limit, else returned to the system.
    void giveBack(Region region);

private:
    std::mutex mutex_;
    std::vector<Region> kept_;
    std::size_t keptBytes_ = 0;
    const std::size_t limit_;
};

// Asks for the whole pages within [begin, begin + bytes) of memory taken elsewhere (a large
// container's room) to be given in huge pages when first touched; only advice.
void preferHugePages(void* begin, std::size_t bytes);

}  // namespace plat::sys
