// The flag-square lines of a sample map source: chests, hidden items, key spots and return
// squares as they are read, and the lines refused with their messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Codes.h"
#include "tools/SampleFlagSquares.h"
#include "tools/SampleSources.h"

namespace lnf::sample {
namespace {

// Splits one line per table row with Words, hands it to ReadFlagSquare and compares either the
// single FlagSquareSource appended or the message left behind. Every row gets its own output
// vector and error string, so nothing carries over between rows. The closing call shows the third
// outcome: false with an empty error means the directive belongs to some other reader, while false
// with a message means the line was refused.
TEST(SampleFlagSquares, EachDirectiveReadsItsSquare) {
    const struct {
        const char* line;
        int type, amount;
        // True for a square given as "@X", where column and row are expected to stay 0; false for
        // one given as "col,row".
        bool marker;
        int column, row;
        const char* error;  // "" when accepted
    } cases[] = {
        {"chest @a 204", FlagTypeItemChest, 204, true, 0, 0, ""},
        {"hidden 12,40 7", FlagTypeHiddenItem, 7, false, 12, 40, ""},
        {"keyspot @G 205", FlagTypeKeySpot, 205, true, 0, 0, ""},
        {"returnsquare 245,235 1", FlagTypeReturnSquare, 1, false, 245, 235, ""},
        {"chest @a", 0, 0, false, 0, 0, "expected \"chest @X|col,row N\""},
        {"chest @a 0", 0, 0, false, 0, 0, "expected \"chest @X|col,row N\""},
        {"keyspot a 3", 0, 0, false, 0, 0, "expected \"keyspot @X|col,row N\""},
        {"returnsquare @r 2 3", 0, 0, false, 0, 0, "expected \"returnsquare @X|col,row N\""},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> words = Words(c.line);
        std::vector<FlagSquareSource> out;
        std::string error;
        const bool read = ReadFlagSquare(words[0], words, "m.map:3", out, error);
        if (c.error[0] == '\0') {
            ASSERT_TRUE(read) << c.line << ": " << error;
            ASSERT_EQ(1u, out.size());
            EXPECT_EQ(c.type, out[0].type) << c.line;
            EXPECT_EQ(c.amount, out[0].amount) << c.line;
            EXPECT_EQ(c.marker, out[0].at.marker) << c.line;
            EXPECT_EQ(c.column, out[0].at.column) << c.line;
            EXPECT_EQ(c.row, out[0].at.row) << c.line;
        } else {
            EXPECT_FALSE(read) << c.line;
            // The row holds just the middle of the message. The place passed to the call goes in
            // front and the shared ending after it, so a bad chest line reads: m.map:3: expected
            // "chest @X|col,row N" with N 1 or more.
            EXPECT_EQ(std::string("m.map:3: ") + c.error + " with N 1 or more", error) << c.line;
            EXPECT_TRUE(out.empty()) << c.line;
        }
    }
    std::vector<FlagSquareSource> out;
    // Filled beforehand so that the empty check proves the call clears the string, not merely that
    // it leaves it alone.
    std::string error = "left over";
    EXPECT_FALSE(ReadFlagSquare("person", {"person", "@1"}, "m.map:4", out, error));
    EXPECT_TRUE(error.empty()) << "another directive is not refused here";
}

}  // namespace
}  // namespace lnf::sample
