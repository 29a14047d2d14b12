// The prestress cross-section sheet: section titles and page layout, the
// progress meter, the anchored-duct symbol and the notes, the code table's
// placement, the closure ducts of a two-cell box, the key renumbering of
// DMT, the side-span bottom ducts of a page, a second DrawSect and DMT on
// the default project.
#include "CKxDrawCommand.h"
#include "CKxDrawPretensionCode.h"
#include "CKxDrawPretensionSect.h"
#include "CKxPretensionSheet.h"
#include "TendonTestUtil.h"

#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "KxPlotConstants.h"

#include "CKxProject.h"
#include "CKxStrandBundle.h"
#include "CKxTrigidContour.h"

#include "CKdDraw.h"
#include "CKmStringOperator.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "HostApplication.h"
#include "TextEntities.h"

#include "ReferenceBridges.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace plottest;

namespace {

class SectTest : public TendonTest
{
protected:
    // A section object handed over as DMT hands it (the project's section
    // scale 100, keys renumbered).
    void HandOverSect(CKxDrawPretensionSect& sect) const
    {
        m_driver->HandOverFrame(sect);
        sect.m_contour = m_driver->m_objContour;
        sect.m_bundle = m_driver->m_objBundle;
        CKxPretensionSheet::RenumberKeys(sect.m_bundle);
        sect.InitByDocument(m_driver.get());
        sect.m_dViewScale[KxPlot::kSectionView] = 100.0;
    }

    static std::vector<const cadhost::CircleEntity*> Circles(const wchar_t* layer = nullptr)
    {
        std::vector<const cadhost::CircleEntity*> out;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, layer))
            out.push_back(static_cast<const cadhost::CircleEntity*>(o));
        return out;
    }

    static const cadhost::TextEntity* FindText(const CString& text)
    {
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
            const auto* t = static_cast<const cadhost::TextEntity*>(o);
            if (t->textString() == text)
                return t;
        }
        return nullptr;
    }
};

std::vector<std::string> Utf8(const std::vector<CString>& texts)
{
    std::vector<std::string> out;
    for (const CString& t : texts)
        out.push_back(t.ToUtf8());
    return out;
}

// ---------- titles ----------

struct TitleCase
{
    const char* name;
    int segments;
    std::vector<std::string> titles;
};

std::vector<std::string> FourteenSegments()
{
    std::vector<std::string> t = {"20-20", "19-19，21-21"};
    for (int c = 18; c >= 4; --c)
        t.push_back(std::to_string(c) + "-" + std::to_string(c));
    t.push_back("1-1");
    for (int c = 22; c <= 35; ++c)
        t.push_back(std::to_string(c) + "-" + std::to_string(c));
    return t;
}

class SectTitles : public SectTest, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(SectTitles, NumberTheSectionsFromThePierTop)
{
    const TitleCase& c = GetParam();
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    sect.m_contour.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount = c.segments;
    EXPECT_EQ(Utf8(sect.GetSectTitles()), c.titles);
}

const TitleCase kTitleCases[] = {
    {"FourteenSegments", 14, FourteenSegments()},
    {"NoSegment", 0, {"6-6", "5-5，7-7", "4-4", "1-1"}},
};

INSTANTIATE_TEST_SUITE_P(Sect, SectTitles, ::testing::ValuesIn(kTitleCases), RowName());

// No segment: four pages (one side-span joint), the meter over 4 steps,
// restored at the end.
TEST_F(SectTest, NoSegmentDrawsFourPagesWithAMeterOfFour)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 0; }));
    std::FILE* meter = std::tmpfile();
    ASSERT_NE(meter, nullptr);
    cadhost::host().editor().setProgressStream(meter);
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    sect.DrawSect(CKmPoint3d(0.0, -1000.0, 0.0));
    cadhost::host().editor().setProgressStream(nullptr);
    std::rewind(meter);
    std::string shown;
    for (int ch = std::fgetc(meter); ch != EOF; ch = std::fgetc(meter))
        shown.push_back(static_cast<char>(ch));
    std::fclose(meter);
    EXPECT_NE(shown.find("预应力断面图"), std::string::npos);
    // Steps 0 .. 3 of 4: the last at 75 %.
    EXPECT_NE(shown.find(" 75%\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("100%"), std::string::npos);
    EXPECT_FALSE(cadhost::host().editor().isProgressActive());
    EXPECT_EQ(FramePlaces().size(), 4u);
    for (const char* title : {"6-6", "5-5，7-7", "4-4", "1-1"})
        EXPECT_NE(FindText(CString::FromUtf8(title)), nullptr) << title;
}

// ---------- DMT on the default project ----------

TEST_F(SectTest, DmtDrawsThirtyTwoPagesInThreeRows)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    std::FILE* meter = std::tmpfile();
    ASSERT_NE(meter, nullptr);
    cadhost::host().editor().setProgressStream(meter);
    CKxDrawCommand::DoCommand_DMT();
    cadhost::host().editor().setProgressStream(nullptr);
    std::rewind(meter);
    std::string shown;
    for (int ch = std::fgetc(meter); ch != EOF; ch = std::fgetc(meter))
        shown.push_back(static_cast<char>(ch));
    std::fclose(meter);
    // 2 x 14 + 4 steps, the last (31) at 96 %.
    EXPECT_NE(shown.find(" 96%\n"), std::string::npos);
    EXPECT_FALSE(cadhost::host().editor().isProgressActive());
    EXPECT_TRUE(m_messages.Messages().empty());

    const std::vector<std::pair<double, double>> frames = FramePlaces();
    ASSERT_EQ(frames.size(), 32u);
    std::map<double, std::vector<double>> rows;
    for (const auto& [x, y] : frames)
        rows[y].push_back(x);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[-1000.0].size(), 2u);
    EXPECT_EQ(rows[-1365.0].size(), 16u);
    EXPECT_EQ(rows[-1730.0].size(), 14u);
    for (auto& [y, xs] : rows)
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_DOUBLE_EQ(xs[i], 505.0 * static_cast<double>(i)) << y;

    // Titles 215 right of and 277 above their page corner, in page order; a
    // shallow section moves down with its title into the free height.
    const std::vector<std::string> titles = FourteenSegments();
    for (size_t i = 0; i < titles.size(); ++i) {
        const cadhost::TextEntity* t = FindText(CString::FromUtf8(titles[i]));
        ASSERT_NE(t, nullptr) << titles[i];
        const auto box = t->geomExtents(db());
        const double cx = (box.minPoint().x + box.maxPoint().x) / 2.0;
        EXPECT_NEAR(cx, frames[i].first + 215.0, 1e-6) << titles[i];
        if (i < 2)
            EXPECT_NEAR(box.minPoint().y, frames[i].second + 277.0, 3.0) << titles[i];
        else
            EXPECT_LT(box.minPoint().y, frames[i].second + 277.0 + 3.0) << titles[i];
        // Clear of the code tables stacked above the deck.
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-标注"))
        {
            const auto code = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
            EXPECT_FALSE(code.minPoint().x < box.maxPoint().x && box.minPoint().x < code.maxPoint().x &&
                         code.minPoint().y < box.maxPoint().y && box.minPoint().y < code.maxPoint().y)
                << titles[i] << " on " << static_cast<const cadhost::TextEntity*>(o)->textString().ToUtf8();
        }
    }
    // Every page inside its drawing area; the notes of the joint and girder
    // end pages at (305, 57).
    for (const auto& [x, y] : frames) {
        std::vector<std::string> outside;
        EXPECT_GT(CheckPageArea(x, y, outside), 0);
        EXPECT_TRUE(outside.empty()) << x << ", " << y << ": " << (outside.empty() ? "" : outside[0]);
    }
    int notes = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注")) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        const auto box = t->geomExtents(db());
        for (size_t i = 2; i < frames.size(); ++i)
            if (std::abs(box.minPoint().x - (frames[i].first + 305.0)) < 1.0 &&
                std::abs(box.minPoint().y - (frames[i].second + 57.0)) < 3.0)
                ++notes;
    }
    EXPECT_EQ(notes, 30);
    // Passing ducts 50 mm at 1:100.
    int passing = 0;
    for (const cadhost::CircleEntity* c : Circles(L"KW-预筋"))
        passing += std::abs(c->radius() - 0.5) < 1e-9 ? 1 : 0;
    EXPECT_GT(passing, 100);
    // No two texts overlap, no duct symbol drawn twice, every chain adds up.
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    EXPECT_TRUE(KeepsTheTextGap(db()));
    SaveDrawing("DMT");
}

// DMT on variants of the default project: the dimension texts of different
// chains, the box caption and the code tables keep clear of each other, a
// place shows one duct symbol, and a page whose code tables stack high above
// the deck (two and three cells, no segment) moves down under its title and
// inside its drawing area; the notes under the zero-block end keep clear of
// the web tables hanging below a shallow box (no segment).
struct DmtCheckRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    drawcheck::KnownFindings known; // overlapping texts, outside, duplicates, chains
    // Pairs of dimension texts closer than 0.3 of their height (known, may
    // only shrink): the duct chains of two and three cells stand dense.
    int crowded;
    // The data check accepts the project (the segment counts' do not: their
    // spans' lengths no longer close).
    bool accepted = true;
};

const DmtCheckRow kDmtCheckRows[] = {
    {"TwoCells", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }, {}, 47},
    // Three cells on the 17 m deck they need.
    // (32 since BH1 and BH2 stand where their plans stepped.)
    {"ThreeCells", [](CKxProject& p) { SetCells(p, 3); }, {}, 32},
    // Three tendons anchored at one place: three symbols, stacked.
    {"ThreeSegments", [](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 3; }, {}, 0, false},
    {"NoSegment", [](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 0; }, {}, 1, false},
};

class DmtDrawingCheck : public SectTest, public ::testing::WithParamInterface<DmtCheckRow>
{
};

TEST_P(DmtDrawingCheck, PagesStayWithinTheirKnownFindings)
{
    const std::vector<CString> errors = DataCheckErrors(GetParam().edit);
    EXPECT_EQ(errors.empty(), GetParam().accepted) << (errors.empty() ? std::string() : errors[0].ToUtf8());
    WriteProject("variant.bxp", GetParam().edit);
    SetCurrentProject(m_folder / "variant.bxp");
    CKxDrawCommand::DoCommand_DMT();
    EXPECT_GE(FramePlaces().size(), 4u);
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db(), {}, 0.3);
    EXPECT_LE(drawcheck::CountOf(findings, drawcheck::FindingKind::CrowdedDimensionTexts), GetParam().crowded)
        << drawcheck::FindingsText(findings);
    SaveDrawing(std::string("DMT_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Sect, DmtDrawingCheck, ::testing::ValuesIn(kDmtCheckRows), RowName());

// ---------- symbols and notes ----------

struct AnchorCase
{
    const char* name;
    double scale;
    double radius;
};

class AnchorDuct : public SectTest, public ::testing::WithParamInterface<AnchorCase>
{
};

TEST_P(AnchorDuct, CircleCrossAndSquareFollowTheScale)
{
    const AnchorCase& c = GetParam();
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    sect.m_dViewScale[KxPlot::kSectionView] = c.scale;
    sect.DrawAnchorDuct(CKmPoint3d(10.0, 20.0, 0.0));
    const auto circles = Circles(L"KW-预筋");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0]->radius(), c.radius);
    const auto lines = entities(cadhost::ObjectType::Line, L"KW-虚线");
    ASSERT_EQ(lines.size(), 2u);
    for (const cadhost::DbObject* o : lines) {
        const auto box = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        EXPECT_NEAR(std::max(box.maxPoint().x - box.minPoint().x, box.maxPoint().y - box.minPoint().y),
                    3.6 * c.radius, 1e-9);
    }
    const auto squares = entities(cadhost::ObjectType::Polyline, L"KW-文本");
    ASSERT_EQ(squares.size(), 1u);
    const auto box = static_cast<const cadhost::Entity*>(squares[0])->geomExtents(db());
    EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 3.0 * c.radius, 1e-9);
    EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 3.0 * c.radius, 1e-9);
}

const AnchorCase kAnchorCases[] = {{"OneToHundred", 100.0, 1.0}, {"OneToFifty", 50.0, 2.0}};
INSTANTIATE_TEST_SUITE_P(Sect, AnchorDuct, ::testing::ValuesIn(kAnchorCases), RowName());

struct AnchorPairCase
{
    const char* name;
    CKmVector3d apart; // the second anchor from the first
    double radius;     // each circle's radius at 1:100 once fitted
};

// Anchors at 1:100 (radius 1, square 3 wide, cross 3.6 long): a pair closer
// than that is drawn smaller, its crosses' arms a tenth of the pitch apart.
const AnchorPairCase kAnchorPairs[] = {
    {"FarApartKeepTheirSize", CKmVector3d(10.0, 0.0, 0.0), 1.0},
    {"ElevenCentimetresAcross", CKmVector3d(1.1, 0.0, 0.0), 0.9 * 1.1 / 2.0 / 1.8},
    {"AboveEachOther", CKmVector3d(0.0, 2.9, 0.0), 0.9 * 2.9 / 2.0 / 1.8},
    {"AslantTheLargerOffsetCounts", CKmVector3d(1.1, 3.0, 0.0), 0.9 * 3.0 / 2.0 / 1.8},
};

class AnchorPair : public SectTest, public ::testing::WithParamInterface<AnchorPairCase>
{
};

TEST_P(AnchorPair, SymbolsFitThePitchWithoutOverlapping)
{
    const AnchorPairCase& c = GetParam();
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    sect.m_dViewScale[KxPlot::kSectionView] = 100.0;
    const CKmPoint3d a(10.0, 20.0, 0.0);
    sect.DrawAnchorDuct(a, L"T1");
    sect.DrawAnchorDuct(a + c.apart, L"T2");
    sect.FitAnchors();
    const auto circles = Circles(L"KW-预筋");
    ASSERT_EQ(circles.size(), 2u);
    // Sizes are kept on a grid of a millionth.
    for (const auto* circle : circles)
        EXPECT_NEAR(circle->radius(), c.radius, 1e-6);
    std::vector<cadhost::Extents3> boxes;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-文本"))
        boxes.push_back(static_cast<const cadhost::Entity*>(o)->geomExtents(db()));
    ASSERT_EQ(boxes.size(), 2u);
    for (const cadhost::Extents3& box : boxes)
        EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 3.0 * c.radius, 3e-6);
    const cadhost::Extents3& p = boxes[0];
    const cadhost::Extents3& q = boxes[1];
    const bool overlap = p.minPoint().x < q.maxPoint().x && q.minPoint().x < p.maxPoint().x &&
                         p.minPoint().y < q.maxPoint().y && q.minPoint().y < p.maxPoint().y;
    EXPECT_FALSE(overlap);
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-虚线")) {
        const auto box = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        EXPECT_NEAR(std::max(box.maxPoint().x - box.minPoint().x, box.maxPoint().y - box.minPoint().y),
                    3.6 * c.radius, 4e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Sect, AnchorPair, ::testing::ValuesIn(kAnchorPairs), RowName());

// A section's anchors come in one size: a third anchor far from a close pair
// is drawn as small as they are.
TEST_F(SectTest, AnchorsOfASectionShareOneSize)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    sect.m_dViewScale[KxPlot::kSectionView] = 100.0;
    sect.DrawAnchorDuct(CKmPoint3d(10.0, 20.0, 0.0), L"T1");
    sect.DrawAnchorDuct(CKmPoint3d(11.1, 20.0, 0.0), L"T2");
    sect.DrawAnchorDuct(CKmPoint3d(30.0, 20.0, 0.0), L"T3");
    sect.FitAnchors();
    const auto circles = Circles(L"KW-预筋");
    ASSERT_EQ(circles.size(), 3u);
    for (const auto* circle : circles)
        EXPECT_NEAR(circle->radius(), 0.9 * 1.1 / 2.0 / 1.8, 1e-6);
}

struct NoteCase
{
    const char* name;
    int diameter;
    int strands;
    const char* anchor;
};

class SectNote : public SectTest, public ::testing::WithParamInterface<NoteCase>
{
};

TEST_P(SectNote, ThirdLineNamesTheAnchor)
{
    const NoteCase& c = GetParam();
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    sect.m_bundle.m_StrandSpecifications.m_iDiameter = c.diameter;
    sect.m_bundle.m_StrandSpecifications.m_iDefaultProngNum = c.strands;
    const CStringArray lines = sect.GetNoteLines();
    ASSERT_EQ(lines.GetSize(), 5);
    EXPECT_EQ(lines[2].ToUtf8(), std::string("[*]图中符号         表示群锚") + c.anchor + "型张拉锚具。");
}

const NoteCase kNoteCases[] = {
    {"Default", 0, 5, "12-5"},       {"Phi12_9", 1, 5, "12-5"}, {"Phi15_24", 2, 5, "15-5"},
    {"Phi15_7", 3, 5, "15-5"},       {"Phi17_8", 4, 7, "17-7"}, {"Phi21_8", 5, 5, "21-5"},
    {"Phi28_0", 6, 12, "28-12"},     {"OutOfRange", 9, 5, "12-5"},
};
INSTANTIATE_TEST_SUITE_P(Sect, SectNote, ::testing::ValuesIn(kNoteCases), RowName());

TEST_F(SectTest, NoteLegendSymbolsStandAtFixedOffsets)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    sect.DrawSectNote(CKmPoint3d(0.0, 0.0, 0.0));
    const double h = sect.m_pParamDocument->m_Note.m_dHeight;
    EXPECT_DOUBLE_EQ(sect.m_pParamDocument->m_Note.m_dLineSpace, 5.5);
    std::vector<std::pair<double, double>> centres;
    for (const cadhost::CircleEntity* c : Circles(L"KW-预筋"))
        centres.emplace_back(c->center().x, c->center().y);
    const std::vector<std::pair<double, double>> expected = {
        {6 * h, -5 * h}, {6 * h, -5 * h - 6.0}, {6 * h, -5 * h - 11.0}};
    EXPECT_EQ(centres, expected);
    EXPECT_EQ(entities(cadhost::ObjectType::Hatch, L"KW-文本").size(), 1u);
}

// ---------- code table ----------

class CodeTableTest : public SectTest
{
protected:
    void SetUp() override
    {
        SectTest::SetUp();
        ASSERT_TRUE(PrepareDriver());
        m_code.InitByDocument(m_driver.get());
        // Reference line level from (-100, 0) to (50, 0), rising to (100, 10).
        CKmPoint3d a(-100.0, 0.0, 0.0), b(50.0, 0.0, 0.0), c(100.0, 10.0, 0.0);
        m_line.Add(a);
        m_line.Add(b);
        m_line.Add(c);
    }
    CKxCodeItems Items(std::initializer_list<std::pair<double, double>> xDepths, bool byRow)
    {
        CKxPointArray points;
        CStringArray codes;
        for (const auto& [x, depth] : xDepths) {
            CKmPoint3d p(x, -depth, 0.0);
            points.Add(p);
            codes.Add(CString(L"c"));
        }
        CKxCodeItems items = CKxDrawPretensionCode::BuildItems(points, codes, m_line, byRow);
        m_code.ArrangeCode(items);
        if (byRow)
            for (auto& item : items)
                std::swap(item.m_iRow, item.m_iColumn);
        return items;
    }
    static std::vector<std::pair<int, int>> Cells(const CKxCodeItems& items)
    {
        std::vector<std::pair<int, int>> out;
        for (const auto& item : items)
            out.emplace_back(item.m_iColumn, item.m_iRow);
        return out;
    }
    CKxDrawPretensionCode m_code;
    CKxPointArray m_line;
};

TEST_F(CodeTableTest, OneColumnTakesWholeRows)
{
    EXPECT_EQ(Cells(Items({{5.0, 1.0}, {5.0, 3.0}, {5.0, 2.0}}, false)),
              (std::vector<std::pair<int, int>>{{10, 10}, {10, 20}, {10, 30}}));
}

// Two tendons given one place (the default project's Z1 and Z4 at mid span)
// take two cells, not one.
TEST_F(CodeTableTest, TwoTendonsAtOnePlaceTakeTwoCells)
{
    EXPECT_EQ(Cells(Items({{5.0, 1.0}, {5.0, 1.0}}, false)),
              (std::vector<std::pair<int, int>>{{10, 10}, {10, 20}}));
    EXPECT_EQ(Cells(Items({{1.0, 1.0}, {1.0, 1.0}, {2.0, 1.0}}, true)),
              (std::vector<std::pair<int, int>>{{10, 10}, {20, 10}, {30, 10}}));
}

TEST_F(CodeTableTest, AlternatingColumnsTakeHalfRows)
{
    EXPECT_EQ(Cells(Items({{1.0, 1.0}, {1.0, 3.0}, {2.0, 2.0}}, false)),
              (std::vector<std::pair<int, int>>{{10, 10}, {20, 15}, {10, 20}}));
}

TEST_F(CodeTableTest, ByColumnAndByRowStaggerTheOtherWay)
{
    // A (x1, d1), B (x2, d2), C (x3, d1).
    const auto byColumn = Items({{1.0, 1.0}, {2.0, 2.0}, {3.0, 1.0}}, false);
    ASSERT_EQ(byColumn.size(), 3u);
    std::map<double, std::pair<int, int>> at;
    for (const auto& item : byColumn)
        at[item.m_ptPlace.x] = {item.m_iColumn, item.m_iRow};
    EXPECT_EQ(at[1.0], std::make_pair(10, 10));
    EXPECT_EQ(at[2.0], std::make_pair(20, 15));
    EXPECT_EQ(at[3.0], std::make_pair(30, 10));
    at.clear();
    for (const auto& item : Items({{1.0, 1.0}, {2.0, 2.0}, {3.0, 1.0}}, true))
        at[item.m_ptPlace.x] = {item.m_iColumn, item.m_iRow};
    EXPECT_EQ(at[1.0], std::make_pair(10, 10));
    EXPECT_EQ(at[2.0], std::make_pair(15, 20));
    EXPECT_EQ(at[3.0], std::make_pair(20, 10));
}

// A section drawn lower (YYL draws DMT's sections 280 lower) gives the same
// table: depths equal but for rounding sort as equal.
TEST_F(CodeTableTest, SameTableWhereverTheSectionStands)
{
    const auto table = [&](double dy)
    {
        CKxPointArray line, points;
        CStringArray codes;
        for (const CKmPoint3d& p : {CKmPoint3d(-300.0, 0.0, 0.0), CKmPoint3d(300.0, 6.0, 0.0)})
            line.Add(CKmPoint3d(p.x, p.y + dy, 0.0));
        // Four ducts 17.3 below the sloping line, two 30.1 below.
        int n = 0;
        for (const auto& [x, depth] : std::initializer_list<std::pair<double, double>>{
                 {-211.7, 17.3}, {-37.1, 17.3}, {53.9, 30.1}, {89.3, 17.3}, {-123.1, 30.1}, {251.3, 17.3}})
        {
            CKmPoint3d p(x, 3.0 + 6.0 * x / 600.0 + dy - depth, 0.0);
            points.Add(p);
            codes.Add(CString(L"F") + CString(std::to_wstring(++n).c_str()));
        }
        CKxCodeItems items = CKxDrawPretensionCode::BuildItems(points, codes, line, false);
        m_code.ArrangeCode(items);
        std::vector<std::tuple<std::string, int, int>> out;
        for (const auto& item : items)
            out.emplace_back(item.m_strCode.ToUtf8(), item.m_iColumn, item.m_iRow);
        return out;
    };
    const auto atZero = table(0.0);
    for (double dy : {-280.0, -1000.0, -1280.0, -1645.0, -2010.0, 733.3})
        EXPECT_EQ(table(dy), atZero) << dy;
}

TEST_F(CodeTableTest, ThreeCellsInARowShareTheirEdges)
{
    CKxPointArray points;
    CStringArray codes;
    for (double x : {1.0, 2.0, 3.0}) {
        CKmPoint3d p(x, -1.0, 0.0);
        points.Add(p);
        codes.Add(CString(L"T1"));
    }
    m_code.m_dCellWidth = m_code.m_dCellHeight = 5.0;
    // Another style current (as after the titles): the codes keep the dimension style.
    ASSERT_TRUE(db().setTextstyle(CKdDraw::GetTextStyleId(L"KW-标题").ConvertTo()));
    EXPECT_EQ(m_code.DrawCodeByColumn(points, codes, m_line, CKmPoint3d(0.0, 0.0, 0.0), 0), 1);
    EXPECT_EQ(entities(cadhost::ObjectType::Line, L"KW-标注").size(), 10u);
    ASSERT_EQ(entities(cadhost::ObjectType::Text, L"KW-标注").size(), 3u);
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-标注"))
        EXPECT_EQ(static_cast<const cadhost::TextEntity*>(o)->textStyleId(),
                  CKdDraw::GetTextStyleId(L"KW-标注").ConvertTo());
    // No points: nothing drawn.
    CKxPointArray none;
    EXPECT_EQ(m_code.DrawCodeByRow(none, codes, m_line, CKmPoint3d(), 3), 0);
    EXPECT_EQ(entities(cadhost::ObjectType::Line, L"KW-标注").size(), 10u);
}

// Tables drawn one after another on a page share the edges they meet on,
// drawn once even where the tables' origins differ by rounding; an edge a
// little farther off than that is an edge of its own. Other tables' edges lie
// to either side of each shared one.
TEST_F(CodeTableTest, TouchingTablesDrawTheirSharedEdgeOnce)
{
    struct Row
    {
        const char* name;
        double offset; // the second table's origin beyond the first's right edge
        size_t lines;  // of the two tables
    };
    const Row rows[] = {
        {"Touching", 0.0, 7},
        {"TouchingButForRounding", 1e-10, 7},
        {"TouchingButForRoundingLeft", -1e-10, 7},
        {"ApartByATwentiethOfAUnit", 0.05, 8},
    };
    // The same one above the other: the second table's origin `offset`
    // above the first's top edge.
    const Row stacked[] = {
        {"StackedTouching", 0.0, 7},
        {"StackedTouchingButForRounding", 1e-10, 7},
        {"StackedTouchingButForRoundingBelow", -1e-10, 7},
        {"StackedApartByATwentiethOfAUnit", 0.05, 8},
    };
    double band = 0.0; // each row's tables apart from the others'
    m_code.m_dCellWidth = m_code.m_dCellHeight = 5.0;
    CKxDrawPretensionCodeItem item;
    item.m_strCode = L"T1";
    item.m_iColumn = item.m_iRow = 10;
    // One cell's table at (x, y) in the current row's band.
    const auto table = [&](double x, double y) { m_code.DrawCodeTable(CKmPoint3d(x, band + y, 0.0), {item}); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        band += 200.0;
        std::vector<std::pair<CKmPoint3d, CKmPoint3d>> drawn;
        m_code.m_pDrawnEdges = &drawn;
        const size_t before = entities(cadhost::ObjectType::Line, L"KW-标注").size();
        // Others far to the left and right, drawn before and after.
        for (const double x : {-400.0, -60.0, 350.0, 900.0})
            table(x, 40.0);
        // One cell from 0 to 5 and one from 5 + offset, on the same row.
        table(-2.5, 2.5);
        table(2.5 + row.offset, 2.5);
        for (const double x : {-300.0, 60.0, 500.0})
            table(x, -40.0);
        EXPECT_EQ(entities(cadhost::ObjectType::Line, L"KW-标注").size() - before, 7 * 4 + row.lines);
    }
    for (const Row& row : stacked) {
        SCOPED_TRACE(row.name);
        band += 200.0;
        std::vector<std::pair<CKmPoint3d, CKmPoint3d>> drawn;
        m_code.m_pDrawnEdges = &drawn;
        const size_t before = entities(cadhost::ObjectType::Line, L"KW-标注").size();
        // Others far above and below, drawn before and after.
        for (const double y : {-90.0, -45.0, 60.0})
            table(2.5, y);
        // One cell from 0 to 5 high and one from 5 + offset.
        table(-2.5, 7.5);
        table(-2.5, 12.5 + row.offset);
        for (const double y : {-70.0, 45.0, 90.0})
            table(2.5, y);
        EXPECT_EQ(entities(cadhost::ObjectType::Line, L"KW-标注").size() - before, 6 * 4 + row.lines);
    }
}

// A code's box is its text as measured at the table's text height and width
// factor, and follows them and the codes when they change between tables.
TEST_F(CodeTableTest, CodeBoxesFollowTheTextHeightWidthFactorAndCodes)
{
    CKxPointArray points;
    CStringArray codes;
    for (const double x : {1.0, 2.0, 3.0}) {
        CKmPoint3d p(x, -1.0, 0.0);
        points.Add(p);
    }
    codes.Add(CString(L"T1"));
    codes.Add(CString(L"T22"));
    codes.Add(CString(L"T333"));
    CKdParamDocument& param = *m_code.m_pParamDocument;
    const auto widths = [&](const CStringArray& texts) {
        std::vector<double> out;
        for (const CKmExtents3d& box : m_code.CodeBoxes(points, texts, m_line, CKmPoint3d(), 0, false))
            out.push_back(box.MaxPoint().x - box.MinPoint().x);
        return out;
    };
    const auto measured = [&](const CStringArray& texts) {
        std::vector<double> out;
        for (int i = 0; i < texts.GetSize(); ++i)
            out.push_back(CKdDraw::GetVirtualTextWidth(texts[i], m_code.m_objTextstyleId[CKdEnum::TextstyleDim],
                                                       param.m_Text.m_dNormalHeight, param.m_Text.m_dWidthFactor));
        return out;
    };
    const auto near = [](const std::vector<double>& a, const std::vector<double>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (std::fabs(a[k] - b[k]) > 1e-9 * std::max(1.0, std::fabs(b[k])))
                return false;
        return true;
    };
    const std::vector<double> first = widths(codes);
    EXPECT_TRUE(near(first, measured(codes)));
    param.m_Text.m_dNormalHeight *= 2.0;
    EXPECT_TRUE(near(widths(codes), measured(codes))) << "height";
    EXPECT_FALSE(near(widths(codes), first));
    param.m_Text.m_dWidthFactor *= 0.5;
    EXPECT_TRUE(near(widths(codes), measured(codes))) << "width factor";
    CStringArray longer;
    longer.Add(CString(L"T1111"));
    longer.Add(CString(L"T2"));
    longer.Add(CString(L"T3"));
    EXPECT_TRUE(near(widths(longer), measured(longer))) << "codes";
}

// Two cells side by side share the edge between them, drawn once, also
// where the two centres' edges come out apart in the last bit.
TEST_F(CodeTableTest, CellsSideBySideShareAnEdgeThatRoundingParts)
{
    double width = 0.0, left = 0.0;
    for (const double w : {6.1, 6.7, 7.3, 8.9, 9.7, 10.3, 11.1, 12.7}) {
        for (const double x : {0.1, 0.3, 12.7, -3.3, 101.9}) {
            const double a = x + 10 * w / 10.0 + w / 2.0, b = x + 20 * w / 10.0 - w / 2.0;
            if (a != b) {
                width = w;
                left = x;
                break;
            }
        }
        if (width > 0.0)
            break;
    }
    ASSERT_GT(width, 0.0) << "no width parts the shared edge";
    m_code.m_dCellWidth = width;
    m_code.m_dCellHeight = 5.0;
    CKxDrawPretensionCodeItem first, second;
    first.m_strCode = L"T1";
    second.m_strCode = L"T2";
    first.m_iColumn = first.m_iRow = second.m_iRow = 10;
    second.m_iColumn = 20;
    const size_t before = entities(cadhost::ObjectType::Line, L"KW-标注").size();
    m_code.DrawCodeTable(CKmPoint3d(left, 0.0, 0.0), {first, second});
    EXPECT_EQ(entities(cadhost::ObjectType::Line, L"KW-标注").size() - before, 7u);
}

TEST_F(CodeTableTest, MirrorMovesTheCellCentreOnly)
{
    CKxDrawPretensionCodeItem item;
    item.m_iColumn = 20;
    item.m_iRow = 10;
    const CKmPoint3d origin(3.0, 4.0, 0.0);
    const CKmPoint3d plain = m_code.CellCentre(origin, item);
    EXPECT_DOUBLE_EQ(plain.x, 3.0 + 2 * m_code.m_dCellWidth);
    m_code.m_bMirror = true;
    m_code.m_dMirrorX = 50.0;
    const CKmPoint3d mirrored = m_code.CellCentre(origin, item);
    EXPECT_DOUBLE_EQ(mirrored.x, 2 * 50.0 - plain.x);
    EXPECT_DOUBLE_EQ(mirrored.y, plain.y);
    // Mode 3: the cells' bottom-right corner on the base point.
    const CKmPoint3d o = m_code.GetTableOrigin(CKmPoint3d(0.0, 0.0, 0.0), 3, 10, 20);
    EXPECT_DOUBLE_EQ(o.x + 20 * m_code.m_dCellWidth / 10 + m_code.m_dCellWidth / 2, 0.0);
    EXPECT_DOUBLE_EQ(o.y - 10 * m_code.m_dCellHeight / 10 - m_code.m_dCellHeight / 2, 0.0);
}

// The mirror follows its axis wherever it is moved between tables, and
// leaves the cells alone once switched off.
TEST_F(CodeTableTest, MirrorFollowsItsAxis)
{
    CKxDrawPretensionCodeItem item;
    item.m_iColumn = 30;
    item.m_iRow = 20;
    const CKmPoint3d origin(-7.0, 2.0, 0.0);
    const CKmPoint3d plain = m_code.CellCentre(origin, item);
    m_code.m_bMirror = true;
    for (const double axis : {50.0, 80.0, -12.5, 50.0}) {
        m_code.m_dMirrorX = axis;
        const CKmPoint3d mirrored = m_code.CellCentre(origin, item);
        EXPECT_NEAR(mirrored.x, 2 * axis - plain.x, 1e-9) << axis;
        EXPECT_NEAR(mirrored.y, plain.y, 1e-9) << axis;
    }
    m_code.m_bMirror = false;
    EXPECT_EQ(m_code.CellCentre(origin, item).x, plain.x);
}

TEST_F(CodeTableTest, PointOffTheLineMeasuresFromItsNearerEnd)
{
    // Points at depth d below y = 0: measured from (100, 10) and (-100, 0).
    const auto items = Items({{150.0, 2.0}, {-180.0, 4.0}}, false);
    ASSERT_EQ(items.size(), 2u);
    std::map<double, double> depth;
    for (const auto& item : items)
        depth[item.m_ptPlace.x] = item.m_dRowKey;
    EXPECT_DOUBLE_EQ(depth[150.0], 12.0);
    EXPECT_DOUBLE_EQ(depth[-180.0], 4.0);
}

// ---------- ducts of a section ----------

TEST_F(SectTest, TwoCellsGiveFourTopClosureCirclesTheFirstCoded)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }));
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    sect.DrawCantiOutline(CKmPoint3d(0.0, 0.0, 0.0), 3);
    // The dimension style a page of DMT sets at the section scale.
    sect.CreateDimstyleByScale(100.0, 1, CKdEnum::UnitCM);
    sect.SetCurDimstyle(100.0);
    CKxPointArray centres, underside, ducts, codePoints;
    CStringArray codes;
    ASSERT_EQ(sect.GetRoomBottomCentre(centres), 1);
    ASSERT_EQ(centres.GetSize(), 2);
    ASSERT_EQ(sect.GetTopSlabUnderside(underside), 1);
    const size_t before = Circles().size();
    EXPECT_EQ(sect.DrawTopBundleDuct(centres, underside, false, false, L"1", 2.0, 3.0, ducts, codePoints, codes), 1);
    EXPECT_EQ(Circles().size() - before, 4u);
    ASSERT_EQ(ducts.GetSize(), 4);
    ASSERT_EQ(codePoints.GetSize(), 1);
    EXPECT_DOUBLE_EQ(codePoints[0].x, centres[0].x - 3.0);
    EXPECT_EQ(codes[0].ToUtf8(), "1");
    // A spare anchored duct is drawn as the anchor symbol, without hatch;
    // each kind at places of its own, the anchor blocks of one cell clear of
    // each other.
    const size_t hatches = entities(cadhost::ObjectType::Hatch).size();
    ducts.RemoveAll();
    CKxPointArray firstCell;
    firstCell.Add(centres[0]);
    EXPECT_EQ(sect.DrawTopBundleDuct(firstCell, underside, true, true, L"2", 2.0, 10.0, ducts, codePoints, codes), 1);
    EXPECT_EQ(entities(cadhost::ObjectType::Hatch).size(), hatches);
    // A passing spare duct is hatched.
    ducts.RemoveAll();
    EXPECT_EQ(sect.DrawTopBundleDuct(centres, underside, false, true, L"3", 2.0, 1.5, ducts, codePoints, codes), 1);
    EXPECT_EQ(entities(cadhost::ObjectType::Hatch).size(), hatches + 4);
    // The texts cleared of each other as a page of DMT ends.
    sect.ClearTexts();
    SaveDrawing("DMT_TopBundleDucts");
    // A duct beyond the deck is not placed.
    CKxPointArray far;
    CKmPoint3d beyond(1e6, 0.0, 0.0);
    far.Add(beyond);
    EXPECT_EQ(sect.DrawTopBundleDuct(far, underside, false, false, L"4", 2.0, 3.0, ducts, codePoints, codes), 0);
}

// An anchored bottom duct's blister: against the web where the web stands
// within the blister's width, else free on the slab, h either side of the
// duct; a pair whose free blisters would meet shares one, each half ending
// at the axis. Widths in drawing units at 1:100 (h = 3, e = 1).
struct BlisterCase
{
    const char* name;
    double fromFace; // the left duct's distance from the inner web face; < 0: from the axis
    std::vector<std::pair<double, double>> tops; // level lines, x from their duct towards the axis
    int slanted;                                 // flanks
};

class BottomBlister : public SectTest, public ::testing::WithParamInterface<BlisterCase>
{
};

TEST_P(BottomBlister, KeepsItsWidthAndDoesNotMeetItsPair)
{
    const BlisterCase& c = GetParam();
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    sect.DrawCantiOutline(CKmPoint3d(0.0, 0.0, 0.0), 3);
    sect.CreateDimstyleByScale(100.0, 1, CKdEnum::UnitCM);
    sect.SetCurDimstyle(100.0);
    const CKrBoxSection& s = sect.m_section;
    ASSERT_DOUBLE_EQ(s.ptWebBotLeft.x - s.ptBotLeft.x, s.ptWebTopLeft.x - s.ptArmRootLeft.x); // upright webs
    const double web = s.ptWebBotLeft.x - s.ptBotLeft.x;
    const double dh = c.fromFace >= 0.0 ? web + c.fromFace : (s.ptBotRight.x - s.ptBotLeft.x) / 2.0 + c.fromFace;
    const size_t before = entities(cadhost::ObjectType::Line, L"KW-轮廓").size();
    CKxPointArray none, ducts, codePoints;
    CStringArray codes;
    EXPECT_EQ(sect.DrawBottomBundleDuct(true, none, true, false, L"Z9", 4.4, dh, ducts, codePoints, codes), 1);
    ASSERT_EQ(ducts.GetSize(), 2);
    const double axis = (s.ptBotLeft.x + s.ptBotRight.x) / 2.0;
    std::vector<std::pair<double, double>> tops;
    int slanted = 0;
    const auto lines = entities(cadhost::ObjectType::Line, L"KW-轮廓");
    for (size_t i = before; i < lines.size(); ++i) {
        const auto* l = static_cast<const cadhost::LineEntity*>(lines[i]);
        const auto a = l->startPoint(), b = l->endPoint();
        if (std::fabs(a.y - b.y) > 1e-9) {
            ++slanted;
            continue;
        }
        EXPECT_NEAR(a.y, ducts[0].y + 3.0, 1e-9);
        // Each side's line from its own duct, the right one mirrored.
        const bool left = (a.x + b.x) / 2.0 < axis;
        const double d = left ? ducts[0].x : ducts[1].x, m = left ? 1.0 : -1.0;
        tops.emplace_back(std::min((a.x - d) * m, (b.x - d) * m), std::max((a.x - d) * m, (b.x - d) * m));
    }
    std::sort(tops.begin(), tops.end());
    ASSERT_EQ(tops.size(), c.tops.size());
    for (size_t i = 0; i < tops.size(); ++i) {
        EXPECT_NEAR(tops[i].first, c.tops[i].first, 1e-6) << i;
        EXPECT_NEAR(tops[i].second, c.tops[i].second, 1e-6) << i;
    }
    EXPECT_EQ(slanted, c.slanted);
    sect.ClearTexts();
    SaveDrawing(std::string("DMT_Blister_") + c.name);
}

const BlisterCase kBlisterCases[] = {
    // 20 cm from the web: the blister runs from the web face to h past the duct.
    {"AgainstTheWeb", 2.0, {{-2.0, 3.0}, {-2.0, 3.0}}, 2},
    // 1.5 m from the web: 60 cm wide, free on the slab (it was 1.8 m wide).
    {"FreeOnTheSlab", 15.0, {{-3.0, 3.0}, {-3.0, 3.0}}, 4},
    // The pair 60 cm apart at the axis: one blister, its halves meeting at the axis.
    {"PairSharesOneAtTheAxis", -3.0, {{-3.0, 3.0}, {-3.0, 3.0}}, 2},
};
INSTANTIATE_TEST_SUITE_P(Sect, BottomBlister, ::testing::ValuesIn(kBlisterCases), RowName());

// Every tendon's duct is drawn: two tendons given one place (a clash) show
// two circles, the second a fifth larger; the same tendon's duct drawn again
// at its place adds nothing.
TEST_F(SectTest, EveryTendonsDuctIsDrawnAndClashesShow)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    const CKmPoint3d c(10.0, 20.0, 0.0);
    const size_t before = Circles().size();
    sect.Duct(c, false, false, L"Z1");
    sect.Duct(c, false, false, L"Z1");
    EXPECT_EQ(Circles().size() - before, 1u);
    sect.Duct(c, false, false, L"Z4");
    ASSERT_EQ(Circles().size() - before, 2u);
    EXPECT_NEAR(Circles().back()->radius(), 0.5 * 1.2, 1e-9);
    // Anchored symbols stack apart from the circles of passing ducts.
    sect.Duct(c, true, false, L"T1");
    sect.Duct(c, true, false, L"T1");
    sect.DrawAnchorDuct(c, L"T1");
    EXPECT_EQ(Circles().size() - before, 3u);
    sect.Duct(c, true, false, L"T2");
    EXPECT_EQ(Circles().size() - before, 4u);
    // A spare duct at a place of its own, and a duct half a unit aside.
    const CKmPoint3d spare(10.0, 25.0, 0.0);
    sect.Duct(spare, false, true, L"Zy");
    sect.Duct(spare, false, true, L"Zy");
    EXPECT_EQ(Circles().size() - before, 5u);
    sect.Duct(CKmPoint3d(10.5, 20.0, 0.0), false, false, L"Z3");
    EXPECT_EQ(Circles().size() - before, 6u);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

// DMT on the default project: Z1 and Z4 share a duct at 34-34 and 35-35;
// both are drawn, so the pages show two concentric duct circles each.
TEST_F(SectTest, DmtDrawsBothTendonsOfAClash)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_DMT();
    std::map<std::pair<long long, long long>, int> at;
    for (const cadhost::CircleEntity* c : Circles(L"KW-预筋"))
        if (c->radius() < 0.9)
            ++at[{std::llround(c->center().x * 1e4), std::llround(c->center().y * 1e4)}];
    int stacked = 0;
    for (const auto& [place, n] : at)
        stacked += n > 1 ? 1 : 0;
    // Left and right duct of the pair, at two sections.
    EXPECT_EQ(stacked, 4);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

// DMT on the default project: a blister is h = 30 cm high and wide either
// side of its anchored duct (radius 1 at 1:100), resting against the web
// only where the web stands within its width; the mid-span bottom tendons
// anchored 1.2 to 1.7 m from the web (25-25 and its neighbours) get blisters
// of their own size, and the pair anchored 65 cm apart at the axis shares
// one blister instead of two crossing at the axis.
TEST_F(SectTest, DmtBlistersKeepTheirSizeAndDoNotMeet)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_DMT();
    std::vector<cadhost::Point3> anchors;
    for (const cadhost::CircleEntity* c : Circles(L"KW-预筋"))
        if (c->radius() > 0.9)
            anchors.push_back(c->center());
    ASSERT_FALSE(anchors.empty());
    struct Segment
    {
        cadhost::Point3 a, b;
    };
    std::vector<Segment> outline;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-轮廓")) {
        const auto* l = static_cast<const cadhost::LineEntity*>(o);
        outline.push_back({l->startPoint(), l->endPoint()});
    }
    ASSERT_FALSE(outline.empty());
    // A level blister line stands h = 3 above (a bottom blister's top) or
    // below (a deck blister's bottom) its duct, its ends within 2h of it.
    constexpr double kH = 3.0;
    int levels = 0;
    for (const Segment& l : outline) {
        if (std::fabs(l.a.y - l.b.y) > 1e-9)
            continue;
        ++levels;
        for (const cadhost::Point3& p : {l.a, l.b}) {
            const bool near = std::any_of(anchors.begin(), anchors.end(), [&](const cadhost::Point3& c) {
                return std::fabs(std::fabs(p.y - c.y) - kH) < 1e-6 && std::fabs(p.x - c.x) <= 2.0 * kH + 1e-6;
            });
            EXPECT_TRUE(near) << "blister corner (" << p.x << ", " << p.y << ") far from its duct";
        }
    }
    EXPECT_GT(levels, 20);
    // No two blister lines cross; lines of one blister meet at their ends.
    const auto cross = [](const Segment& p, const Segment& q) {
        const auto side = [](const cadhost::Point3& a, const cadhost::Point3& b, const cadhost::Point3& c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        const double d1 = side(q.a, q.b, p.a), d2 = side(q.a, q.b, p.b);
        const double d3 = side(p.a, p.b, q.a), d4 = side(p.a, p.b, q.b);
        constexpr double kTouch = 1e-9;
        return ((d1 > kTouch && d2 < -kTouch) || (d1 < -kTouch && d2 > kTouch)) &&
               ((d3 > kTouch && d4 < -kTouch) || (d3 < -kTouch && d4 > kTouch));
    };
    int crossings = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        for (size_t j = i + 1; j < outline.size(); ++j)
            crossings += cross(outline[i], outline[j]) ? 1 : 0;
    EXPECT_EQ(crossings, 0);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

// DMT on the default project: dimension texts of different directions
// keep 0.3 of their height apart too, so that an upright text does not read
// as one number with a text along the deck beside it: the crown height
// "438" at 28-28, standing between the centre line's caption and the bottom
// blisters' "10", crosses to the other side of its line; "2X18.5" under the
// upright duct spacing "15" at the mid-span sections slides along its part.
TEST_F(SectTest, DmtTextsKeepApartAcrossDirections)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_DMT();
    struct Text
    {
        CKmExtents3d box;
        bool upright;
    };
    std::vector<Text> texts;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension)) {
        CKmExtents3d box;
        if (CKdDraw::GetDimTextBox(CKdObjectId(o->id()), box) == 0)
            continue;
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        const double angle = d->kind() == cadhost::DimensionKind::Rotated
                                 ? d->rotation
                                 : std::atan2(d->xLine2.y - d->xLine1.y, d->xLine2.x - d->xLine1.x);
        texts.push_back({box, std::fabs(std::sin(angle)) > 0.7});
    }
    ASSERT_GT(texts.size(), 1000u);
    int touching = 0;
    std::string first;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Text &a = texts[i], &b = texts[j];
            if (a.upright == b.upright)
                continue; // rows of one direction: the drawing check's crowded texts
            const auto thick = [](const Text& t) {
                return std::min(t.box.MaxPoint().x - t.box.MinPoint().x, t.box.MaxPoint().y - t.box.MinPoint().y);
            };
            const double gap = 0.3 * std::min(thick(a), thick(b)) - 1e-6;
            if (a.box.MinPoint().x < b.box.MaxPoint().x + gap && b.box.MinPoint().x < a.box.MaxPoint().x + gap &&
                a.box.MinPoint().y < b.box.MaxPoint().y + gap && b.box.MinPoint().y < a.box.MaxPoint().y + gap) {
                ++touching;
                if (first.empty())
                    first = "texts at (" + std::to_string(a.box.MinPoint().x) + ", " +
                            std::to_string(a.box.MinPoint().y) + ") and (" + std::to_string(b.box.MinPoint().x) +
                            ", " + std::to_string(b.box.MinPoint().y) + ")";
            }
        }
    EXPECT_EQ(touching, 0) << first;
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

// A solid zero block takes the girder's section after its first segment:
// its webs (77.9 cm on Spans40_65_40) are thinner than the webs at the
// zero-block end (80 cm). The pier top prints the side webs it draws, as the
// middle web's measured width does.
TEST_F(SectTest, PierTopPrintsTheWebWidthItDraws)
{
    // Drawn without the sheet's dimension style at 1:100: the end check
    // measures the two web widths at the drawing's default style.
    m_knownAtEnd.printedValuesNotMeasured = 2;
    ASSERT_TRUE(PrepareDriver(refbridge::FindReferenceBridge("Spans40_65_40")->edit));
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    sect.DrawPierTopOutline(CKmPoint3d(0.0, 0.0, 0.0));
    ASSERT_EQ(sect.DimWebWidth(0), 1);
    int webs = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension)) {
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        const CString& text = d->dimensionText();
        // At 1:100 a drawing unit is 10 cm.
        const double drawn = std::fabs(d->xLine2.x - d->xLine1.x) * 10.0;
        if (text.IsEmpty())
            continue;
        ++webs;
        EXPECT_EQ(text, CKmStringOperator::GetRealString(drawn, 0)) << "drawn " << drawn;
    }
    EXPECT_EQ(webs, 2);
}

// Distance of side-span joint i (k = i + 1 on the sheet) from the pier axis,
// in the sheet's drawing units (10 a metre at the section scale 100).
double SideJointX(const CKxDrawPretensionSect& sect, int i)
{
    const CKxLongitudinalStag& stag = sect.m_contour.m_TrigidContour[0].m_LongitudinalStag;
    double x = stag.m_dZeroBlockLength / 2.0;
    for (int j = 1; j <= i; ++j)
        x += j - 1 < stag.UsedSegmentCount() ? stag.m_adSegmentLength[j - 1] : stag.m_dSideClosureLength;
    return x * 10.0;
}

// BH1 and BH2 start 158 and 118 cm from the box centre at the girder end
// and step 40 and 20 cm towards it (right anti-Z plans), so from 12-12 to
// 5-5 DMT places them 118 and 98 cm from it, where PLM and DYT draw them.
TEST_F(SectTest, SideTopClosureDuctsStandWhereTheirPlanStepped)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    for (int i = 7; i <= 14; ++i) {
        int a = 0, b = 0;
        sect.GetCantiSectNum(a, b, i + 1);
        SCOPED_TRACE(a);
        // Each section clear of the others.
        sect.DrawCantiOutline(CKmPoint3d(500.0 * i, 0.0, 0.0), i + 1);
        CKxPointArray centres, ducts;
        ASSERT_EQ(sect.GetRoomBottomCentre(centres), 1);
        ASSERT_EQ(sect.DrawSideTBundle(SideJointX(sect, i), ducts), 1);
        sect.ClearTexts();
        ASSERT_GE(ducts.GetSize(), 4);
        // BH1 ends before 12-12.
        const double bh1 = i == 7 ? 9.8 : 11.8;
        EXPECT_NEAR(centres[0].x - ducts[0].x, bh1, 1e-6);
        EXPECT_NEAR(ducts[1].x - centres[0].x, bh1, 1e-6);
        EXPECT_NEAR(centres[0].x - ducts[2].x, bh1 - 2.0, 1e-6);
    }
    CKxPointArray centres, ducts;
    sect.DrawBeamEndOutline(CKmPoint3d(0.0, -500.0, 0.0));
    ASSERT_EQ(sect.GetRoomBottomCentre(centres), 1);
    ASSERT_EQ(sect.DrawBeamEndSideT(0.0, ducts), 1);
    ASSERT_GE(ducts.GetSize(), 4);
    EXPECT_NEAR(centres[0].x - ducts[0].x, 15.8, 1e-6);
    EXPECT_NEAR(centres[0].x - ducts[2].x, 11.8, 1e-6);
}

// On two cells (Spans40_65_40) the girder end 1-1 anchors every side-span
// top-slab closure tendon dh either side of each cell's centre, as the
// joints it runs on to place it: the same offset in both cells, not one
// grown by half the middle web. The cells are those of the side closure's
// section, whatever page was drawn before.
TEST_F(SectTest, GirderEndTopAnchorsStandAtTheSameOffsetInEveryCell)
{
    ASSERT_TRUE(PrepareDriver(refbridge::FindReferenceBridge("Spans40_65_40")->edit));
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    const int n = sect.m_contour.m_TrigidContour[0].m_LongitudinalStag.UsedSegmentCount();
    sect.DrawCantiOutline(CKmPoint3d(0.0, 0.0, 0.0), n + 2);
    CKxPointArray closure;
    ASSERT_EQ(sect.GetRoomBottomCentre(closure), 1);
    const double crown = sect.m_section.ptCrown.x;

    CKxDrawPretensionSect end;
    HandOverSect(end);
    ASSERT_EQ(end.PrepareData(), 1);
    end.DrawBeamEndOutline(CKmPoint3d(0.0, -500.0, 0.0));
    CKxPointArray centres, ducts;
    ASSERT_EQ(end.GetRoomBottomCentre(centres), 1);
    ASSERT_EQ(centres.GetSize(), 2);
    for (int j = 0; j < 2; ++j)
        EXPECT_NEAR(centres[j].x - end.m_section.ptCrown.x, closure[j].x - crown, 1e-9);
    ASSERT_EQ(end.DrawBeamEndSideT(0.0, ducts), 1);
    // Per tendon: the left ducts of both cells, then their right ducts.
    ASSERT_EQ(ducts.GetSize() % 4, 0);
    ASSERT_GT(ducts.GetSize(), 0);
    for (int t = 0; t < ducts.GetSize(); t += 4) {
        const double offset = centres[0].x - ducts[t].x;
        for (int j = 0; j < 2; ++j) {
            EXPECT_NEAR(centres[j].x - ducts[t + j].x, offset, 1e-9) << "tendon " << t / 4 << " cell " << j;
            EXPECT_NEAR(ducts[t + 2 + j].x - centres[j].x, offset, 1e-9) << "tendon " << t / 4 << " cell " << j;
        }
    }
}

// The cantilever top-slab tendons outside the webs lie their plan offset
// dh from where the flange meets the web (the web line of PLM's plan): on
// 5:1 webs (Sloped5Deep) dh from that point, not dh from the inclined face
// at their own depth (up to 8 cm further out, under the rising flange).
TEST_F(SectTest, TopSlabDuctsOutsideInclinedWebsKeepTheirPlanOffset)
{
    ASSERT_TRUE(PrepareDriver(refbridge::FindReferenceBridge("Sloped5Deep")->edit));
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    const int i = 2;
    sect.DrawCantiOutline(CKmPoint3d(0.0, 0.0, 0.0), i + 1);
    ASSERT_NE(sect.m_section.ptArmRootLeft.x, sect.m_section.ptBotLeft.x);
    const double x = SideJointX(sect, i);
    CKxPointArray all, topLeft, topRight, webLeft, webRight;
    std::vector<CKxPointArray> midWeb(static_cast<size_t>(std::max(0, sect.m_section.iRoomNum - 1)));
    CKxPointArray codePoints[CKxDrawPretensionSect::kCodeGroups];
    CStringArray codeTexts[CKxDrawPretensionSect::kCodeGroups];
    ASSERT_EQ(sect.DrawCantiBundle(i, x, all, topLeft, topRight, webLeft, webRight, midWeb, codePoints, codeTexts), 1);
    // The tendons in drawing units at 1:100, as the sheet takes them.
    CKxProjectContour contour = sect.m_contour;
    CKxPretensionBundle tendons = sect.m_bundle;
    tendons.ParamScale(10.0);
    tendons.SetContourData(&contour);
    tendons.SetSpecifications(&tendons.m_StrandSpecifications);
    contour.ParamScale(10.0);
    for (CKxTrigidContour& frame : contour.m_TrigidContour)
        frame.InitModulus();
    ASSERT_GT(codePoints[2].GetSize(), 2);
    for (int k = 0; k < codePoints[2].GetSize(); ++k) {
        CKxStrandBundle* b = nullptr;
        for (int n = 0; n < tendons.m_TopStrandSheet.GetSize(); ++n)
            if (tendons.m_TopStrandSheet.m_aBundle[n].GetBundleCode() == codeTexts[2][k])
                b = &tendons.m_TopStrandSheet.m_aBundle[n];
        ASSERT_NE(b, nullptr);
        double lh = 0.0, dv = 0.0, dh = 0.0;
        ASSERT_NE(b->GetSampleHorizLen(lh), 0);
        b->GetSectBundlePlace(std::max(0.0, lh / 2.0 - x), dv, dh);
        double p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
        if (b->GetPStrandStyle() == 1 && b->GetPParamAntiZR(p0, p1, p2, p3, p4) != 0)
            dh -= p1;
        EXPECT_NEAR(sect.m_section.ptArmRootLeft.x - codePoints[2][k].x, dh, 1e-6) << codeTexts[2][k].ToUtf8();
    }
}

// A top-slab closure tendon anchored near a web (ZH at 21-21 on
// Spans40_65_40, beside the middle web and the side webs): its blister is
// cast in the cell against the web, so every line of it stays in the cell,
// none runs into the web's concrete.
TEST_F(SectTest, TopSlabBlistersStayInTheirCells)
{
    ASSERT_TRUE(PrepareDriver(refbridge::FindReferenceBridge("Spans40_65_40")->edit));
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    const int i = 6;
    int a = 0, b = 0;
    sect.GetCantiSectNum(a, b, i + 1);
    ASSERT_EQ(b, 21);
    sect.DrawCantiOutline(CKmPoint3d(0.0, 0.0, 0.0), i + 1);
    sect.CreateDimstyleByScale(100.0, 1, CKdEnum::UnitCM);
    sect.SetCurDimstyle(100.0);
    const size_t before = entities(cadhost::ObjectType::Line, L"KW-轮廓").size();
    CKxPointArray ducts;
    ASSERT_EQ(sect.DrawMidTBundle(SideJointX(sect, i), ducts), 1);
    const std::vector<const cadhost::DbObject*> lines = entities(cadhost::ObjectType::Line, L"KW-轮廓");
    ASSERT_GT(lines.size(), before);
    std::vector<CKxPointArray> cells(static_cast<size_t>(sect.m_section.iRoomNum));
    for (size_t c = 0; c < cells.size(); ++c)
        ASSERT_NE(sect.m_section.GetRoomPointArray(cells[c], static_cast<int>(c)), 0);
    // In a cell or on its outline.
    const auto inCell = [&](const cadhost::Point3& p) {
        for (const CKxPointArray& cell : cells) {
            bool inside = false;
            const int n = cell.GetSize();
            for (int k = 0, j = n - 1; k < n; j = k++) {
                const CKmPoint3d& u = cell[k];
                const CKmPoint3d& v = cell[j];
                const double dx = v.x - u.x, dy = v.y - u.y, l2 = dx * dx + dy * dy;
                const double t = l2 > 0.0 ? std::clamp(((p.x - u.x) * dx + (p.y - u.y) * dy) / l2, 0.0, 1.0) : 0.0;
                if (std::hypot(p.x - (u.x + t * dx), p.y - (u.y + t * dy)) < 1e-6)
                    return true;
                if ((u.y > p.y) != (v.y > p.y) && p.x < dx * (p.y - u.y) / dy + u.x)
                    inside = !inside;
            }
            if (inside)
                return true;
        }
        return false;
    };
    for (size_t k = before; k < lines.size(); ++k) {
        const auto* line = static_cast<const cadhost::LineEntity*>(lines[k]);
        EXPECT_TRUE(inCell(line->startPoint())) << line->startPoint().x << ", " << line->startPoint().y;
        EXPECT_TRUE(inCell(line->endPoint())) << line->endPoint().x << ", " << line->endPoint().y;
    }
}

// The spare top tendon Ty ends at 5-5 (and 35-35), within its reserve
// length of the section: its anchored duct stands where the tendon ends,
// 90 cm under the deck, not on the deck surface.
TEST_F(SectTest, SpareTopTendonsAnchoredDuctStandsAtItsEnd)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    const int i = 14;
    int a = 0, b = 0;
    sect.GetCantiSectNum(a, b, i + 1);
    ASSERT_EQ(a, 5);
    sect.DrawCantiOutline(CKmPoint3d(0.0, 0.0, 0.0), i + 1);
    CKxPointArray all, topLeft, topRight, webLeft, webRight;
    std::vector<CKxPointArray> midWeb;
    CKxPointArray codePoints[CKxDrawPretensionSect::kCodeGroups];
    CStringArray codeTexts[CKxDrawPretensionSect::kCodeGroups];
    ASSERT_EQ(sect.DrawCantiBundle(i, SideJointX(sect, i), all, topLeft, topRight, webLeft, webRight, midWeb,
                                   codePoints, codeTexts),
              1);
    int found = -1;
    for (int n = 0; n < codeTexts[3].GetSize(); ++n)
        if (codeTexts[3][n] == L"Ty")
            found = n;
    ASSERT_GE(found, 0);
    const CKmPoint3d q = codePoints[3][found];
    const CKrBoxSection& s = sect.m_section;
    const double top = s.ptTopLeft.y + (s.ptCrown.y - s.ptTopLeft.y) * (q.x - s.ptTopLeft.x) /
                                           (s.ptCrown.x - s.ptTopLeft.x);
    EXPECT_NEAR(top - q.y, 9.0, 1e-6);
}

// At 10-10 BH1 stands 5.5 cm from Ty's duct, as the project check reports.
TEST_F(SectTest, ClosureDuctBesideTyAsTheProjectCheckSays)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    const int i = 9;
    int a = 0, b = 0;
    sect.GetCantiSectNum(a, b, i + 1);
    ASSERT_EQ(a, 10);
    sect.DrawCantiOutline(CKmPoint3d(0.0, 0.0, 0.0), i + 1);
    CKxPointArray all, topLeft, topRight, webLeft, webRight, closure;
    std::vector<CKxPointArray> midWeb;
    CKxPointArray codePoints[CKxDrawPretensionSect::kCodeGroups];
    CStringArray codeTexts[CKxDrawPretensionSect::kCodeGroups];
    const double x = SideJointX(sect, i);
    ASSERT_EQ(sect.DrawCantiBundle(i, x, all, topLeft, topRight, webLeft, webRight, midWeb, codePoints, codeTexts), 1);
    ASSERT_EQ(sect.DrawSideTBundle(x, closure), 1);
    sect.ClearTexts();
    int ty = -1;
    for (int n = 0; n < codeTexts[3].GetSize(); ++n)
        if (codeTexts[3][n] == L"Ty")
            ty = n;
    ASSERT_GE(ty, 0);
    ASSERT_GE(closure.GetSize(), 1);
    const CKmPoint3d d = codePoints[3][ty];
    EXPECT_NEAR(std::hypot(d.x - closure[0].x, d.y - closure[0].y), 0.55, 1e-3);
}

// B1 and B2 anchored at one joint: DMT and PLM draw that joint's ducts,
// blisters and dimensions once each, nothing twice.
TEST_F(SectTest, TwoSideSpanBottomTendonsAnchoredAtOneJoint)
{
    const auto edit = [](CKxProject& p) {
        CKxSideBStrandSheet& sheet = p.m_Pretension.m_SideBStrandSheet;
        sheet.m_aBundle[1].m_iSectionNum = sheet.m_aBundle[0].m_iSectionNum;
    };
    WriteProject("joint.bxp", edit);
    SetCurrentProject(m_folder / "joint.bxp");
    CKxDrawCommand::DoCommand_DMT();
    std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::DuplicateEntities), 0)
        << drawcheck::FindingsText(findings);
    SaveDrawing("DMT_JointOfTwoAnchors");
    EraseModelSpace();
    CKxDrawCommand::DoCommand_PLM();
    findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::DuplicateEntities), 0)
        << drawcheck::FindingsText(findings);
    SaveDrawing("PLM_JointOfTwoAnchors");
}

TEST_F(SectTest, SideSpanBottomDuctsOnceAPage)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    ASSERT_EQ(sect.PrepareData(), 1);
    sect.DrawCantiOutline(CKmPoint3d(0.0, 0.0, 0.0), 15);
    const int listed = sect.m_bundle.m_StrandKeySheet.m_aSideWebOut.GetSize();
    const double eg = sect.m_contour.m_SpanLayout.m_dSideSpan * 10.0 -
                      sect.m_contour.m_TrigidContour[0].m_LongitudinalStag.m_dExpansionJoint * 10.0;
    // A section 2 m from the girder end, where the side-span bottom tendons pass.
    CKxPointArray first, second;
    ASSERT_EQ(sect.DrawSideBBundle(eg - 20.0, first), 1);
    ASSERT_EQ(sect.DrawSideBBundle(eg - 20.0, second), 1);
    EXPECT_GT(first.GetSize(), 0);
    EXPECT_EQ(first.GetSize(), second.GetSize());
    EXPECT_EQ(sect.m_bundle.m_StrandKeySheet.m_aSideWebOut.GetSize(), listed);
    // Each duct once.
    std::set<std::pair<long, long>> places;
    for (int i = 0; i < second.GetSize(); ++i)
        places.insert({std::lround(second[i].x * 1000), std::lround(second[i].y * 1000)});
    EXPECT_EQ(static_cast<int>(places.size()), second.GetSize());
}

TEST_F(SectTest, SecondDrawSectDrawsTheSame)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 2; }));
    CKxDrawPretensionSect sect;
    HandOverSect(sect);
    sect.DrawSect(CKmPoint3d(0.0, 0.0, 0.0));
    const auto firstRun = entities(cadhost::ObjectType::Circle);
    // The second drawing below the first, clear of its pages.
    const double below = -20000.0;
    sect.DrawSect(CKmPoint3d(0.0, below, 0.0));
    const auto both = entities(cadhost::ObjectType::Circle);
    ASSERT_EQ(both.size(), 2 * firstRun.size());
    for (size_t i = 0; i < firstRun.size(); ++i) {
        const auto* a = static_cast<const cadhost::CircleEntity*>(both[i]);
        const auto* b = static_cast<const cadhost::CircleEntity*>(both[i + firstRun.size()]);
        EXPECT_DOUBLE_EQ(a->center().x, b->center().x);
        EXPECT_NEAR(a->center().y + below, b->center().y, 1e-9);
        EXPECT_DOUBLE_EQ(a->radius(), b->radius());
    }
}

// ---------- keys ----------

TEST_F(SectTest, RenumberedTendonsKeepTheirKeySheetLists)
{
    ASSERT_TRUE(PrepareDriver());
    CKxPretensionBundle before = m_driver->m_objBundle;
    // An entry that names no tendon.
    before.m_StrandKeySheet.m_aMidWeb.Add(6099);
    CKxPretensionBundle after = before;
    CKxPretensionSheet::RenumberKeys(after);
    const auto lists = [](const CKxStrandKeySheet& k, int key) {
        return std::vector<int>{k.FindSideWebOutKey(key) >= 0, k.FindSideWebInnerKey(key) >= 0,
                                k.FindMidWeb(key) >= 0, k.FindBoxCenter(key) >= 0};
    };
    const CKxMidBStrandSheet& oldMid = before.m_MidBStrandSheet;
    const CKxMidBStrandSheet& newMid = after.m_MidBStrandSheet;
    ASSERT_EQ(oldMid.GetSize(), newMid.GetSize());
    ASSERT_GE(oldMid.GetSize(), 3);
    EXPECT_EQ(oldMid.m_aBundle[1].GetBundleKey(), 6011);
    for (int i = 0; i < newMid.GetSize(); ++i) {
        EXPECT_EQ(newMid.m_aBundle[i].GetBundleKey(), 6001 + i);
        EXPECT_EQ(lists(after.m_StrandKeySheet, 6001 + i),
                  lists(before.m_StrandKeySheet, oldMid.m_aBundle[i].GetBundleKey()))
            << i;
    }
    EXPECT_EQ(after.m_StrandKeySheet.FindMidWeb(6099), -1);
    // Every entry names a tendon of its family.
    for (const CArray<int, int>* list : {&after.m_StrandKeySheet.m_aSideWebOut, &after.m_StrandKeySheet.m_aMidWeb,
                                         &after.m_StrandKeySheet.m_aSideWebInner,
                                         &after.m_StrandKeySheet.m_aBoxCenter})
        for (int i = 0; i < list->GetSize(); ++i)
            EXPECT_NE(CKxStrandBundle::GetStrandBundleClass((*list)[i]), CKxStrandBundle::ClassNone);
}

TEST_F(SectTest, AnchorSizesOfTheSevenDiameters)
{
    const int expected[] = {12, 12, 15, 15, 17, 21, 28};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(CKxDrawPretensionSect::AnchorSize(d), expected[d]) << d;
    EXPECT_EQ(CKxDrawPretensionSect::AnchorSize(7), 12);
    EXPECT_EQ(CKxDrawPretensionSect::AnchorSize(-1), 12);
}

struct SnapCase
{
    const char* name;
    int mode;
    double perUnit;
    std::vector<double> measured; // x (mode 1, 3) or y (mode 2) of the chain's points
    std::vector<double> expected;
};

class SnapChain : public ::testing::TestWithParam<SnapCase>
{
};

// Duct chains print exact half units that add up to the overall length.
TEST_P(SnapChain, InnerPointsMoveOntoPrintableLengths)
{
    const SnapCase& c = GetParam();
    CKxPointArray points;
    for (double v : c.measured) {
        CKmPoint3d p = c.mode == CKdEnum::DimVertical ? CKmPoint3d(7.0, v, 0.0) : CKmPoint3d(v, -3.0, 0.0);
        points.Add(p);
    }
    const CKxPointArray snapped = CKxDrawPretensionSect::SnapChain(points, c.mode, c.perUnit);
    ASSERT_EQ(snapped.GetSize(), static_cast<int>(c.expected.size()));
    for (int i = 0; i < snapped.GetSize(); ++i) {
        const bool vertical = c.mode == CKdEnum::DimVertical;
        EXPECT_NEAR(vertical ? snapped[i].y : snapped[i].x, c.expected[i], 1e-9) << i;
        EXPECT_DOUBLE_EQ(vertical ? snapped[i].x : snapped[i].y, vertical ? 7.0 : -3.0) << i;
    }
}

const SnapCase kSnapCases[] = {
    // DMT's pier-top chain at 1:100: 122 + 6.12 + 2 x 159.38 ... printed 574 under 575.
    {"SymmetricDuctsAtOneToHundred",
     CKdEnum::DimHorizontal,
     10.0,
     {1701.25, 1713.45, 1714.0624, 1730.0, 1745.9376, 1746.55, 1758.75},
     {1701.25, 1713.45, 1714.05, 1730.0, 1745.95, 1746.55, 1758.75}},
    // 27 + 16 under 43: the odd part goes to the span at the far end.
    {"WholeFromTheNearerEnd", CKdEnum::DimHorizontal, 1.0, {0.0, 26.3, 42.6}, {0.0, 26.6, 42.6}},
    // 21 + 21 would stand under 43: whole units from the first point instead.
    {"MiddleOfAnOddTotalFromTheFirstPoint", CKdEnum::DimHorizontal, 1.0, {0.0, 21.3, 42.6}, {0.0, 21.0, 42.6}},
    {"VerticalNearTheFirstPoint", CKdEnum::DimVertical, 10.0, {-5.0, -3.27, -1.0}, {-5.0, -3.3, -1.0}},
    {"AlignedUnchanged", CKdEnum::DimAligned, 10.0, {0.0, 1.234, 5.0}, {0.0, 1.234, 5.0}},
    {"TwoPointsUnchanged", CKdEnum::DimHorizontal, 10.0, {0.0, 1.234}, {0.0, 1.234}},
};
INSTANTIATE_TEST_SUITE_P(Sect, SnapChain, ::testing::ValuesIn(kSnapCases), RowName());

} // namespace
