#include "framework/base/FieldCopy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every length on both sides of each way of copying, into a buffer whose bytes around the
// destination must stay as they were.
TEST(FieldCopyTest, CopiesExactlyTheBytesAskedFor) {
    constexpr size_t kGuard = 16;
    for (size_t nCount = 0; nCount <= 80; ++nCount) {
        SCOPED_TRACE(nCount);
        std::string source(nCount, '\0');
        for (size_t i = 0; i < nCount; ++i) {
            source[i] = static_cast<char>(i % 3 == 0 ? 0 : 0x81 + i);  // zero bytes inside too
        }
        std::string buffer(kGuard + nCount + kGuard, '\xEE');

        FieldCopy::Copy(buffer.data() + kGuard, source.data(), nCount);

        EXPECT_EQ(buffer.substr(kGuard, nCount), source);
        EXPECT_EQ(buffer.substr(0, kGuard), std::string(kGuard, '\xEE'));
        EXPECT_EQ(buffer.substr(kGuard + nCount), std::string(kGuard, '\xEE'));
    }
}

}  // namespace
