// Damaged answers of the workbook reader: cut short, bytes flipped, numbers
// and lengths made huge. The reading side refuses or reads each without a
// crash, and what it reads keeps the limits it promises (label "fuzz").
#include "KxWorkbookRows.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
std::string SampleAnswer()
{
    std::string bytes;
    AppendWorkbookHeader(bytes);
    AppendWorkbookRow(bytes, KxWorkbookRow{1, {{0, "编号"}, {1, "梁段"}, {4, "角度"}}});
    for (int row = 6; row < 16; ++row)
        AppendWorkbookRow(bytes, KxWorkbookRow{row, {{0, std::to_string(row)}, {1, "3"}, {4, "0.25"}, {11, "x"}}});
    AppendWorkbookEnd(bytes, KxWorkbookStatus::Read);
    return bytes;
}

void Parse(const std::string& bytes)
{
    std::vector<KxWorkbookRow> rows;
    KxWorkbookStatus status = KxWorkbookStatus::ReadFailed;
    std::string fault;
    if (!ParseWorkbookRows(bytes, rows, status, fault))
        return;
    int last = 0;
    for (const KxWorkbookRow& row : rows)
    {
        EXPECT_GT(row.row, last);
        EXPECT_LE(row.row, kWorkbookMaxRows);
        last = row.row;
        for (const KxWorkbookCell& cell : row.cells)
        {
            EXPECT_GE(cell.column, 0);
            EXPECT_LT(cell.column, kWorkbookMaxColumns);
            EXPECT_LE(cell.text.size(), kWorkbookMaxCellBytes);
        }
    }
}
} // namespace

TEST(WorkbookAnswerFuzz, EveryCut)
{
    const std::string sample = SampleAnswer();
    for (std::size_t n = 0; n < sample.size(); ++n)
        Parse(sample.substr(0, n));
}

TEST(WorkbookAnswerFuzz, FlippedBytes)
{
    const std::string sample = SampleAnswer();
    for (std::size_t i = 0; i < sample.size(); ++i)
        for (unsigned char bit : {0x01, 0x08, 0x80})
        {
            std::string damaged = sample;
            damaged[i] = static_cast<char>(damaged[i] ^ bit);
            Parse(damaged);
        }
}

TEST(WorkbookAnswerFuzz, HugeNumbers)
{
    const std::string sample = SampleAnswer();
    std::mt19937 random(20261217);
    const char* numbers[] = {"4294967296", "99999999999999999999", "65537", "256", "0", "-1", "131069", ""};
    for (int round = 0; round < 2000; ++round)
    {
        std::string damaged = sample;
        std::size_t at = random() % damaged.size();
        while (at < damaged.size() && !std::isdigit(static_cast<unsigned char>(damaged[at])))
            ++at;
        std::size_t end = at;
        while (end < damaged.size() && std::isdigit(static_cast<unsigned char>(damaged[end])))
            ++end;
        damaged.replace(at, end - at, numbers[random() % std::size(numbers)]);
        Parse(damaged);
    }
}
