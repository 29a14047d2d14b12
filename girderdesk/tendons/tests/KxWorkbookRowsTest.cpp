#include "KxWorkbookRows.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
const std::string kHeader = "BOXGIRDER-XLS 1\n";

TEST(WorkbookRows, WrittenRowsReadBack)
{
    std::string bytes;
    AppendWorkbookHeader(bytes);
    AppendWorkbookRow(bytes, KxWorkbookRow{1, {{0, "名称"}, {2, "a\nR 9\nb"}}});
    AppendWorkbookRow(bytes, KxWorkbookRow{65536, {{255, "1"}}});
    AppendWorkbookEnd(bytes, KxWorkbookStatus::Read);
    std::vector<KxWorkbookRow> rows;
    KxWorkbookStatus status = KxWorkbookStatus::ReadFailed;
    std::string fault;
    ASSERT_TRUE(ParseWorkbookRows(bytes, rows, status, fault)) << fault;
    EXPECT_EQ(status, KxWorkbookStatus::Read);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].row, 1);
    ASSERT_EQ(rows[0].cells.size(), 2u);
    EXPECT_EQ(rows[0].cells[1].column, 2);
    EXPECT_EQ(rows[0].cells[1].text, "a\nR 9\nb") << "a cell's text is taken by its length";
    EXPECT_EQ(rows[1].row, 65536);
    EXPECT_EQ(rows[1].cells[0].column, 255);
}

TEST(WorkbookRows, AFailureDropsTheRowsBeforeIt)
{
    std::vector<KxWorkbookRow> rows;
    KxWorkbookStatus status = KxWorkbookStatus::Read;
    std::string fault;
    ASSERT_TRUE(ParseWorkbookRows(kHeader + "R 1\nC 0 1\nxE 4\n", rows, status, fault)) << fault;
    EXPECT_EQ(status, KxWorkbookStatus::ReadFailed);
    EXPECT_TRUE(rows.empty());
}

struct MalformedCase
{
    const char* name;
    std::string bytes;
};

class MalformedWorkbookRowsTest : public testing::TestWithParam<MalformedCase>
{
};

// Whatever a crashed or confused reader leaves in the pipe is refused, with
// no rows kept.
TEST_P(MalformedWorkbookRowsTest, IsRefused)
{
    std::vector<KxWorkbookRow> rows;
    KxWorkbookStatus status = KxWorkbookStatus::Read;
    std::string fault;
    EXPECT_FALSE(ParseWorkbookRows(GetParam().bytes, rows, status, fault));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(fault.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, MalformedWorkbookRowsTest,
    testing::Values(MalformedCase{"Nothing", ""}, MalformedCase{"NoHeader", "R 1\nC 0 1\nxE 0\n"},
                    MalformedCase{"CutBeforeTheEnd", kHeader + "R 1\nC 0 1\nx"},
                    MalformedCase{"CutInsideACell", kHeader + "R 1\nC 0 5\nab"},
                    MalformedCase{"BytesAfterTheEnd", kHeader + "E 0\nR 1\n"},
                    MalformedCase{"RowZero", kHeader + "R 0\nC 0 1\nxE 0\n"},
                    MalformedCase{"RowPastTheSheet", kHeader + "R 65537\nC 0 1\nxE 0\n"},
                    MalformedCase{"RowsOutOfOrder", kHeader + "R 3\nC 0 1\nxR 2\nC 0 1\nxE 0\n"},
                    MalformedCase{"RowTwice", kHeader + "R 2\nC 0 1\nxR 2\nC 0 1\nxE 0\n"},
                    MalformedCase{"EmptyRow", kHeader + "R 2\nE 0\n"},
                    MalformedCase{"ColumnPastIV", kHeader + "R 1\nC 256 1\nxE 0\n"},
                    MalformedCase{"ColumnsOutOfOrder", kHeader + "R 1\nC 2 1\nxC 1 1\nxE 0\n"},
                    MalformedCase{"EmptyCell", kHeader + "R 1\nC 0 0\nE 0\n"},
                    MalformedCase{"CellBeforeAnyRow", kHeader + "C 0 1\nxE 0\n"},
                    MalformedCase{"NegativeNumber", kHeader + "R -1\nC 0 1\nxE 0\n"},
                    MalformedCase{"LeadingZero", kHeader + "R 01\nC 0 1\nxE 0\n"},
                    MalformedCase{"HugeLength", kHeader + "R 1\nC 0 99999999999\nxE 0\n"},
                    MalformedCase{"NotUtf8", kHeader + "R 1\nC 0 2\n\xff\xfe" "E 0\n"},
                    MalformedCase{"UnknownStatus", kHeader + "E 9\n"},
                    MalformedCase{"UnknownLine", kHeader + "X 1\nE 0\n"}),
    RowName());
} // namespace
