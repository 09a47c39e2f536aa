// Large regions: whole huge pages, a region given back taken again by the next holder that fits
// it, nothing kept past the limit.
#include "platform/sys/largememory.h"

#include <gtest/gtest.h>

using plat::sys::LargeMemory;

TEST(LargeMemory, givenBackRegion_isTakenAgainWhenItFits_andNothingIsKeptPastTheLimit) {
    LargeMemory memory(LargeMemory::kHugePage * 3);
    LargeMemory::Region a = memory.take(100);
    ASSERT_NE(a.base, nullptr);
    EXPECT_EQ(a.size, LargeMemory::kHugePage);
    a.base[a.size - 1] = 'x';  // writable to its end
    memory.giveBack(a);
    const LargeMemory::Region bigger = memory.take(LargeMemory::kHugePage * 2);
    EXPECT_NE(bigger.base, a.base) << "a kept region smaller than asked is not given";
    EXPECT_EQ(bigger.size, LargeMemory::kHugePage * 2);
    const LargeMemory::Region again = memory.take(LargeMemory::kHugePage);
    EXPECT_EQ(again.base, a.base);
    memory.giveBack(bigger);
    memory.giveBack(again);  // 2 + 1 huge pages: within the limit of 3
    const LargeMemory::Region third = memory.take(LargeMemory::kHugePage * 3);
    memory.giveBack(third);  // past the limit: returned to the system
    EXPECT_EQ(memory.take(LargeMemory::kHugePage * 2).base, bigger.base);
    EXPECT_EQ(memory.take(LargeMemory::kHugePage).base, again.base);
    const LargeMemory::Region fresh = memory.take(LargeMemory::kHugePage * 3);
    EXPECT_EQ(fresh.size, LargeMemory::kHugePage * 3);
    memory.giveBack(fresh);
}
