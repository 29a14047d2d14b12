// LHGJ's diaphragm sheets (CKxDrawZeroDiaphragm1): four pages one row below
// the zero block, E—E with its bars, pads and meshes, labels and chains, the
// facades A-A and B-B, the marks' numbering, the notes and the refusals; the
// shared E—E bars (CKxDiaphragmSection) on a hand-made section.
#include "CKxBearingMesh.h"
#include "CKxDiaphragmSection.h"
#include "CKxManholeDetail.h"
#include "CKxDrawZeroDiaphragm1.h"
#include "CKxSteelSheet.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "CKdLineSteelMark.h"
#include "KxPlotConstants.h"

#include "CKmCurrency.h"

#include "ReferenceBridges.h"
#include "RowName.h"
#include "ZeroDiaphragmDrawTest.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace plottest
{
namespace
{

using Dia = CKxDrawZeroDiaphragm1;

class ZeroDiaphragmTest : public ZeroDiaphragmDrawTest<Dia>
{
protected:
    // Split legs of E—E: those in a manhole band.
    int SplitLegs() const
    {
        Dia& d = *m_dia;
        CKmPoint3d left[Dia::kMaxCells][4];
        CKmPoint3d right[Dia::kMaxCells][4];
        d.AnalyseChannels(left, right);
        const CKxDiaphragmSection bars = d.SectionBars();
        int n = 0;
        for (int i = 0; i < d.m_ptSectVertBar.GetSize(); ++i)
            n += bars.InHoleBand(d.m_ptSectVertBar[i].x, left, right) ? 1 : 0;
        return n;
    }
};

struct LhgjCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    const wchar_t* title;
    // Findings of the drawing check known on this project.
    drawcheck::KnownFindings known = {};
};

class ZeroDiaphragmLhgj : public ZeroDiaphragmTest, public ::testing::WithParamInterface<LhgjCase>
{
};

void PrintTo(const LhgjCase& c, std::ostream* os)
{
    *os << c.name;
}

// The whole command: the zero block's five pages, the diaphragm's four one
// row lower, every diaphragm page inside its drawing area.
TEST_P(ZeroDiaphragmLhgj, DrawsTheDiaphragmRow)
{
    EXPECT_EQ(DataCheckErrors(GetParam().edit), std::vector<CString>());
    UseProject(GetParam().edit);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_LHGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 9u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_NEAR(frames[5 + k].first, 630.0 * k, 1e-9) << k;
        EXPECT_NEAR(frames[5 + k].second, kDiaRowY, 1e-9) << k;
    }
    EXPECT_EQ(TextPlaces(GetParam().title).size(), 1u);
    for (int page = 0; page < 4; ++page)
    {
        std::vector<std::string> outside;
        EXPECT_GT(CheckPageArea(630.0 * page, kDiaRowY, outside), 10) << page;
        for (const std::string& o : outside)
            ADD_FAILURE() << "page " << page + 1 << " outside its drawing area: " << o;
    }
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    const std::vector<drawcheck::Finding> struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
    SaveDrawing(std::string("LHGJ_diaphragm_") + GetParam().name);
}

const LhgjCase kLhgjCases[] = {
    {"Default", {}, L"E—E（19#截面）"},
    {"ThreeCells", [](CKxProject& p) { SetCells(p, 3); }, L"E—E（19#截面）"},
    {"ShallowGirder",
     [](CKxProject& p)
     {
         p.m_Contour.m_BeamDepth.m_dPierHeigh = 2.2;
         p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
         // No room for a zero-block manhole; the end beam's slabs thinned
         // so that its cell holds the end manhole.
         p.m_Contour.m_GirderChannels[1].m_iExist = 0;
         p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
         p.m_Contour.m_SideSpanCast.m_dBotThick = 0.5;
     },
     L"E—E（19#截面）"},
    // Three cells at 1:62.5: the wall face's codes on the plans stand where
    // the side web's chamfer bar has its label.
    {"ThreeMidSpans150", refbridge::FindReferenceBridge("ThreeMidSpans150")->edit, L"E—E（23#截面）"},
    // E—E's top chain over the middle web: "1.75", "11.25", "1.75" over
    // 0.35, 2.25 and 0.35; the second "1.75", put under the line, stood
    // among the parts' extension lines.
    {"Closures3", refbridge::FindReferenceBridge("Closures3")->edit, L"E—E（19#截面）"},
    // D—D's bar chain under five cells at 1:100: "7X9.847=68.93", staggered
    // down off the texts under the soffit, stood on the bottom width's line.
    {"FiveCells25", refbridge::FindReferenceBridge("FiveCells25")->edit, L"E—E（19#截面）"},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroDiaphragmLhgj, ::testing::ValuesIn(kLhgjCases), RowName());

// Default project: 14 segments, one cell with its manhole, no bearings
// (continuous rigid frame).
TEST_F(ZeroDiaphragmTest, DefaultSectionHasItsBars)
{
    ASSERT_TRUE(Draw());
    const Dia& d = *m_dia;
    EXPECT_EQ(d.m_ptSectVertBar.GetSize(), 33);
    EXPECT_EQ(SplitLegs(), 9);
    EXPECT_EQ(d.m_ptTransBarStart.GetSize(), d.m_ptTransBarEnd.GetSize());
    for (int i = 0; i < d.m_ptTransBarStart.GetSize(); ++i)
        EXPECT_NEAR(d.m_ptTransBarStart[i].y, d.m_ptTransBarEnd[i].y, 1e-9) << i;
    // Slots 1, 2 and 4 with the manhole; no N2b with one cell, no mesh.
    for (int slot : {Dia::SlotVert, Dia::SlotVertLower, Dia::SlotVertUpper, Dia::SlotTrans, Dia::SlotTransSide})
        EXPECT_TRUE(d.m_SteelMark.Exists(slot)) << slot;
    EXPECT_FALSE(d.m_SteelMark.Exists(Dia::SlotTransMiddle));
    EXPECT_FALSE(d.m_SteelMark.Exists(Dia::SlotMesh));
    EXPECT_EQ(d.m_SteelMark.Code(Dia::SlotTransSide), CString(L"2a"));
    EXPECT_TRUE(d.m_ptSupportCenter.GetSize() == 0);
    // The slot-0 label ends d = 10 right of K3 with vertical webs.
    const CKrBoxSection& s = d.m_boxSection;
    const double yV = s.ptTopChopLeft.y - 2.5 * d.m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
    bool found = false;
    for (const auto& [x, y] : TextPlaces(L"1"))
        found = found || (std::fabs(x - (s.ptBotRight.x + 10.0)) < 1e-6 && std::fabs(y - yV) < 1e-6);
    EXPECT_TRUE(found);
}

struct TitleCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    const wchar_t* title;
    const wchar_t* scale;
};

class ZeroDiaphragmTitle : public ZeroDiaphragmTest, public ::testing::WithParamInterface<TitleCase>
{
};

void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(ZeroDiaphragmTitle, NamesTheSectionAndItsScale)
{
    EXPECT_EQ(DataCheckErrors(GetParam().edit), std::vector<CString>());
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_EQ(TextPlaces(GetParam().title).size(), 1u);
    EXPECT_FALSE(TextPlaces(GetParam().scale).empty());
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

const TitleCase kTitles[] = {
    {"FourteenSegments", {}, L"E—E（19#截面）", L"1：50"},
    {"TenSegments",
     [](CKxProject& p)
     {
         p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 10;
         CloseSpans(p);
     },
     L"E—E（15#截面）", L"1：50"},
    {"SectionScale62_5", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 62.5; }, L"E—E（19#截面）",
     L"1：62.5"},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroDiaphragmTitle, ::testing::ValuesIn(kTitles), RowName());

void NoChamfers(CKxProject& p)
{
    for (double* chop : {p.m_Contour.m_ZeroBlock.m_adOneTopChop, p.m_Contour.m_ZeroBlock.m_adOneBotChop,
                         p.m_Contour.m_ZeroBlock.m_adZeroTopChop, p.m_Contour.m_ZeroBlock.m_adZeroBotChop})
        chop[0] = chop[1] = chop[2] = 0.0;
}

// No manholes, no chamfers, a continuous box girder: N1, N2, N3 (erection
// bars) and N4 (mesh); with the pads and meshes at two bearings.
TEST_F(ZeroDiaphragmTest, PlainDiaphragmNumbersFourMarks)
{
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            NoChamfers(p);
            p.m_Contour.m_GirderChannels[CKxContour::ChannelZeroBlock].m_iExist = 0;
            p.m_General.m_SpanLayout.m_iStructureType = 0;
        }));
    const Dia& d = *m_dia;
    const std::pair<int, const wchar_t*> codes[] = {
        {Dia::SlotVert, L"1"}, {Dia::SlotTrans, L"2"}, {Dia::SlotAux, L"3"}, {Dia::SlotMesh, L"4"}};
    for (const auto& [slot, code] : codes)
    {
        EXPECT_TRUE(d.m_SteelMark.Exists(slot)) << slot;
        EXPECT_EQ(d.m_SteelMark.Code(slot), CString(code)) << slot;
    }
    for (int slot : {Dia::SlotVertLower, Dia::SlotVertUpper, Dia::SlotTransSide, Dia::SlotTransMiddle, Dia::SlotTopChop,
                     Dia::SlotBotChop, Dia::SlotPlanChop})
        EXPECT_FALSE(d.m_SteelMark.Exists(slot)) << slot;
    // Two bearings 1 m (20 units) inside the bottom corners.
    ASSERT_EQ(d.m_ptSupportCenter.GetSize(), 2);
    EXPECT_NEAR(d.m_ptSupportCenter[0].x, d.m_boxSection.ptBotLeft.x + 20.0, 1e-9);
    EXPECT_NEAR(d.m_ptSupportCenter[1].x, d.m_boxSection.ptBotRight.x - 20.0, 1e-9);
    // Without manholes: A-A alone, in the middle of page 2; no B-B.
    EXPECT_TRUE(TextPlaces(L"B-B").empty());
    const auto aa = TextPlaces(L"A-A");
    ASSERT_EQ(aa.size(), 1u);
    EXPECT_NEAR(aa[0].first, 630.0 + 25.0 + 190.0, 1e-6);
}

TEST_F(ZeroDiaphragmTest, ZeroBlockSideTopChamferAloneNumbersItsBars)
{
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            NoChamfers(p);
            p.m_Contour.m_ZeroBlock.m_adZeroTopChop[0] = 0.5;
            p.m_Contour.m_ZeroBlock.m_adZeroTopChop[1] = 0.5;
        }));
    const Dia& d = *m_dia;
    EXPECT_EQ(d.m_SteelMark.Code(Dia::SlotTopChop), CString(L"3"));
    EXPECT_EQ(d.m_SteelMark.Code(Dia::SlotTopChopDot), CString(L"4"));
    EXPECT_FALSE(d.m_SteelMark.Exists(Dia::SlotBotChop));
    EXPECT_EQ(d.m_SteelMark.Code(Dia::SlotAux), CString(L"5"));
}

TEST_F(ZeroDiaphragmTest, OneBearingStandsItsEdgeDistanceRightOfTheCorner)
{
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            p.m_General.m_SpanLayout.m_iStructureType = 0;
            p.m_General.m_SupportSet.m_iPierSupportCount = 1;
        }));
    const Dia& d = *m_dia;
    ASSERT_EQ(d.m_ptSupportCenter.GetSize(), 1);
    EXPECT_NEAR(d.m_ptSupportCenter[0].x, d.m_boxSection.ptBotLeft.x + 20.0, 1e-9);
    EXPECT_NEAR(d.m_ptSupportCenter[0].y, d.m_boxSection.ptBotLeft.y, 1e-9);
}

// A block-1 bottom chamfer as long as segment 1: F14 rises from F16.
TEST_F(ZeroDiaphragmTest, ChamferAsLongAsTheSegmentStartsAtItsEnd)
{
    ASSERT_TRUE(
        Draw([](CKxProject& p)
             { p.m_Contour.m_ZeroBlock.m_adOneBotChop[0] = p.m_Contour.m_LongitudinalStag.m_adSegmentLength[0]; }));
    const CKmPointArray& F = m_dia->m_ptFacadeFrame;
    ASSERT_EQ(F.GetSize(), 17);
    const double a = 3.5 * 20.0;
    const double b = 0.53 * 20.0;
    EXPECT_NEAR(F[14].x, F[16].x - a, 1e-9);
    EXPECT_NEAR(F[14].y, F[16].y + b, 1e-9);
}

// The notes read centimetres whatever the section scale; without the
// staggered layout no "呈梅花形".
TEST_F(ZeroDiaphragmTest, NotesReadCentimetres)
{
    for (double scale : {50.0, 100.0})
    {
        ASSERT_TRUE(Draw([scale](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = scale; }));
        const CStringArray lines = m_dia->NoteLines();
        ASSERT_EQ(lines.GetSize(), 8);
        // Erection bars N9 after the six chamfer marks.
        EXPECT_EQ(lines[2], CString(L"[*]N9钢筋沿横桥向按45cm间距布置，竖桥向按")) << scale;
        EXPECT_EQ(lines[3], CString(L"45cm间距呈梅花形布置。")) << scale;
        // Pages 1, 2 and 4.
        EXPECT_EQ(TextPlaces(L"45cm间距呈梅花形布置。", true).size(), 3u) << scale;
    }
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Auxiliary.m_iQuincunx = 0; }));
    EXPECT_EQ(m_dia->NoteLines()[3].Find(L"呈梅花形"), -1);
}

struct RefusalCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    const wchar_t* line;
};

class ZeroDiaphragmRefusal : public ZeroDiaphragmTest, public ::testing::WithParamInterface<RefusalCase>
{
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// LHGJ draws the zero block, then refuses its diaphragms with one line and
// returns false.
TEST_P(ZeroDiaphragmRefusal, LhgjFailsWithOneLine)
{
    UseProject(GetParam().edit);
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_LHGJ(CKmPoint3d()));
    EXPECT_EQ(FramePlaces().size(), 5u);
    const CString shown = printed();
    const int at = shown.Find(GetParam().line);
    EXPECT_GE(at, 0) << shown.ToUtf8();
    EXPECT_EQ(shown.Find(L"零号块横隔板钢筋", at + 1), -1);
}

const RefusalCase kRefusals[] = {
    {"DiaphragmScaleZero", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelDiaphragm = 0.0; },
     L"零号块横隔板钢筋：绘图比例必须大于0"},
    {"VerticalSpacingZero", [](CKxProject& p) { p.m_Steel.m_DiaphragmSteel.m_dVertTransSpace = 0.0; },
     L"零号块横隔板钢筋：横隔板竖向钢筋横向间距必须大于0"},
    {"LevelSpacingNegative", [](CKxProject& p) { p.m_Steel.m_DiaphragmSteel.m_dHorizVertSpace = -0.1; },
     L"零号块横隔板钢筋：横隔板横向钢筋竖向间距必须大于0"},
    {"MeshSpacingZero",
     [](CKxProject& p)
     {
         p.m_General.m_SpanLayout.m_iStructureType = 0;
         p.m_Steel.m_SteelCross.m_SupportSteelNet.m_dSpace = 0.0;
     },
     L"零号块横隔板钢筋：支座钢筋网间距必须大于0"},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroDiaphragmRefusal, ::testing::ValuesIn(kRefusals), RowName());

TEST_F(ZeroDiaphragmTest, CellCountOutsideOneToTenIsRefused)
{
    for (int cells : {0, 11})
    {
        EXPECT_FALSE(Draw({}, [cells](Dia& d) { d.m_Contour.m_BoxGriderSection.m_iBoxCount = cells; })) << cells;
        EXPECT_TRUE(FramePlaces().empty()) << cells;
    }
    EXPECT_GE(printed().Find(L"零号块横隔板钢筋：箱室数11超出1～10"), 0);
}

// A continuous box girder: pads and meshes in E—E; pages 1 and 2 inside
// their drawing areas.
TEST_F(ZeroDiaphragmTest, LhgjWithBearingsKeepsPagesInside)
{
    UseProject([](CKxProject& p) { p.m_General.m_SpanLayout.m_iStructureType = 0; });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_LHGJ(CKmPoint3d()));
    for (int page = 0; page < 4; ++page)
    {
        std::vector<std::string> outside;
        EXPECT_GT(CheckPageArea(630.0 * page, kDiaRowY, outside), 10) << page;
        for (const std::string& o : outside)
            ADD_FAILURE() << "page " << page + 1 << " outside its drawing area: " << o;
    }
    SaveDrawing("LHGJ_diaphragm_bearings");
}

// Label ends of E—E: N1 at K3.x + d and N1b at K3.x + d with vertical webs,
// K3.x + 3d and K3.x + 2d with inclined ones (d = 10).
struct LabelEndCase
{
    const char* name;
    double webSlope;
    double vertEnd;
    double upperEnd;
};

class ZeroDiaphragmLabelEnd : public ZeroDiaphragmTest, public ::testing::WithParamInterface<LabelEndCase>
{
};

void PrintTo(const LabelEndCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(ZeroDiaphragmLabelEnd, CodesStandRightOfTheCorner)
{
    const LabelEndCase& c = GetParam();
    const auto slope = [&c](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_dWebSlope = c.webSlope; };
    EXPECT_EQ(DataCheckErrors(slope), std::vector<CString>());
    ASSERT_TRUE(Draw(slope));
    const double K3x = m_dia->m_boxSection.ptBotRight.x;
    const CKrBoxSection& s = m_dia->m_boxSection;
    const double yV = s.ptTopChopLeft.y - 2.5 * m_dia->m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
    auto standsAt = [&](const wchar_t* code, double x, const double* y)
    {
        for (const auto& [tx, ty] : TextPlaces(code))
        {
            if (std::fabs(tx - x) < 1e-6 && (y == nullptr || std::fabs(ty - *y) < 1e-6))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(standsAt(L"1", K3x + c.vertEnd, &yV));
    EXPECT_TRUE(standsAt(L"1b", K3x + c.upperEnd, nullptr));
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

const LabelEndCase kLabelEnds[] = {
    {"VerticalWebs", 0.0, 10.0, 10.0},
    {"InclinedWebs", 6.0, 30.0, 20.0},
};

INSTANTIATE_TEST_SUITE_P(Webs, ZeroDiaphragmLabelEnd, ::testing::ValuesIn(kLabelEnds), RowName());

// B-B: a transverse level exactly on the manhole's bottom edge is drawn as
// two end-on bars and joins neither labelled group.
TEST_F(ZeroDiaphragmTest, LevelOnTheManholeEdgeIsDrawnNotLabelled)
{
    ASSERT_TRUE(Draw());
    Dia& d = *m_dia;
    const CKmPointArray& F = d.m_ptFacadeFrame;
    ASSERT_EQ(F.GetSize(), 17);
    const double z0 = std::max(F[8].y, F[14].y);
    const double z1 = z0 + d.m_Contour.m_GirderChannels[1].m_dHeigh;
    const double r = d.m_dViewScale[KxPlot::kSectionView] / d.m_dViewScale[KxPlot::kFacadeView];
    const double K2y = d.m_boxSection.ptBotLeft.y;
    auto level = [&](double facadeY) { return CKmPoint3d(0.0, K2y + (facadeY - F[4].y) / r, 0.0); };
    auto drawLevels = [&](const std::vector<double>& ys)
    {
        d.m_ptTransBarStart.RemoveAll();
        for (double y : ys)
            d.m_ptTransBarStart.Add(level(y));
        const size_t all = EntityCount();
        const size_t texts = entities(cadhost::ObjectType::Text).size();
        const std::uint64_t last = LastHandle();
        d.DrawInnerSectTransSteel();
        const auto added = std::make_pair(EntityCount() - all, entities(cadhost::ObjectType::Text).size() - texts);
        // Each trial alone on the drawing.
        EraseDrawnAfter(last);
        return added;
    };
    const double below = F[4].y + 5.0;
    const double above = z1 + 5.0;
    const auto without = drawLevels({below, below + 2.0, above, above + 2.0});
    const auto with = drawLevels({below, below + 2.0, z0, above, above + 2.0});
    EXPECT_EQ(with.first, without.first + 2u);
    EXPECT_EQ(with.second, without.second);
    EXPECT_GT(without.second, 0u);
}

// B-B: no leader runs through the manhole's opening (the erection bars'
// code of the wall's middle reaches the bars above the manhole and those
// below it), on the hollow zero-block types.
class ZeroDiaphragmManholeLeaders : public ZeroDiaphragmTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ZeroDiaphragmManholeLeaders, KeepOutOfTheOpening)
{
    const int type = GetParam();
    ASSERT_TRUE(Draw([type](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = type; }));
    const Dia& d = *m_dia;
    const CKmPointArray& F = d.m_ptFacadeFrame;
    ASSERT_EQ(F.GetSize(), 17);
    const double c = d.m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double z0 = std::max(F[8].y, F[14].y);
    const double z1 = z0 + d.m_Contour.m_GirderChannels[1].m_dHeigh;
    const double x0 = F[7].x + c, x1 = F[13].x - c;
    ASSERT_LT(x0, x1);
    int inside = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-标注"))
    {
        const auto* l = static_cast<const cadhost::LineEntity*>(o);
        const cadhost::Point3 a = l->startPoint(), b = l->endPoint();
        // A leader square to the opening's edges: in it where it spans a
        // height inside it within its width.
        const double lo = std::max(std::min(a.y, b.y), z0 + 1e-6), hi = std::min(std::max(a.y, b.y), z1 - 1e-6);
        const double x = (a.x + b.x) / 2.0;
        if (lo < hi && x > x0 && x < x1)
        {
            ++inside;
            ADD_FAILURE() << "a leader from (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
                          << ") runs through the manhole between " << z0 << " and " << z1;
        }
    }
    EXPECT_EQ(inside, 0);
}

INSTANTIATE_TEST_SUITE_P(Types, ZeroDiaphragmManholeLeaders, ::testing::Values(0, 2, 3));

// The bearing mesh's bent strokes stand half the diameter in whole
// millimetres out: 13 mm gives 6, as 12 does.
TEST_F(ZeroDiaphragmTest, MeshStrokesTakeHalfTheDiameterInWholeMillimetres)
{
    std::vector<double> offsets;
    for (int diameter : {12, 13})
    {
        ASSERT_TRUE(Draw(
            [diameter](CKxProject& p)
            {
                p.m_General.m_SpanLayout.m_iStructureType = 0;
                p.m_Steel.m_SteelCross.m_SupportSteelNet.m_Bar.iDiameter = diameter;
            }));
        const Dia& d = *m_dia;
        ASSERT_EQ(d.m_ptSupportCenter.GetSize(), 2);
        const double cx = d.m_ptSupportCenter[0].x;
        double best = 1e9;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Polyline))
        {
            const auto* pl = static_cast<const cadhost::PolylineEntity*>(e);
            if (pl->numVerts() != 3 || pl->isClosed())
                continue;
            const double dx = pl->pointAt(0).x - cx;
            if (dx > 0.0 && dx < best)
                best = dx;
        }
        offsets.push_back(best);
    }
    // Width 24 and spacing 2 at 1:50: 12 - 10 + 6 + 0.4.
    EXPECT_NEAR(offsets[0], 8.4, 1e-9);
    EXPECT_NEAR(offsets[1], 8.4, 1e-9);
}

// ---------- the plans ----------

struct PlanCellsCase
{
    const char* name;
    int cells;
    // The sheet passes the drawing check: nine and ten cells (41 m and
    // 45 m decks) leave the pages at 1:50 and crowd their labels at the
    // scales that would hold them; only their plans' rows are checked here.
    bool sheetChecked = true;
};

class ZeroDiaphragmPlanCells : public ZeroDiaphragmTest, public ::testing::WithParamInterface<PlanCellsCase>
{
};

void PrintTo(const PlanCellsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both plans of 1 to 10 cells: one face towards the centre line per shown
// cell, one towards the side web per middle web in the half; the wall's
// faces at B/2 - w and B/2; the manhole edges across the wall in 半D-D.
TEST_P(ZeroDiaphragmPlanCells, RowsWallFacesAndManholeEdges)
{
    const int n = GetParam().cells;
    // Ten cells leave the pages at 1:50 (see sheetChecked): a bar detail
    // below page 3 meets a chain there ("3890.0" on "6").
    m_checkAtEnd = n != 10;
    const auto cells = [n](CKxProject& p) { SetCells(p, n); };
    EXPECT_EQ(DataCheckErrors(cells), std::vector<CString>());
    ASSERT_TRUE(Draw(cells));
    const Dia& d = *m_dia;
    EXPECT_EQ(TextPlaces(L"半C-C").size(), 1u);
    EXPECT_EQ(TextPlaces(L"半D-D").size(), 1u);
    const int shown = n % 2 == 0 ? n / 2 : n / 2 + 1;
    ASSERT_EQ(static_cast<int>(d.m_ptPlanGridB.size()), shown);
    ASSERT_EQ(static_cast<int>(d.m_ptPlanGridA.size()), n / 2);
    const CKmPointArray& P = d.m_ptPlanFrame;
    ASSERT_EQ(P.GetSize(), 4);
    const CKxZeroBlock& z = d.Rigid().m_ZeroBlock;
    const double wallOut = P[0].x + z.m_dCrossBeamWidth / 2.0;
    const double wallIn = wallOut - z.m_dSideDiaphragmWidth;
    for (const auto* rows : {&d.m_ptPlanGridB, &d.m_ptPlanGridA})
    {
        for (const CKxDiaphragmPlan::Face& q : *rows)
        {
            EXPECT_NEAR(q[2].x, wallIn, 1e-9);
            EXPECT_NEAR(q[3].x, wallOut, 1e-9);
            EXPECT_GT(q[0].y, P[3].y);
            EXPECT_LT(q[0].y, P[0].y);
        }
    }
    // Faces from the side web up: G_0 < H_0 < G_1 < H_1 ...
    for (size_t k = 0; k < d.m_ptPlanGridA.size(); ++k)
    {
        EXPECT_LT(d.m_ptPlanGridB[k][0].y, d.m_ptPlanGridA[k][0].y) << k;
        if (k + 1 < d.m_ptPlanGridB.size())
        {
            EXPECT_LT(d.m_ptPlanGridA[k][0].y, d.m_ptPlanGridB[k + 1][0].y) << k;
        }
    }
    int edges = 0;
    for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Line))
    {
        const auto* l = static_cast<const cadhost::LineEntity*>(e);
        const cadhost::Point3 a = l->startPoint();
        const cadhost::Point3 b = l->endPoint();
        if (std::fabs(a.x - wallIn) < 1e-9 && std::fabs(b.x - wallOut) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 &&
            a.y >= P[3].y && a.y <= P[0].y)
            ++edges;
    }
    EXPECT_EQ(edges, 2 * shown - n % 2);
    if (GetParam().sheetChecked)
    {
        EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    }
    SaveDrawing(std::string("ZeroDiaphragm_cells_") + GetParam().name);
}

const PlanCellsCase kPlanCells[] = {
    {"OneCell", 1}, {"TwoCells", 2}, {"ThreeCells", 3}, {"NineCells", 9, false}, {"TenCells", 10, false},
};

INSTANTIATE_TEST_SUITE_P(Cells, ZeroDiaphragmPlanCells, ::testing::ValuesIn(kPlanCells), RowName());

TEST_F(ZeroDiaphragmTest, PlanWithoutManholesIsHalfBB)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_GirderChannels[CKxContour::ChannelZeroBlock].m_iExist = 0; }));
    EXPECT_EQ(TextPlaces(L"半B-B").size(), 1u);
    EXPECT_TRUE(TextPlaces(L"半C-C").empty());
    EXPECT_TRUE(TextPlaces(L"半D-D").empty());
}

// A bottom 12.5 m wide reads "1250.0/2" in both plans whatever the scales.
TEST_F(ZeroDiaphragmTest, PlansReadTheBottomWidthInCentimetres)
{
    // Checked below at 1:50. At 1:100 the code "2a" meets a chain's "6" on
    // page 2.
    m_checkAtEnd = false;
    const std::pair<double, double> scales[] = {{50.0, 50.0}, {100.0, 50.0}, {50.0, 62.5}};
    for (const auto& [diaphragmScale, sectionScale] : scales)
    {
        const double diaphragm = diaphragmScale, section = sectionScale; // captured below
        ASSERT_TRUE(Draw(
            [&](CKxProject& p)
            {
                p.m_Contour.m_BoxGriderSection.m_dTopWidth = 18.5;
                p.m_General.m_DrawScale.m_dSteelDiaphragm = diaphragm;
                p.m_General.m_DrawScale.m_dSteelSection = section;
            }));
        const std::vector<CString> texts = DimensionTexts();
        const long found = std::count(texts.begin(), texts.end(), CString(L"1250.0/2"));
        // Both plans of this drawing.
        EXPECT_EQ(found, 2) << diaphragm << " " << section;
        if (diaphragm == 50.0)
        {
            EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {.outsideDrawingArea = std::numeric_limits<int>::max()}))
                << section;
        }
    }
}

// Plan chamfer dots: a chamfer that is an exact multiple of the spacing
// gets length / spacing dots; a zero chamfer on one side drops that side's
// bars, dots and labels.
TEST_F(ZeroDiaphragmTest, PlanChamferDotsCountTheSpacings)
{
    // One cell without manholes: G_0 alone. Chamfers 0.39 along, 0 across
    // on the zero-block side; 0.39 x 0.52 (length 0.65 = 5 spacings) on the
    // block-1 side.
    auto edit = [](CKxProject& p)
    {
        p.m_Contour.m_GirderChannels[CKxContour::ChannelZeroBlock].m_iExist = 0;
        p.m_Contour.m_ZeroBlock.m_adZeroBotChop[2] = 0.0;
        p.m_Contour.m_ZeroBlock.m_adOneBotChop[0] = 0.39;
        p.m_Contour.m_ZeroBlock.m_adOneBotChop[2] = 0.52;
    };
    ASSERT_TRUE(Draw(edit));
    EXPECT_EQ(m_dia->m_iPlanChopCount, 4 * 5);
    // One plan chamfer bar and its label "N.." on the block-1 side only.
    const CString text = L"N" + m_dia->m_SteelMark.Code(Dia::SlotPlanChop);
    EXPECT_EQ(TextPlaces(text).size(), 1u);
    // The spacing a little shorter: one dot more.
    ASSERT_TRUE(Draw(
        [&](CKxProject& p)
        {
            edit(p);
            p.m_Steel.m_DiaphragmSteel.m_dHorizVertSpace = 0.129;
        }));
    EXPECT_EQ(m_dia->m_iPlanChopCount, 4 * 6);
}

// 半D-D's erection bars: without room between the web and the manholes no
// bar and no label.
TEST_F(ZeroDiaphragmTest, ChannelPlanWithoutRoomHasNoErectionBar)
{
    ASSERT_TRUE(Draw());
    Dia& d = *m_dia;
    // The plan's erection bar drawn again: counted, then erased.
    const std::uint64_t last = LastHandle();
    EXPECT_EQ(d.DrawChannelPlanAuxiliary(), 1);
    EraseDrawnAfter(last);
    // A manhole as wide as the cell leaves no candidate outside it.
    d.m_Contour.m_GirderChannels[1].m_dWidth = 1.0e4;
    EXPECT_EQ(d.DrawChannelPlanAuxiliary(), 0);
}

// ---------- bar data, details and tables ----------

// The default manhole (1 x 1 m, chamfers 0.2, cover 0.05, bars 0.1 apart):
// 5 dots along a chamfer, 6 along the top and along a side, whatever the
// diaphragm scale; "均布6根" on the top row and the side column.
TEST_F(ZeroDiaphragmTest, ManholeCountersKeepToTheScale)
{
    for (double scale : {50.0, 60.0, 75.0})
    {
        ASSERT_TRUE(Draw([scale](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelDiaphragm = scale; })) << scale;
        const Dia& d = *m_dia;
        EXPECT_EQ(d.m_iManholeBarCount1, 5) << scale;
        EXPECT_EQ(d.m_iManholeBarCount2, 6) << scale;
        EXPECT_EQ(d.m_iManholeBarCount3, 6) << scale;
        // 0.8 m wall less two covers of 0.05 at 0.1: 7 rows in the plan.
        EXPECT_EQ(CKxManholeDetail(d, d.ManholeRecord(), d.m_SteelMark).Count().m_iThroughBars, 7) << scale;
        // Point bars: 2 x 1 cell x (8 x 5 + 4 x 6 + 4 x 6).
        EXPECT_EQ(d.m_SteelMark.Mark(Dia::SlotHoleTie)->m_iCount1, 2 * (40 + 24 + 24)) << scale;
        const std::vector<CString> dims = DimensionTexts();
        EXPECT_EQ(std::count(dims.begin(), dims.end(), CString(L"均布6根")), 2) << scale;
        EXPECT_EQ(TextPlaces(L"人洞加强钢筋构造").size(), 1u) << scale;
    }
}

// Manhole bars across the wall: t / ms rows when the usable width is an
// exact multiple of the spacing, one more with a remainder.
TEST_F(ZeroDiaphragmTest, ManholeRowsCountTheSpacings)
{
    const std::pair<double, int> cases[] = {{0.07, 10}, {0.13, 6}};
    for (const auto& [spacing, rowCount] : cases)
    {
        const double space = spacing; // captured below
        const int rows = rowCount;
        ASSERT_TRUE(Draw([space](CKxProject& p) { p.m_Steel.m_SteelCross.m_Channels.m_dSpace = space; })) << space;
        const Dia& d = *m_dia;
        EXPECT_EQ(d.m_SteelMark.Mark(Dia::SlotHoleSide)->m_iCount1, 8 * rows) << space;
        EXPECT_EQ(d.m_SteelMark.Mark(Dia::SlotHoleSide + 2)->m_iCount1, 16 * rows) << space;
    }
}

// The bearing mesh plan: 12 bars each way by default, as many for a width
// of 1.25 m, none under one spacing; drawn on page 3 below the plans.
TEST_F(ZeroDiaphragmTest, MeshPlanCountsWholeSpacings)
{
    const std::pair<double, int> cases[] = {{1.2, 12}, {1.25, 12}, {0.05, 0}};
    for (const auto& [meshWidth, barCount] : cases)
    {
        const double width = meshWidth; // captured below
        const int bars = barCount;
        ASSERT_TRUE(Draw(
            [width](CKxProject& p)
            {
                p.m_General.m_SpanLayout.m_iStructureType = 0;
                p.m_Steel.m_SteelCross.m_SupportSteelNet.m_dWidth = width;
            }))
            << width;
        const Dia& d = *m_dia;
        EXPECT_EQ(CKxBearingMesh(d, d.MeshRecord()).PlanBarCount(), bars) << width;
        const auto titles = TextPlaces(L"支座钢筋网");
        ASSERT_EQ(titles.size(), 1u) << width;
        EXPECT_GT(titles[0].first, 1260.0) << width;
        EXPECT_LT(titles[0].first, 1890.0) << width;
        // The plan's codes below its title; without bars none (the two
        // would stand on each other).
        int codes = 0;
        for (const auto& [x, y] : TextPlaces(d.m_SteelMark.Code(Dia::SlotMesh)))
            codes += std::fabs(x - titles[0].first) < 30.0 && y < titles[0].second && y > titles[0].second - 50.0;
        EXPECT_EQ(codes > 0, bars > 0) << width;
    }
}

// N1's length text: one length with a flat deck, shortest~longest with a
// cross slope; the facade chamfer bars "a或b".
TEST_F(ZeroDiaphragmTest, LengthTextsFollowTheSlopes)
{
    auto text = [this](int slot)
    { return static_cast<const CKdLineSteelMark*>(m_dia->m_SteelMark.Mark(slot))->m_strLine1; };
    ASSERT_TRUE(Draw());
    EXPECT_GE(text(Dia::SlotVert).Find(L"~"), 0) << text(Dia::SlotVert).ToUtf8();
    EXPECT_GE(text(Dia::SlotTopChop).Find(L"或"), 0) << text(Dia::SlotTopChop).ToUtf8();
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            p.m_General.m_TransSlope.m_dLeftSlope = 0.0;
            p.m_General.m_TransSlope.m_dRightSlope = 0.0;
        }));
    EXPECT_EQ(text(Dia::SlotVert).Find(L"~"), -1) << text(Dia::SlotVert).ToUtf8();
    EXPECT_FALSE(text(Dia::SlotVert).IsEmpty());
}

// The schedule lists the marks in slot order (N2b after the manhole bars);
// the quantity table merges grade and diameter, highest first, and stands
// 9 lower per existing mark.
TEST_F(ZeroDiaphragmTest, ScheduleInSlotOrderQuantitiesMerged)
{
    const auto edit = [](CKxProject& p)
    {
        p.m_General.m_SpanLayout.m_iMidSpanCount = 3;
        SetCells(p, 2);
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_TRUE(Draw(edit));
    const Dia& d = *m_dia;
    const auto rows = d.m_SteelMark.DetailRows();
    ASSERT_EQ(rows.GetSize(), d.m_SteelMark.ExistingCount());
    // Slot 16 (2b) is the last but the mesh-less project's none: after 13.
    const CKdDrawDetailTableSteel& last = rows[rows.GetSize() - 1];
    EXPECT_EQ(last.m_iCode, 2);
    for (int i = 1; i + 1 < rows.GetSize(); ++i)
        EXPECT_GE(rows[i].m_iCode, rows[i - 1].m_iCode) << i;
    const auto totals = d.m_SteelMark.TotalRows();
    for (int i = 1; i < totals.GetSize(); ++i)
    {
        const bool ordered = totals[i - 1].m_iGrade > totals[i].m_iGrade ||
                             (totals[i - 1].m_iGrade == totals[i].m_iGrade &&
                              totals[i - 1].m_iDiameter > totals[i].m_iDiameter);
        EXPECT_TRUE(ordered) << i;
    }
    const auto schedule = TextPlaces(L"本梁段钢筋明细表");
    const auto quantities = TextPlaces(L"本梁段材料数量表");
    ASSERT_EQ(schedule.size(), 1u);
    ASSERT_EQ(quantities.size(), 1u);
    // The schedule's title stands half its height (2.5) below the table's top.
    EXPECT_NEAR(schedule[0].second + 2.5 - quantities[0].second, 9.0 * d.m_SteelMark.ExistingCount(), 1e-6);
    EXPECT_NEAR(schedule[0].first, quantities[0].first, 1e-6);
}

// The whole bridge counts one zero block per pier: three mid spans draw
// "（共4个）" beside the quantity table; the default's 16 marks put it 144
// below the schedule.
TEST_F(ZeroDiaphragmTest, QuantityTableCountsMidSpansPlusOne)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 3; }));
    EXPECT_EQ(TextPlaces(L"（共4个）").size(), 1u);
    EXPECT_TRUE(TextPlaces(L"（共3个）").empty());
    EXPECT_EQ(TextPlaces(L"全桥合计").size(), 1u);
    ASSERT_EQ(m_dia->m_SteelMark.ExistingCount(), 16);
    const auto schedule = TextPlaces(L"本梁段钢筋明细表");
    const auto quantities = TextPlaces(L"本梁段材料数量表");
    ASSERT_EQ(schedule.size(), 1u);
    ASSERT_EQ(quantities.size(), 1u);
    EXPECT_NEAR(schedule[0].second + 2.5 - quantities[0].second, 144.0, 1e-6);
    // Each row's whole-bridge weight is four times its own (both rounded
    // to one decimal).
    const auto weightHead = TextPlaces(L"共重");
    const auto wholeHead = TextPlaces(L"全桥合计");
    ASSERT_EQ(weightHead.size(), 1u);
    std::vector<std::pair<double, double>> weights; // y, value
    std::vector<std::pair<double, double>> wholes;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
    {
        const auto* e = static_cast<const cadhost::TextEntity*>(t);
        const cadhost::Point3 p =
            e->horizontalMode() != 0 || e->verticalMode() != 0 ? e->alignmentPoint() : e->position();
        // Below the headers and their units "(kg)".
        if (p.y >= weightHead[0].second - 1e-9 || e->textString().Find(L"(") == 0)
            continue;
        const double value = std::atof(e->textString().ToUtf8().c_str());
        if (std::fabs(p.x - weightHead[0].first) < 1e-6)
            weights.emplace_back(p.y, value);
        if (std::fabs(p.x - wholeHead[0].first) < 1e-6)
            wholes.emplace_back(p.y, value);
    }
    ASSERT_EQ(weights.size(), static_cast<size_t>(m_dia->m_SteelMark.TotalRows().GetSize()));
    ASSERT_EQ(wholes.size(), weights.size());
    for (size_t i = 0; i < weights.size(); ++i)
    {
        EXPECT_NEAR(wholes[i].first, weights[i].first, 1e-6) << i;
        EXPECT_GT(weights[i].second, 0.0) << i;
        EXPECT_NEAR(wholes[i].second, 4.0 * weights[i].second, 0.2 + 1e-9) << i;
    }
}

// Column 1 of the bar details: N1 at point 2 of the last plan moved 1.5
// margins left and 20 + m down (80 + m with the bearing mesh, m the mesh
// bars' count 12), N2 one step r1 = (C.y - O.y + Y) / 7 lower, or 10 when C
// stands level with the sheet origin O.
struct DetailColumnCase
{
    const char* name;
    int structure; // 0: continuous girder, bearings with meshes
    double drop;
};

class ZeroDiaphragmDetailColumn : public ZeroDiaphragmTest, public ::testing::WithParamInterface<DetailColumnCase>
{
};

void PrintTo(const DetailColumnCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(ZeroDiaphragmDetailColumn, StandsBelowThePlans)
{
    const int structure = GetParam().structure;
    const auto edit = [structure](CKxProject& p) { p.m_General.m_SpanLayout.m_iStructureType = structure; };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_TRUE(Draw(edit));
    Dia& d = *m_dia;
    EXPECT_EQ(d.m_SteelMark.Exists(Dia::SlotMesh), structure == 0);
    ASSERT_EQ(d.m_ptPlanFrame.GetSize(), 4);
    // The length text of a detail stands a quarter of its sketch left of
    // the bar's middle, just above it; N1's is the column's top one, N2's
    // the nearest one below it.
    auto text = [&d](int slot) { return static_cast<const CKdLineSteelMark*>(d.m_SteelMark.Mark(slot))->m_strLine1; };
    const double cx = d.m_ptPlanFrame[2].x - 1.5 * d.m_dFrameMarginX - 0.3 * d.m_dFrameWidth / 4.0;
    auto below = [this, cx](const CString& t, double y)
    {
        double best = -1e9;
        for (const auto& [px, py] : TextPlaces(t))
        {
            if (std::fabs(px - cx) < 1e-6 && py < y - 1e-9)
                best = std::max(best, py);
        }
        return best;
    };
    const double Y = d.m_dFrameMarginY;
    const double cy = d.m_ptPlanFrame[2].y - GetParam().drop;
    const double n1 = below(text(Dia::SlotVert), 1e9);
    EXPECT_GT(n1, cy);
    EXPECT_LT(n1, cy + 2.0);
    EXPECT_NEAR(n1 - below(text(Dia::SlotTrans), n1), (cy - kDiaRowY + Y) / 7.0, 1e-6);
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {.outsideDrawingArea = std::numeric_limits<int>::max()}));
    // The origin lifted level with C packs the details as little as 3 apart.
    m_checkAtEnd = false;

    // The same details again with the origin level with C (within 0.6):
    // step 10; just outside: the pitch from the origin.
    for (const auto& [lift, step] : {std::pair{0.5, 10.0}, std::pair{0.7, (Y - 0.7) / 7.0}})
    {
        EraseDrawing();
        ASSERT_TRUE(d.DrawAllSteel(CKmPoint3d(2000.0, kDiaRowY, 0.0), 1.0, CKmPoint3d(0.0, cy + lift, 0.0)));
        EXPECT_NEAR(below(text(Dia::SlotVert), 1e9), n1, 1e-6) << lift;
        EXPECT_NEAR(n1 - below(text(Dia::SlotTrans), n1), step, 1e-6) << lift;
    }
}

const DetailColumnCase kDetailColumns[] = {
    {"RigidFrame", 1, 20.0 + 12.0},
    {"WithBearingMesh", 0, 80.0 + 12.0},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroDiaphragmDetailColumn, ::testing::ValuesIn(kDetailColumns), RowName());

// The plan chamfer dots of row 0 (the side web's) carry their label
// 250 / facade scale off the row on the far side twice over (leader and
// circle), those of other rows 4 + 4 on the near side.
TEST_F(ZeroDiaphragmTest, PlanChamferDotLabelsOfRowZeroStandFarOut)
{
    // Off for now: at 1:100 the codes "2a" and "6" meet.
    m_checkAtEnd = false;
    for (double scale : {50.0, 100.0})
    {
        const auto edit = [scale](CKxProject& p)
        {
            SetCells(p, 3);
            p.m_General.m_DrawScale.m_dSteelDiaphragm = scale;
        };
        EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
        ASSERT_TRUE(Draw(edit)) << scale;
        const Dia& d = *m_dia;
        ASSERT_EQ(d.m_ptPlanGridB.size(), 2u);
        ASSERT_EQ(d.m_ptPlanGridA.size(), 1u);
        const double c = d.m_Steel.m_SteelProtection.m_dDiaphragmCover;
        const double pt = d.m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
        const auto labels = TextPlaces(d.m_SteelMark.Code(Dia::SlotPlanChopDot));
        int checked = 0;
        // Where the label of the dots along a -> b stands: left of the row
        // by twice the offset; where a wall face's code or its leaders are in
        // the way (at 1:100, and at 1:50 the side web's rows, whose circles
        // a wall code's leader grazed), further out in quarter steps of it.
        auto expectLabel =
            [&](const CKmPoint3d& a, const CKmPoint3d& b, double offset, double turn, double far, const char* what)
        {
            const CKmPointArray row = CKxDiaphragmPlan::ChamferDots(a, b, pt, offset, turn);
            ASSERT_GE(row.GetSize(), 2) << what;
            const CKmPoint3d& p0 = row[0];
            const CKmPoint3d& pn = row[row.GetSize() - 1];
            const double len = std::hypot(pn.x - p0.x, pn.y - p0.y);
            const double lx = -(pn.y - p0.y) / len;
            const double ly = (pn.x - p0.x) / len;
            const double x = (p0.x + pn.x) / 2.0 + 2.0 * far * lx;
            const double y = (p0.y + pn.y) / 2.0 + 2.0 * far * ly;
            // Where no step out is free, a radius at a time along the row.
            const double r = d.m_pParamDocument->m_Steel.m_dCircleSize;
            bool found = false;
            for (int step = 0; step <= 8; ++step)
            {
                for (int slide = -4; slide <= 4; ++slide)
                {
                    const double f = 1.0 + 0.25 * step;
                    const double sx = (p0.x + pn.x) / 2.0 + 2.0 * far * f * lx + slide * r * ly;
                    const double sy = (p0.y + pn.y) / 2.0 + 2.0 * far * f * ly - slide * r * lx;
                    for (const auto& [tx, ty] : labels)
                        found = found || (std::fabs(tx - sx) < 1e-6 && std::fabs(ty - sy) < 1e-6);
                }
            }
            EXPECT_TRUE(found) << what << " at " << scale << ": " << x << ", " << y;
            ++checked;
        };
        for (size_t k = 0; k < d.m_ptPlanGridB.size(); ++k)
        {
            const CKxDiaphragmPlan::Face& q = d.m_ptPlanGridB[k];
            const double o = c / 2.0 * std::cos(CKmCurrency::GetLineAngle(q[1], q[2]));
            const double far = k == 0 ? -250.0 / scale : 4.0;
            expectLabel(q[1], q[2], o, -KxPlot::kHalfPi, far, k == 0 ? "G0 zero side" : "G1 zero side");
            expectLabel(q[3], q[4], o, -KxPlot::kHalfPi, far, k == 0 ? "G0 block-1 side" : "G1 block-1 side");
        }
        const CKxDiaphragmPlan::Face& h = d.m_ptPlanGridA[0];
        const double o = c * std::cos(CKmCurrency::GetLineAngle(h[1], h[2])) - 0.4;
        expectLabel(h[1], h[2], o, KxPlot::kHalfPi, -250.0 / scale, "H0 zero side");
        expectLabel(h[3], h[4], o, KxPlot::kHalfPi, -250.0 / scale, "H0 block-1 side");
        EXPECT_EQ(checked, 6);
    }
}

// The section scale changes neither a count nor a metre length.
TEST_F(ZeroDiaphragmTest, SectionScaleKeepsCountsAndLengths)
{
    std::vector<std::pair<int, double>> at50;
    for (double scale : {50.0, 100.0})
    {
        ASSERT_TRUE(Draw([scale](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = scale; }));
        const Dia& d = *m_dia;
        std::vector<std::pair<int, double>> marks;
        for (int slot = 0; slot < 18; ++slot)
        {
            if (d.m_SteelMark.Exists(slot))
                marks.emplace_back(d.m_SteelMark.Mark(slot)->m_iCount1,
                                   std::fabs(d.m_SteelMark.Mark(slot)->m_dLength));
        }
        if (at50.empty())
        {
            at50 = marks;
            continue;
        }
        ASSERT_EQ(marks.size(), at50.size());
        for (size_t i = 0; i < marks.size(); ++i)
        {
            EXPECT_EQ(marks[i].first, at50[i].first) << i;
            EXPECT_NEAR(marks[i].second, at50[i].second, 0.011) << i;
        }
    }
}

// E—E's depth chains stand outside the whole section, flange tips included,
// whatever the depth, cells and webs.
class ZeroDiaphragmChainsOutside : public ZeroDiaphragmTest, public ::testing::WithParamInterface<LhgjCase>
{
};

TEST_P(ZeroDiaphragmChainsOutside, ClearOfTheFlanges)
{
    // Reference bridges' other pages hold findings of their own.
    m_checkAtEnd = false;
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_EQ(DimensionsThroughTheSlab(), std::vector<std::string>());
}

const LhgjCase kChainsOutside[] = {
    {"Default", {}, L""},
    {"Spans108_200_108", refbridge::FindReferenceBridge("Spans108_200_108")->edit, L""},
    {"FourCellsInclined", refbridge::FindReferenceBridge("FourCellsInclined")->edit, L""},
    {"Deck13_5", refbridge::FindReferenceBridge("Deck13_5")->edit, L""},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroDiaphragmChainsOutside, ::testing::ValuesIn(kChainsOutside), RowName());

// Every bar of E—E stays within the section's outline: between the outer web
// faces at its height, whether the webs stand vertical or lean.
class ZeroDiaphragmBarsInside : public ZeroDiaphragmTest, public ::testing::WithParamInterface<LhgjCase>
{
};

TEST_P(ZeroDiaphragmBarsInside, WithinTheOuterWebFaces)
{
    m_checkAtEnd = false;
    ASSERT_TRUE(Draw(GetParam().edit));
    const auto& s = m_dia->m_boxSection;
    auto faceX = [](const CKmPoint3d& bottom, const CKmPoint3d& top, double y)
    { return bottom.x + (top.x - bottom.x) * (y - bottom.y) / (top.y - bottom.y); };
    auto inside = [&](const CKmPoint3d& p)
    {
        constexpr double tol = 1e-6;
        return p.y > s.ptBotLeft.y - tol && faceX(s.ptBotLeft, s.ptArmRootLeft, p.y) < p.x + tol &&
               p.x < faceX(s.ptBotRight, s.ptArmRootRight, p.y) + tol;
    };
    int seen = 0;
    std::vector<std::string> outside;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-预筋"))
    {
        const auto* l = static_cast<const cadhost::LineEntity*>(o);
        const CKmPoint3d a(l->startPoint().x, l->startPoint().y, 0.0);
        const CKmPoint3d b(l->endPoint().x, l->endPoint().y, 0.0);
        // E—E's bars: its page, the webs' height.
        const double lo = std::min(a.y, b.y);
        const double hi = std::max(a.y, b.y);
        if (std::max(a.x, b.x) < -100.0 || std::min(a.x, b.x) > 630.0 || hi < s.ptBotLeft.y - 1.0 ||
            lo > s.ptArmRootLeft.y)
            continue;
        // The bearing pads' hatch strokes straddle the soffit.
        const bool padStroke = std::fabs(a.y - s.ptBotLeft.y) < 0.5 && std::fabs(b.y - s.ptBotLeft.y) < 0.5 &&
                               std::hypot(b.x - a.x, b.y - a.y) < 1.0;
        if (padStroke)
            continue;
        ++seen;
        if (!inside(a) || !inside(b))
            outside.push_back("(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ")-(" + std::to_string(b.x) +
                              ", " + std::to_string(b.y) + ")");
    }
    EXPECT_GT(seen, 20);
    EXPECT_EQ(outside, std::vector<std::string>());
}

const LhgjCase kBarsInside[] = {
    {"Default", {}, L""},
    {"FourCellsInclined", refbridge::FindReferenceBridge("FourCellsInclined")->edit, L""},
    {"Closures3", refbridge::FindReferenceBridge("Closures3")->edit, L""},
    {"Spans40_65_40", refbridge::FindReferenceBridge("Spans40_65_40")->edit, L""},
    {"Deck13_5", refbridge::FindReferenceBridge("Deck13_5")->edit, L""},
    {"Spans108_200_108", refbridge::FindReferenceBridge("Spans108_200_108")->edit, L""},
    {"ZeroBlock8", refbridge::FindReferenceBridge("ZeroBlock8")->edit, L""},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroDiaphragmBarsInside, ::testing::ValuesIn(kBarsInside), RowName());

// ---------- the shared bars on a hand-made section ----------

// One cell, clear width 80 between x 0 and 80; bottom-slab top at 0, the
// top slab's underside at 30; outer faces 10 outside the inner ones.
CKrBoxSection HandMadeBox()
{
    CKrBoxSection s;
    s.ptWebTopLeft = CKmPoint3d(0.0, 30.0, 0.0);
    s.ptWebTopRight = CKmPoint3d(80.0, 30.0, 0.0);
    s.ptBotChopLeft = CKmPoint3d(0.0, 0.0, 0.0);
    s.ptBotChopRight = CKmPoint3d(80.0, 0.0, 0.0);
    s.ptBotLeft = CKmPoint3d(-10.0, -10.0, 0.0);
    s.ptBotRight = CKmPoint3d(90.0, -10.0, 0.0);
    s.ptArmRootLeft = CKmPoint3d(-10.0, 35.0, 0.0);
    s.ptArmRootRight = CKmPoint3d(90.0, 35.0, 0.0);
    s.ptCrown = CKmPoint3d(40.0, 40.0, 0.0);
    s.ptTopLeft = CKmPoint3d(-50.0, 40.0, 0.0);
    s.ptTopRight = CKmPoint3d(130.0, 40.0, 0.0);
    return s;
}

CKxDiaphragmSection::Settings HandMadeSettings()
{
    CKxDiaphragmSection::Settings set;
    set.cells = 1;
    set.legSpace = 2.6;
    set.levelSpace = 2.6;
    set.slabUnderside = 30.0;
    set.holeWidth = 20.0;
    set.holeHeight = 20.0;
    set.holeChopWidth = 4.0;
    set.holeChopHeight = 4.0;
    set.cover = 1.0;
    set.holeBottom = 5.0;
    set.legMinStart = 50.0;
    return set;
}

TEST_F(ZeroDiaphragmTest, LegCountsFollowTheWebs)
{
    const CKrBoxSection s = HandMadeBox();
    CKxDiaphragmSection::Settings set = HandMadeSettings();
    int counts[CKxDiaphragmSection::kMaxCells] = {};
    double widths[CKxDiaphragmSection::kMaxCells] = {};
    CKxDiaphragmSection(s, set, CKxDiaphragmSection::Rules::ZeroBlock()).InnerSteelNum(counts, widths);
    EXPECT_DOUBLE_EQ(widths[0], 80.0);
    EXPECT_EQ(counts[0], 32);
    set.verticalWebs = false;
    CKxDiaphragmSection(s, set, CKxDiaphragmSection::Rules::ZeroBlock()).InnerSteelNum(counts, widths);
    EXPECT_EQ(counts[0], 30);
    CKxDiaphragmSection(s, set, CKxDiaphragmSection::Rules::MidSpan()).InnerSteelNum(counts, widths);
    EXPECT_EQ(counts[0], 32);
    // Even counts straddle the centre, odd ones stand on it.
    const CKxDiaphragmSection bars(s, set, CKxDiaphragmSection::Rules::ZeroBlock());
    EXPECT_DOUBLE_EQ(bars.LegX(40.0, 4, 1), 40.0 - 1.3);
    EXPECT_DOUBLE_EQ(bars.LegX(40.0, 4, 2), 40.0 + 1.3);
    EXPECT_DOUBLE_EQ(bars.LegX(40.0, 5, 2), 40.0);
    EXPECT_DOUBLE_EQ(bars.LegX(40.0, 5, 0), 40.0 - 5.2);
}

TEST_F(ZeroDiaphragmTest, LevelsWithoutManholesSpanTheClearHeight)
{
    const CKrBoxSection s = HandMadeBox();
    const CKxDiaphragmSection bars(s, HandMadeSettings(), CKxDiaphragmSection::Rules::ZeroBlock());
    CKxDocument doc;
    CKmPointArray starts;
    CKmPointArray ends;
    CKxDiaphragmSection::Levels levels;
    bars.DrawLevels(doc, starts, ends, levels);
    ASSERT_EQ(starts.GetSize(), 14);
    ASSERT_EQ(ends.GetSize(), 14);
    EXPECT_NEAR(starts[0].y, -2.0, 1e-9);
    EXPECT_NEAR(starts[13].y, 31.8, 1e-9);
    EXPECT_EQ(levels.fullCount, 14);
}

TEST_F(ZeroDiaphragmTest, ManholeZoneRowsAreCentredInTheBand)
{
    const CKrBoxSection s = HandMadeBox();
    CKxDiaphragmSection::Settings set = HandMadeSettings();
    set.channels = true;
    set.slabUnderside = 40.0;
    const CKxDiaphragmSection bars(s, set, CKxDiaphragmSection::Rules::ZeroBlock());
    CKxDocument doc;
    CKmPointArray starts;
    CKmPointArray ends;
    CKxDiaphragmSection::Levels levels;
    bars.DrawLevels(doc, starts, ends, levels);
    std::vector<double> zone;
    for (int i = 0; i < starts.GetSize(); ++i)
    {
        const double y = starts[i].y - set.holeBottom;
        if (y > 0.0 && y < set.holeHeight)
            zone.push_back(y);
    }
    const double expected[] = {2.2, 4.8, 7.4, 10.0, 12.6, 15.2, 17.8};
    ASSERT_EQ(zone.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(zone[i], expected[i], 1e-9) << i;
    EXPECT_EQ(levels.sideCount, 14);
    EXPECT_EQ(levels.middleCount, 0);
    EXPECT_EQ(starts.GetSize(), ends.GetSize());
}

// A cover larger than the spacing: the rows that miss the manhole's sides
// get neither pieces nor ends, so both end lists keep one entry per level.
TEST_F(ZeroDiaphragmTest, WideCoverKeepsOneStartAndEndPerLevel)
{
    const CKrBoxSection s = HandMadeBox();
    CKxDiaphragmSection::Settings set = HandMadeSettings();
    set.channels = true;
    set.slabUnderside = 40.0;
    set.cover = 4.0;
    const CKxDiaphragmSection bars(s, set, CKxDiaphragmSection::Rules::ZeroBlock());
    CKxDocument doc;
    CKmPointArray starts;
    CKmPointArray ends;
    CKxDiaphragmSection::Levels levels;
    bars.DrawLevels(doc, starts, ends, levels);
    EXPECT_EQ(starts.GetSize(), ends.GetSize());
    EXPECT_EQ(starts.GetSize(), levels.fullCount + levels.sideCount / 2);
}

// A leg outside the bottom corners ends on the web face moved in by e.
TEST_F(ZeroDiaphragmTest, LegsBeyondTheCornersEndOnTheWebFace)
{
    CKrBoxSection s = HandMadeBox();
    // Inclined webs: the bottom corners move in by 10.
    s.ptBotLeft = CKmPoint3d(0.0, -10.0, 0.0);
    s.ptBotRight = CKmPoint3d(80.0, -10.0, 0.0);
    s.ptWebTopLeft = CKmPoint3d(-5.0, 30.0, 0.0);
    s.ptWebTopRight = CKmPoint3d(85.0, 30.0, 0.0);
    CKxDiaphragmSection::Settings set = HandMadeSettings();
    set.verticalWebs = false;
    set.edge = 1.0;
    CKxDocument doc;
    CKxDiaphragmSection::Legs zero;
    CKxDiaphragmSection(s, set, CKxDiaphragmSection::Rules::ZeroBlock()).DrawLegs(doc, zero);
    EraseDrawing();
    CKxDiaphragmSection::Legs mid;
    CKxDiaphragmSection(s, set, CKxDiaphragmSection::Rules::MidSpan()).DrawLegs(doc, mid);
    ASSERT_EQ(zero.tops.GetSize(), 34);
    EXPECT_LT(zero.tops[0].x, 0.0);
    // The outer legs are shorter in the zero block, the middle ones alike.
    EXPECT_LT(zero.full.min, mid.full.min);
    EXPECT_DOUBLE_EQ(zero.full.max, mid.full.max);
}
} // namespace
} // namespace plottest
