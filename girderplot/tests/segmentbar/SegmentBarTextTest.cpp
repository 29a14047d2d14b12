// The refusals of the rebar sheets: a view scale or a value that is not
// finite and positive (zero, negative, infinite, not a number) refuses with one command-line line
// naming the sheet; positive values pass silently.
#include "SegmentBarText.h"

#include "PlotTestUtil.h"

#include <cmath>
#include <limits>

namespace plottest {
namespace {

using namespace segmentbar;

class SegmentBarRefusal : public PlotTest
{
protected:
    SegmentBarRefusal() { m_checkAtEnd = true; }
};

TEST_F(SegmentBarRefusal, PositiveScalesPassSilently)
{
    EXPECT_TRUE(ScalesPositive({50.0, 100.0, 25.0}, L"梁段钢筋"));
    EXPECT_TRUE(Positive(0.1, L"合拢段钢筋", L"横向钢筋间距"));
    EXPECT_EQ(printed().Find(L"必须大于0"), -1);
}

TEST_F(SegmentBarRefusal, ScaleNotPositiveRefusesOnce)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ScalesPositive({50.0, 0.0, nan}, L"梁段钢筋"));
    EXPECT_FALSE(ScalesPositive({std::numeric_limits<double>::infinity()}, L"合拢段钢筋"));
    const CString text = printed();
    const CString line = L"梁段钢筋：绘图比例必须大于0，未绘制！";
    const int at = text.Find(line);
    ASSERT_NE(at, -1) << text.ToUtf8();
    EXPECT_EQ(text.Find(L"梁段钢筋：绘图比例", at + line.GetLength()), -1) << text.ToUtf8();
    EXPECT_NE(text.Find(L"合拢段钢筋：绘图比例必须大于0，未绘制！"), -1) << text.ToUtf8();
}

TEST_F(SegmentBarRefusal, ValueNotPositiveNamesTheSheetAndValue)
{
    EXPECT_FALSE(Positive(-1.0, L"合拢段钢筋", L"架立钢筋纵向间距"));
    EXPECT_FALSE(Positive(std::nan(""), L"合拢段钢筋", L"横向钢筋间距"));
    EXPECT_FALSE(Positive(std::numeric_limits<double>::infinity(), L"现浇段钢筋", L"纵向钢筋间距"));
    const CString text = printed();
    EXPECT_NE(text.Find(L"现浇段钢筋：纵向钢筋间距必须大于0，未绘制！"), -1) << text.ToUtf8();
    EXPECT_NE(text.Find(L"合拢段钢筋：架立钢筋纵向间距必须大于0，未绘制！"), -1) << text.ToUtf8();
    EXPECT_NE(text.Find(L"合拢段钢筋：横向钢筋间距必须大于0，未绘制！"), -1) << text.ToUtf8();
}

} // namespace
} // namespace plottest
