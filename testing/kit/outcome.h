#pragma once

#include <gtest/gtest.h>

namespace testkit {

/// RUN_ALL_TESTS(), which ends with SUITE_SKIPPED_EXIT where every case that ran skipped itself and none failed:
/// CTest counts only that as skipped. A sanitizer's report, also one at the process's end, replaces the code with
/// its own, so that it fails the case, skipped or not.
inline int runAllTests()
{
    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    return result == 0 && unit.skipped_test_count() > 0 && unit.successful_test_count() == 0 ? SUITE_SKIPPED_EXIT
                                                                                             : result;
}

} // namespace testkit
