// The manhole detail of rebarsheet/ (CKxManholeDetail): its bar counts and
// lengths from a record, its refusals, and HLGJ's page 3 drawn with it.
#include "CKxManholeDetail.h"
#include "CKxSteelMarkTable.h"

#include "CrossBeamTestUtil.h"
#include "DimensionStrokes.h"

#include "CKxProject.h"

#include "CKdSteelMark.h"

#include "Dimension.h"
#include "RowName.h"

#include <ostream>

#include <cmath>

namespace plottest
{
namespace
{

using Beam = CKxDrawSteelCrossBeam;
using Detail = CKxManholeDetail;

// The default girder-end manhole at 1:50: 1 m square, 0.2 m chamfers, cover
// 0.05 m, bars every 0.1 m, a 1.8 m wide beam.
Detail::Record DefaultRecord()
{
    Detail::Record r;
    r.m_dWidth = 20.0;
    r.m_dHeight = 20.0;
    r.m_dChamferH = 4.0;
    r.m_dChamferV = 4.0;
    r.m_dCover = 1.0;
    r.m_dSpace = 2.0;
    r.m_dThickness = 36.0;
    r.m_dExtension = 5.0;
    r.m_iVertSlot = 51;
    r.m_iHorizSlot = 52;
    r.m_iChamferSlot = 53;
    r.m_iPointSlot = 54;
    return r;
}

struct CountCase
{
    const char* name;
    void (*edit)(Detail::Record&);
    int widthBars;
    int heightBars;
    int chamferBars;
    int throughBars;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManholeCountTest : public CrossBeamTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(ManholeCountTest, RowsHoldTheBarsTheyDraw)
{
    Detail::Record r = DefaultRecord();
    if (GetParam().edit != nullptr)
        GetParam().edit(r);
    CKxDocument owner;
    CKxSteelMarkTable marks;
    const Detail detail(owner, r, marks);
    ASSERT_TRUE(detail.Refusal().IsEmpty());
    const Detail::Bars b = detail.Count();
    EXPECT_EQ(b.m_iWidthBars, GetParam().widthBars);
    EXPECT_EQ(b.m_iHeightBars, GetParam().heightBars);
    EXPECT_EQ(b.m_iChamferBars, GetParam().chamferBars);
    EXPECT_EQ(b.m_iThroughBars, GetParam().throughBars);
}

const CountCase kCounts[] = {
    // (20 - 8) / 2 = 6 a row; the chamfer's inner diagonal 7.07 / 2 gives
    // 3 spaces and 5 bars; (36 - 2) / 2 = 17 bars through the width.
    {"Defaults", nullptr, 6, 6, 5, 17},
    // (W - 2i) / s = 5.99 truncates: 5 bars.
    {"FiveNinetyNineSpacings", [](Detail::Record& r) { r.m_dWidth = 8.0 + 5.99 * 2.0; }, 5, 6, 5, 17},
    // Room for under two: the row still draws (and counts) its two end bars.
    {"NarrowOpening",
     [](Detail::Record& r)
     {
         r.m_dWidth = 9.0;
         r.m_dHeight = 8.5;
     },
     2, 2, 5, 17},
    // Inner diagonal (4, 3) long 5: a whole number of spacings gets one bar
    // more than spaces, else the integer part and two.
    {"ChamferWholeSpacings",
     [](Detail::Record& r)
     {
         r.m_dChamferH = 1.0;
         r.m_dChamferV = 0.0;
         r.m_dCover = 3.0;
         r.m_dSpace = 2.5;
         r.m_dThickness = 36.0;
     },
     7, 8, 3, 12},
    // (36 - 2) / 3 leaves a remainder: one bar more, spread evenly.
    {"ThroughBarsUneven", [](Detail::Record& r) { r.m_dSpace = 3.0; }, 4, 4, 4, 12},
};

INSTANTIATE_TEST_SUITE_P(Records, ManholeCountTest, ::testing::ValuesIn(kCounts), RowName());

TEST_F(CrossBeamTest, ManholeDetailRefusesAWallNoThickerThanTwoCovers)
{
    Detail::Record r = DefaultRecord();
    r.m_dThickness = 2.0 * r.m_dCover;
    CKxDocument owner;
    CKxSteelMarkTable marks;
    Detail detail(owner, r, marks);
    EXPECT_FALSE(detail.Refusal().IsEmpty());
    CKmPoint3d below;
    EXPECT_EQ(detail.DrawFacade(CKmPoint3d(), below), 0);
    EXPECT_EQ(detail.DrawSection(CKmPoint3d()), 0);
    EXPECT_EQ(CountEntities(), 0);
    EXPECT_GE(printed().Find(L"人洞加强钢筋"), 0);
}

// Counts and lengths of the four slots for two cells, in metres at 1:50.
TEST_F(CrossBeamTest, ManholeDetailSetsItsFourSlots)
{
    CKxDocument owner;
    CKxSteelMarkTable marks;
    for (int slot = 51; slot <= 54; ++slot)
        marks.Create(slot, CKxSteelMarkTable::KindLine, 1, 12);
    const Detail detail(owner, DefaultRecord(), marks);
    detail.SetSteelLenCount(marks, 2, 0.05);
    EXPECT_EQ(marks.Mark(51)->m_iCount1, 2 * 4 * 17);
    EXPECT_EQ(marks.Mark(52)->m_iCount1, 2 * 4 * 17);
    EXPECT_EQ(marks.Mark(53)->m_iCount1, 2 * 2 * 4 * 17);
    EXPECT_EQ(marks.Mark(54)->m_iCount1, 2 * (4 * 6 + 8 * 5 + 4 * 6));
    // Height and width plus, on each side, the two layers (1.4 + 2) and 5.
    EXPECT_NEAR(marks.Mark(51)->m_dLength, (20.0 + 2.0 * 8.4) * 0.05, 1e-12);
    EXPECT_NEAR(marks.Mark(52)->m_dLength, (20.0 + 2.0 * 8.4) * 0.05, 1e-12);
    EXPECT_NEAR(marks.Mark(54)->m_dLength, 34.0 * 0.05, 1e-12);
    // The diagonal on the 45-degree chamfer line shifted up by 3.4 sqrt 2,
    // from x = xL - 8.4 to y = yT + 8.4: 20.8 - 3.4 sqrt 2 across.
    EXPECT_NEAR(marks.Mark(53)->m_dLength, (20.8 - 3.4 * std::sqrt(2.0)) * std::sqrt(2.0) * 0.05, 1e-9);
}

// HLGJ's page 3: "人洞加强钢筋（立面）" a third of the frame width into the
// page under its top edge, C-C 20 under the middle of its lower break line.
TEST_F(CrossBeamTest, ManholeDetailOnPageThree)
{
    ASSERT_TRUE(Draw());
    EXPECT_EQ(TextPlaces(L"人洞加强钢筋（立面）").size(), 1u);
    EXPECT_EQ(TextPlaces(L"C-C").size(), 1u);
    EXPECT_NEAR(Beam().m_ptChannelFade.x, 1260.0 + 380.0 / 3.0, 1e-9);
    EXPECT_NEAR(Beam().m_ptChannelFade.y, -665.0, 1e-9);
    EXPECT_NEAR(Beam().m_ptChannelSect.x, Beam().m_ptChannelFade.x, 1e-9);
    // Top edge 40 down, 20 high, the frame 1.4 + 2 + 20 under the bottom.
    EXPECT_NEAR(Beam().m_ptChannelSect.y, -665.0 - 40.0 - 20.0 - 23.4 - 20.0, 1e-9);
    int evenly = 0;
    for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension))
        evenly += static_cast<const cadhost::Dimension*>(d)->dimensionText() == L"均布6根" ? 1 : 0;
    EXPECT_EQ(evenly, 2);
    EXPECT_EQ(Beam().m_iChannelWidthSpaceCount, 6);
    EXPECT_EQ(Beam().m_iChannelHeightSpaceCount, 6);
    EXPECT_EQ(Beam().m_iChannelSectBarCount, 5);
    CKxDocument owner;
    const Detail detail(owner, Beam().ManholeRecord(), Beam().m_SteelMark);
    EXPECT_EQ(detail.Count().m_iThroughBars, 17);
    EXPECT_EQ(CountTextContaining(L"点筋均为N"), 1);
}

// C-C's short spans (the covers and half pitches at the wall's faces, the
// cover and spacing beside the opening) print their texts clear of their
// chains' extension lines and heads: the two "5" of each thickness chain's
// top stood on its extension lines.
TEST_F(CrossBeamTest, NoDimensionStrokeRunsThroughADimensionTextOfPageThree)
{
    ASSERT_TRUE(Draw());
    const double x = Beam().m_ptChannelSect.x;
    const double y = Beam().m_ptChannelSect.y;
    for (const std::string& crossing : DimensionStrokesThroughTexts(db(), x - 100.0, y - 100.0, x + 100.0, y + 10.0))
        ADD_FAILURE() << "C-C: " << crossing;
}

TEST_F(CrossBeamTest, NoManholeDetailWithoutAManhole)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_iExist = 0; }));
    EXPECT_TRUE(TextPlaces(L"人洞加强钢筋（立面）").empty());
    EXPECT_TRUE(TextPlaces(L"C-C").empty());
}

} // namespace
} // namespace plottest
