// Fixed-size texts that fill their whole array are read and set without leaving it.
#include <gtest/gtest.h>

#include <cstring>

#include "data/Text.h"

namespace lnf {
namespace {

TEST(Text, ReadsStopAtTheArrayEnd) {
    struct {
        char t[4];
        char after[4];
    } rec;
    std::memcpy(rec.t, "abcd", 4);  // no terminator inside the array
    std::memcpy(rec.after, "XYZ", 4);
    EXPECT_EQ("abcd", TextOf(rec.t));
    EXPECT_EQ(4u, TextLen(rec.t));
    EXPECT_TRUE(TextIs(rec.t, "abcd"));
    EXPECT_FALSE(TextIs(rec.t, "abcdX"));
}

TEST(Text, SetCutsToTheArrayAndClearsTheRest) {
    char t[5];
    std::memset(t, '#', sizeof t);
    SetText(t, "toolong");
    EXPECT_EQ(0, std::memcmp(t, "tool\0", 5));
    SetText(t, "ab");
    EXPECT_EQ(0, std::memcmp(t, "ab\0\0\0", 5));
    SetText(t, nullptr);
    EXPECT_EQ("", TextOf(t));
}

}  // namespace
}  // namespace lnf
