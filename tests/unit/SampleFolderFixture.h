// A test that works in the built sample game's folder: the headless library, the minimal
// database, then the working folder moved into <build>/sample for the test and back after it.
// Skipped when the sample game is not built.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "data/Globals.h"
#include "engine/Maps.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/MapFixture.h"

namespace lnf::test {

class SampleFolder : public ::testing::Test {
protected:
    // Derived fixtures call this first and stop when the test is skipped or has failed.
    void SetUp() override {
        StartHeadlessLibrary();
        FillMinimalDatabase();
        const std::string folder = std::string(LNF_BINARY_DIR) + "/sample";
        if (::access((folder + "/LNFData/LNC.dat").c_str(), F_OK) != 0)
            GTEST_SKIP() << "no sample game in " << folder;
        if (!::getcwd(previous_, sizeof previous_)) previous_[0] = '\0';
        ASSERT_EQ(0, ::chdir(folder.c_str()));
        moved_ = true;
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }
    void TearDown() override {
        if (moved_ && previous_[0]) {
            EXPECT_EQ(0, ::chdir(previous_));
        }
    }
    // Loads map record `id` by its size.
    static bool Load(int id) {
        LandID = id;
        return MapValues[id].Size == 0 ? LoadMap(MapValues[id].Name) : LoadNMap(MapValues[id].Name);
    }

private:
    char previous_[4096] = {};
    bool moved_ = false;
};

}  // namespace lnf::test
