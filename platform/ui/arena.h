// Memory for a grid store's blocks and texts, given back only with the store.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ui {

// A store of a long log takes tens of MB at its first reads: past the first few kB the memory
// comes in large regions, taken in huge pages and, when the store is gone, kept (up to 64 MB)
// for the next store.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    // n value-initialised objects of type T; the caller destroys them, the arena frees them.
    template <class T>
    T* make(size_t n)
    {
        size_t at = (used_ + alignof(T) - 1) / alignof(T) * alignof(T);
        if (regions_.empty() || at + n * sizeof(T) > regions_.back().size) {
            grow(n * sizeof(T));
            at = 0;
        }
        used_ = at + n * sizeof(T);
        T* objects = reinterpret_cast<T*>(regions_.back().base + at);
        std::uninitialized_value_construct_n(objects, n);
        return objects;
    }

private:
    static constexpr size_t kLargest = size_t(8) << 20;
    struct Region {
        char* base = nullptr;
        size_t size = 0;
        bool large = false;
    };

    void grow(size_t bytes);

    std::vector<Region> regions_;
    size_t used_ = 0;       // bytes of the last region taken
    size_t next_ = 4096;    // the size of the next region, doubling up to kLargest
};

}  // namespace ui
