// A builder check's verdict on one table case: accepted where the case expects no message,
// else refused with a message that holds the expected part.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace lnf::test {

inline void ExpectVerdict(const char* what, bool accepted, const std::string& error,
                          const std::string& expected) {
    if (expected.empty()) {
        EXPECT_TRUE(accepted) << what << ": " << error;
    } else {
        EXPECT_FALSE(accepted) << what;
        EXPECT_NE(std::string::npos, error.find(expected)) << what << ": " << error;
    }
}

}  // namespace lnf::test
