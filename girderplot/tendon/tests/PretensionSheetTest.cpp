// DYT: the six detail sheets of a project side by side, each 500 x the
// previous sheet's page count to the right; the first sheet that fails ends
// the command; first-tendon reserves that defeat the bends draw no stray
// points. YYL: layout, details and sections stacked 390 apart.
#include "TendonTestUtil.h"

#include "CKxDrawCommand.h"
#include "DrawingCheckExpect.h"
#include "DrawingScene.h"
#include "RowName.h"

#include "Entity.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace plottest {
namespace {

class DytTest : public TendonTest
{
protected:
    static std::vector<double> FrameXs();
    // Left ends of the note texts between two x values.
    static std::vector<double> NoteLefts(double from, double to);
};

std::vector<double> DytTest::FrameXs()
{
    std::vector<double> xs;
    for (const auto& [x, y] : FramePlaces()) {
        EXPECT_DOUBLE_EQ(y, -500.0);
        xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

std::vector<double> DytTest::NoteLefts(double from, double to)
{
    std::vector<double> lefts;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注")) {
        const auto box = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        if (box.minPoint().x >= from && box.minPoint().x < to)
            lefts.push_back(box.minPoint().x);
    }
    return lefts;
}

TEST_F(DytTest, DytDrawsTheSixSheetsSideBySideInsideTheirPages)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_DYT();
    EXPECT_TRUE(m_messages.Messages().empty());
    const std::vector<double> xs = FrameXs();
    // Pages follow one another 500 apart from the origin: each sheet starts
    // where the previous sheet's pages end.
    ASSERT_GE(xs.size(), 7u);
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_DOUBLE_EQ(xs[i], 500.0 * static_cast<double>(i));
    // The top-slab sheet (blocks 1, 0, 2, 3, 4) fills two pages, so the web
    // sheet starts 1000 right of the origin.
    EXPECT_EQ(CountText(L"顶板钢束参数表"), 1);
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString().Find(L"腹板钢束") == 0) {
            EXPECT_GE(t->position().x, 1000.0) << t->textString().ToUtf8();
        }
        if (t->textString().Find(L"顶板钢束") == 0) {
            EXPECT_LT(t->position().x, 1000.0) << t->textString().ToUtf8();
        }
    }
    // Page 0's notes stand in one column at the right of the last block;
    // page 1's in the band, centred.
    const std::vector<double> page0 = NoteLefts(0.0, 500.0);
    const std::vector<double> page1 = NoteLefts(500.0, 1000.0);
    ASSERT_FALSE(page0.empty());
    ASSERT_FALSE(page1.empty());
    EXPECT_GE(*std::min_element(page0.begin(), page0.end()), 25.0 + 380.0 - 75.0 - 40.0 - 1e-9);
    EXPECT_GE(*std::min_element(page1.begin(), page1.end()), 500.0 + 25.0 + (380.0 - 150.0) / 2.0 - 1e-9);
    // Every page inside its 380 x 265 drawing area, no texts on each other.
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("DYT");
}

// A web tendon of the anti-Z elevation has no table row: DYT stops after
// the top-slab sheet, with the message and a line naming sheet and tendon.
TEST_F(DytTest, RowThatCannotBeBuiltStopsDytAfterTheSheetsBefore)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) { p.m_Pretension.m_WebStrandSheet.m_aBundle[1].SetVStrandStyle(1); }));
    EXPECT_EQ(m_driver->Do_DYT(CKmPoint3d(0.0, -500.0, 0.0)), 0);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].text, CString(L"内部错误"));
    EXPECT_NE(printed().Find(L"腹板钢束大样：钢束F"), -1) << printed().ToUtf8();
    const std::vector<double> xs = FrameXs();
    EXPECT_EQ(xs, (std::vector<double>{0.0, 500.0}));
    EXPECT_EQ(CountText(L"腹板钢束参数表"), 0);
}

// A set-back of web tendon F1 that leaves its bend no room up to the
// tendon's middle: DYT stops at the web sheet with a message naming the
// tendon and the cause, and no table prints a negative length.
TEST_F(DytTest, SetBackLeavingTheBendNoRoomStopsDytWithItsCause)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) { p.m_Pretension.m_WebStrandSheet.m_aBundle[0].SetReserved(0.5); }));
    EXPECT_EQ(m_driver->Do_DYT(CKmPoint3d(0.0, -500.0, 0.0)), 0);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].text, CString(L"错误"));
    EXPECT_NE(printed().Find(L"腹板钢束大样：钢束F1的竖弯段超过钢束半长（预留长度过大），未绘制！"), -1)
        << printed().ToUtf8();
    EXPECT_EQ(CountText(L"腹板钢束参数表"), 0);
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const CString text = static_cast<const cadhost::TextEntity*>(o)->textString();
        EXPECT_FALSE(text.GetLength() > 1 && text.Left(1) == CString(L"-")) << text.ToUtf8();
    }
}

// Reserves of the first tendons far beyond the details' lengths: the bends
// are drawn as computed or left sharp, never from unset points (which would
// sit at the drawing's origin, far from the sheets).
TEST_F(DytTest, ExtremeFirstTendonReservesDrawNothingFromUnsetPoints)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) {
        CKxStrandReserve& r = p.m_Pretension.m_StrandSpecifications.m_StrandReserve;
        r.m_dSideTopSlab = r.m_dSideTopBeamEnd = r.m_dSideTopNoBeamEnd = 20.0;
        r.m_dMidTopSlab = r.m_dMidTopNoBeamEnd = 20.0;
        r.m_dSideBotSlab = r.m_dSideBotNoBeamEnd = 20.0;
        r.m_dMidBotSlab = r.m_dMidBotNoBeamEnd = 20.0;
        p.m_Pretension.m_WebStrandSheet.m_aBundle[0].SetReserved(10.0);
        p.m_Pretension.m_TopStrandSheet.m_aBundle[0].SetReserved(10.0);
    }));
    const int drawn = m_driver->Do_DYT(CKmPoint3d(5000.0, 5000.0, 0.0));
    if (drawn == 0) {
        EXPECT_FALSE(m_messages.Messages().empty());
    }
    int stray = 0;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
        const auto* e = dynamic_cast<const cadhost::Entity*>(db().object(id));
        if (e == nullptr || e->isErased())
            continue;
        const cadhost::Extents3 box = e->geomExtents(db());
        if (box.isValid() && (box.minPoint().x < 3000.0 || box.minPoint().y < 3000.0))
            ++stray;
    }
    EXPECT_EQ(stray, 0);
    EXPECT_FALSE(FramePlaces().empty());
    SaveDrawing("tendon_extreme_reserves");
}

// DYT with the reserves of the closure tendons and the first top tendon's
// own distance set longer than the defaults (0.15 to 0.3 m). A reserve
// longer than 0.5 m is drawn at 0.5 m, so that every detail keeps to its
// page, and each of the six jacking-end dimensions (two of the side-span top
// closure tendons, one of every other detail with a jacking end off its
// boundary but the web sheet's) prints the true length. Web tendon F1 keeps
// a set-back that leaves its bend room (0.3 m, drawn as "30"): a longer one
// stops DYT, see SetBackLeavingTheBendNoRoomStopsDytWithItsCause.
struct ReserveRow
{
    const char* name;
    double closure; // the closure tendons' jacking ends from girder end and joints (m)
    double own;     // the first top tendon's own distance (m)
    const char* printed; // the reserve in centimetres
};

class DytReserveTest : public DytTest, public ::testing::WithParamInterface<ReserveRow>
{
};

const ReserveRow kReserveRows[] = {
    {"Half", 0.5, 0.5, "50"},
    {"One", 1.0, 1.0, "100"},
    {"Two", 2.0, 2.0, "200"},
    {"Four", 4.0, 4.0, "400"},
};

TEST_P(DytReserveTest, SheetsPassTheDrawingCheck)
{
    const ReserveRow& row = GetParam();
    ASSERT_TRUE(PrepareDriver(
        [&row](CKxProject& p)
        {
            CKxStrandReserve& r = p.m_Pretension.m_StrandSpecifications.m_StrandReserve;
            r.m_dSideTopBeamEnd = r.m_dSideTopNoBeamEnd = row.closure;
            r.m_dMidTopNoBeamEnd = row.closure;
            r.m_dSideBotNoBeamEnd = r.m_dMidBotNoBeamEnd = row.closure;
            p.m_Pretension.m_WebStrandSheet.m_aBundle[0].SetReserved(0.3);
            p.m_Pretension.m_TopStrandSheet.m_aBundle[0].SetReserved(row.own);
        }));
    EXPECT_GT(m_driver->Do_DYT(CKmPoint3d(0.0, -500.0, 0.0)), 0) << printed().ToUtf8();
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    int printed = 0;
    for (const drawcheck::LinearDimension& d : drawcheck::CollectScene(db()).dimensions)
        printed += d.text == row.printed ? 1 : 0;
    EXPECT_EQ(printed, 6);
    SaveDrawing(std::string("dyt_reserves_") + row.name);
}

INSTANTIATE_TEST_SUITE_P(Reserves, DytReserveTest, ::testing::ValuesIn(kReserveRows), RowName());

TEST_F(DytTest, DytWithoutAProjectDrawsNothing)
{
    CKxPretensionSheet driver;
    EXPECT_EQ(driver.Do_DYT(CKmPoint3d(0.0, -500.0, 0.0)), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

// Pages by the height of their frames.
std::map<double, int> FramesByRow(const std::vector<std::pair<double, double>>& places)
{
    std::map<double, int> rows;
    for (const auto& [x, y] : places)
        ++rows[y];
    return rows;
}

// The details stop after the top-slab sheet (a web tendon without table
// row); the layout above and the sections below are drawn all the same.
TEST_F(DytTest, YylStacksLayoutDetailsAndSectionsEvenWhenTheDetailsFail)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) { p.m_Pretension.m_WebStrandSheet.m_aBundle[1].SetVStrandStyle(1); }));
    EXPECT_EQ(m_driver->Do_YYL(CKmPoint3d(0.0, -500.0, 0.0)), 1);
    // Layout: side span and mid span; details: the top-slab sheet's two
    // pages; sections: rows of 2, 16 and 14, 365 apart.
    EXPECT_EQ(FramesByRow(FramePlaces()),
              (std::map<double, int>{{-2010.0, 14}, {-1645.0, 16}, {-1280.0, 2}, {-890.0, 2}, {-500.0, 2}}));
    EXPECT_EQ(CountText(L"顶板钢束参数表"), 1);
    EXPECT_EQ(CountText(L"腹板钢束参数表"), 0);
    EXPECT_NE(printed().Find(L"腹板钢束大样：钢束F"), -1) << printed().ToUtf8();
}

TEST_F(DytTest, YylWithoutAProjectDrawsNothing)
{
    CKxPretensionSheet driver;
    EXPECT_EQ(driver.Do_YYL(CKmPoint3d(0.0, -500.0, 0.0)), 1);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

} // namespace
} // namespace plottest
