// The tendon layout sheet PLM and its pieces: anchor plates, notes, box-cell
// centres, cantilever runs in both views, the bottom-slab tendon drawer, the
// closure tendons and the whole sheet on the default project.
#include "TendonTestUtil.h"

#include "CKmStringOperator.h"
#include "CKxDrawBottombar.h"
#include "CKxDrawCommand.h"
#include "CKxDrawPlaneFacadeMid.h"
#include "CKxDrawPlaneFacadeOrder.h"
#include "CKxDrawPlaneFacadeSide.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "KxPlotConstants.h"
#include "KxTendonLayoutCheck.h"
#include "ReferenceBridges.h"
#include "RowName.h"

#include "CurveEntities.h"
#include "Entity.h"
#include "HatchEntity.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

namespace plottest
{
namespace
{

class PlmTest : public TendonTest
{
protected:
    static std::vector<cadhost::Extents3> Boxes(cadhost::ObjectType type, const wchar_t* layer)
    {
        std::vector<cadhost::Extents3> out;
        for (const cadhost::DbObject* o : entities(type, layer))
            out.push_back(static_cast<const cadhost::Entity*>(o)->geomExtents(db()));
        return out;
    }
};

class LayoutTest : public PlmTest
{
protected:
    // A layout handed over as PLM hands it, prepared, its contour views drawn.
    // A layout (or the whole order) given PLM's frame, the project's contour
    // and bundles and the contour drawer.
    template <class Layout>
    void HandOver(Layout& layout)
    {
        layout.m_dFrameWidth = 380.0;
        layout.m_dFrameHeight = 265.0;
        layout.m_dFrameMarginX = 25.0;
        layout.m_dFrameMarginY = 22.0;
        layout.m_contour = m_driver->m_objContour;
        layout.m_bundle = m_driver->m_objBundle;
        layout.InitByDocument(m_driver.get());
        layout.m_pContourDrawer = CKxPretensionSheet::DrawTendonContour;
    }

    bool Prepare(CKxDrawPlaneFacade& layout, const Edit& edit = {})
    {
        if (!PrepareDriver(edit))
            return false;
        HandOver(layout);
        layout.PrepareDrawData();
        layout.DrawContour(CKmPoint3d(), 0);
        return layout.ViewReady(0) && layout.ViewReady(1);
    }
    // Line and arc ends on the tendon layer.
    static std::vector<std::pair<CKmPoint3d, CKmPoint3d>> Runs()
    {
        std::vector<std::pair<CKmPoint3d, CKmPoint3d>> out;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-预筋"))
        {
            const auto* l = static_cast<const cadhost::LineEntity*>(o);
            out.push_back({CKmPoint3d(l->startPoint().x, l->startPoint().y, 0.0),
                           CKmPoint3d(l->endPoint().x, l->endPoint().y, 0.0)});
        }
        return out;
    }
    static size_t Count(cadhost::ObjectType type, const wchar_t* layer) { return entities(type, layer).size(); }
};

// The layout's probe: the protected drawers made reachable.
class SideProbe : public CKxDrawPlaneFacadeSide
{
public:
    using CKdDocument::SetCurLayer;
    using CKxDrawPlaneFacade::PlaceCells;
};

// On a small plan (Spans108_200_108 at its plan scale) the web tendons'
// label row over the outer web face reached the joint numbers standing over
// the deck edge ("F1" on "29"): the labels keep below the numbers.
TEST_F(PlmTest, WebLabelsKeepClearOfTheJointNumbers)
{
    SetCurrentProject(WriteProject("bridge.bxp", refbridge::FindReferenceBridge("Spans108_200_108")->edit));
    CKxDrawCommand::DoCommand_PLM();
    const auto isJointNumber = [](const CString& t) {
        return !t.IsEmpty() && t.SpanIncluding(L"0123456789") == t;
    };
    const auto isWebLabel = [&](const CString& t) { return t.GetLength() > 1 && t[0] == L'F' && isJointNumber(t.Mid(1)); };
    std::vector<cadhost::Extents3> numbers, labels;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (isJointNumber(t->textString()))
            numbers.push_back(t->geomExtents(db()));
        else if (isWebLabel(t->textString()))
            labels.push_back(t->geomExtents(db()));
    }
    ASSERT_GT(numbers.size(), 20u);
    ASSERT_GT(labels.size(), 10u);
    int met = 0;
    for (const cadhost::Extents3& l : labels)
        for (const cadhost::Extents3& n : numbers)
            met += l.minPoint().x < n.maxPoint().x && n.minPoint().x < l.maxPoint().x &&
                           l.minPoint().y < n.maxPoint().y && n.minPoint().y < l.maxPoint().y
                       ? 1
                       : 0;
    EXPECT_EQ(met, 0);
    // The sheet's other findings on this bridge are the bridges' register's.
    m_checkAtEnd = false;
}

// At 1:400 (Spans108_200_108) the half-width dimensions at the plans' ends
// ("1175/2" over "575/2" on one line) are shorter than their texts: the one
// that meets the other slides past its extension line, and nothing else on
// the sheet meets it (the mid-span centre line's caption under the plan).
TEST_F(PlmTest, HalfWidthDimensionsOfASmallPlanStandApart)
{
    SetCurrentProject(WriteProject("bridge.bxp", refbridge::FindReferenceBridge("Spans108_200_108")->edit));
    CKxDrawCommand::DoCommand_PLM();
    std::string met;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
        if (f.kind == drawcheck::FindingKind::OverlappingTexts && f.text.find("/2\" (DIMENSION") != std::string::npos)
            met += f.text + "\n";
    EXPECT_TRUE(met.empty()) << met;
    // The sheet's other findings on this bridge are the bridges' register's.
    m_checkAtEnd = false;
}

TEST_F(PlmTest, PlmDrawsBothLayoutsInsideTheirPages)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_PLM();
    SaveDrawing("PLM");
    EXPECT_TRUE(m_messages.Messages().empty());
    EXPECT_EQ(printed().Find(L"未绘制"), -1) << printed().ToUtf8();
    // The contour pages stand at 0 and 480; the mid-span layout is drawn
    // 430 right of the origin, its notes with it.
    std::vector<double> frames;
    for (const auto& [x, y] : FramePlaces())
        frames.push_back(x);
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(frames, (std::vector<double>{0.0, 480.0}));
    std::vector<std::pair<double, double>> notes;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
    {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString() == CString(L"注"))
            notes.push_back({t->position().x, t->position().y});
    }
    std::sort(notes.begin(), notes.end());
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NEAR(notes[0].first, 25.0 + 380.0 / 3.0, 1e-6);
    EXPECT_NEAR(notes[1].first, 430.0 + 25.0 + 380.0 / 3.0, 1e-6);
    EXPECT_FALSE(entities(cadhost::ObjectType::Line, L"KW-预筋").empty());
    EXPECT_FALSE(entities(cadhost::ObjectType::Hatch, L"KW-锚具").empty());
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

// The count before a code is the number of tendons of that code in the
// cross-section (T1 beside both side-web lists: 4; T2 beside one: 2); the
// strands per tendon, 15 here, come from the strand settings and never
// reach the label.
TEST_F(PlmTest, LabelsCountTendonsNotStrands)
{
    WriteProject("strands.bxp", [](CKxProject& p) { p.m_Pretension.m_StrandSpecifications.SetDefaultProngNum(15); });
    SetCurrentProject(m_folder / "strands.bxp");
    CKxDrawCommand::DoCommand_PLM();
    EXPECT_GT(CountText(L"4T1"), 0);
    EXPECT_GT(CountText(L"2T2"), 0);
    EXPECT_EQ(CountText(L"15T1"), 0);
    EXPECT_EQ(CountText(L"15T2"), 0);
}

// The four-cell deck's half plans run down into the notes' place at the
// project's scale: PLM takes the next standard scale that leaves each
// layout's notes in their place on its page, clear of the views, and the
// command line names both scales.
TEST_F(PlmTest, ViewsThatReachTheNotesTakeASmallerScale)
{
    WriteProject("cells.bxp", [](CKxProject& p) { SetCells(p, 4); });
    SetCurrentProject(m_folder / "cells.bxp");
    CKxDrawCommand::DoCommand_PLM();
    std::vector<double> frames;
    for (const auto& [x, y] : FramePlaces())
        frames.push_back(x);
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(frames, (std::vector<double>{0.0, 480.0}));
    std::vector<double> notes;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
    {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString() == CString(L"注"))
            notes.push_back(t->position().x);
    }
    std::sort(notes.begin(), notes.end());
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NEAR(notes[0], 25.0 + 380.0 / 3.0, 1e-6);
    EXPECT_NEAR(notes[1], 430.0 + 25.0 + 380.0 / 3.0, 1e-6);
    cadhost::Extents3 noteBox;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
        noteBox.add(static_cast<const cadhost::Entity*>(o)->geomExtents(db()));
    for (const cadhost::ObjectType type : {cadhost::ObjectType::Line, cadhost::ObjectType::Polyline})
        for (const wchar_t* layer : {L"KW-预筋", L"KW-轮廓", L"KW-标注"})
            for (const cadhost::Extents3& box : Boxes(type, layer))
                for (const double page : {0.0, 430.0})
                {
                    const bool below = box.maxPoint().y < noteBox.maxPoint().y + 2.0 &&
                                       box.maxPoint().x > page + 25.0 + 380.0 / 3.0 &&
                                       box.minPoint().x < page + 25.0 + 380.0 / 3.0 + 120.0;
                    EXPECT_FALSE(below) << "a view reaches the notes at (" << box.minPoint().x << ", "
                                        << box.minPoint().y << ")";
                }
    const std::string said = printed().ToUtf8();
    EXPECT_EQ(said.find("附注移至下一页"), std::string::npos) << said;
    EXPECT_TRUE(std::regex_search(said, std::regex("钢束平面、立面：1：\\d+放不下，按1：\\d+绘制。"))) << said;
    EXPECT_EQ(drawcheck::CountOf(drawcheck::CheckDrawing(db()), drawcheck::FindingKind::OutsideDrawingArea), 0);
}

// At a scale whose views reach their notes, the layouts move the notes to a
// page of their own after the two, one under the other, when they may; when
// not, nothing moves and the caller hears that the notes were reached.
TEST_F(LayoutTest, NotesTheViewsReachLeaveOnlyWhenTheyMay)
{
    for (const bool mayLeave : {false, true})
    {
        SCOPED_TRACE(mayLeave ? "may leave" : "stay");
        EraseModelSpace();
        ASSERT_TRUE(PrepareDriver([](CKxProject& p) { SetCells(p, 4); }));
        CKxDrawPlaneFacadeOrder order;
        HandOver(order);
        order.m_bNotesMayLeave = mayLeave;
        EXPECT_EQ(order.DrawPlaneFacade(CKmPoint3d()), mayLeave ? 1 : CKxDrawPlaneFacadeOrder::kNotesReached);
        int onThirdPage = 0, notes = 0;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
        {
            const auto* t = static_cast<const cadhost::TextEntity*>(o);
            onThirdPage += t->position().x > 960.0 ? 1 : 0;
            notes += t->textString() == CString(L"注") ? 1 : 0;
        }
        EXPECT_EQ(notes, 2);
        if (mayLeave)
            EXPECT_EQ(onThirdPage, static_cast<int>(entities(cadhost::ObjectType::Text, L"KW-附注").size()));
        else
            EXPECT_EQ(onThirdPage, 0);
        EXPECT_EQ(printed().Find(L"附注移至下一页") != -1, mayLeave) << printed().ToUtf8();
    }
}

// PLM on decks of two to four cells (each on the deck it needs): every
// middle web's top-slab and web tendons run beside it once, one label a run
// on a row of each web's own, and nothing is drawn twice. Known overlaps
// may only fall (none left).
struct PlmCellsRow
{
    const char* name;
    int cells;
    int overlapping;
};

class PlmCells : public PlmTest, public ::testing::WithParamInterface<PlmCellsRow>
{
};

TEST_P(PlmCells, MiddleWebTendonsAreDrawnAndLabelledOnce)
{
    const int cells = GetParam().cells;
    WriteProject("cells.bxp", [cells](CKxProject& p) { SetCells(p, cells); });
    SetCurrentProject(m_folder / "cells.bxp");
    CKxDrawCommand::DoCommand_PLM();
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::DuplicateEntities), 0)
        << drawcheck::FindingsText(findings);
    EXPECT_LE(drawcheck::CountOf(findings, drawcheck::FindingKind::OverlappingTexts), GetParam().overlapping)
        << drawcheck::FindingsText(findings);
    // The fixture's check at the end holds the same known findings.
    m_knownAtEnd.overlappingTexts = GetParam().overlapping;
    SaveDrawing(std::string("PLM_") + GetParam().name);
}

const PlmCellsRow kPlmCellsRows[] = {
    {"TwoCells", 2, 0},
    {"ThreeCells", 3, 0},
    {"FourCells", 4, 0},
};

INSTANTIATE_TEST_SUITE_P(Plm, PlmCells, ::testing::ValuesIn(kPlmCellsRows), RowName());

// A tendon's code label as PLM writes it: a count, then the family's
// letters and the tendon's number ("2T10", "F9", "BH1", "Ty", "Z9'").
bool IsCodeLabel(const std::string& text)
{
    static const std::regex code("[0-9]*(T|F|B|Z|BH|ZH)([0-9]+|y[0-9]*)'?");
    return std::regex_match(text, code);
}

// The quoted texts of a finding's line.
std::vector<std::string> QuotedTexts(const std::string& line)
{
    std::vector<std::string> out;
    static const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), quoted); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// PLM on the reference bridges whose views crowd its code labels: every
// label stands clear of every other text (the labels of other rows and of
// the other groups, the joint numbers and the contour's dimensions) and on
// its page.
struct PlmBridgeRow
{
    const char* name;
    const char* bridge;
};

class PlmBridgeLabels : public PlmTest, public ::testing::WithParamInterface<PlmBridgeRow>
{
};

TEST_P(PlmBridgeLabels, CodeLabelsStandClearOnTheirPages)
{
    SetCurrentProject(WriteProject("bridge.bxp", refbridge::FindReferenceBridge(GetParam().bridge)->edit));
    CKxDrawCommand::DoCommand_PLM();
    std::string met;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db()))
    {
        const std::vector<std::string> texts = QuotedTexts(f.text);
        const bool label = std::any_of(texts.begin(), texts.end(), IsCodeLabel);
        const bool labelOutside = f.kind == drawcheck::FindingKind::OutsideDrawingArea &&
                                  f.text.find("TEXT") != std::string::npos &&
                                  f.text.find("on layer KW-标注") != std::string::npos;
        if ((f.kind == drawcheck::FindingKind::OverlappingTexts && label) || labelOutside)
            met += f.text + "\n";
    }
    EXPECT_TRUE(met.empty()) << met;
    // The sheet's other findings on these bridges are the bridges' register's.
    m_checkAtEnd = false;
}

const PlmBridgeRow kPlmBridgeRows[] = {
    {"LongSpans", "Spans108_200_108"},
    {"TwoMidSpans", "TwoMidSpans"},
    {"ThreeMidSpans", "ThreeMidSpans150"},
    {"ShortSpans", "Spans40_65_40"},
    {"FourCells", "FourCellsInclined"},
};

INSTANTIATE_TEST_SUITE_P(Plm, PlmBridgeLabels, ::testing::ValuesIn(kPlmBridgeRows), RowName());

TEST_F(LayoutTest, PlatesAreTwoTenthsByFourHundredthsOfAMetre)
{
    m_checkOutsideAtEnd = false; // the plates stand at reference points off the pages
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout));
    for (double scale : {200.0, 100.0})
    {
        const size_t before = Count(cadhost::ObjectType::Hatch, L"KW-锚具");
        layout.SetCurLayer(CKdEnum::LayerAnchor);
        // A vertical end segment: the run comes from above, the plate lies level.
        layout.DrawAnchorSymbol(CKmPoint3d(1000.0 + scale, 1000.0, 0.0), KxPlot::kHalfPi - KxPlot::kHalfPi, scale);
        const std::vector<cadhost::Extents3> plates = Boxes(cadhost::ObjectType::Hatch, L"KW-锚具");
        ASSERT_EQ(plates.size(), before + 1);
        const cadhost::Extents3& box = plates.back();
        EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 200.0 / scale, 1e-9);
        EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 40.0 / scale, 1e-9);
        EXPECT_NEAR((box.maxPoint().x + box.minPoint().x) / 2.0, 1000.0 + scale, 1e-9);
        EXPECT_NEAR((box.maxPoint().y + box.minPoint().y) / 2.0, 1000.0, 1e-9);
    }
}

TEST_F(LayoutTest, NotesEndWithTheSheetKind)
{
    m_checkOutsideAtEnd = false; // the notes stand at reference points off the pages
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout));
    layout.DrawNotes(1, CKmPoint3d(2000.0, 0.0, 0.0));
    layout.DrawNotes(0, CKmPoint3d(3000.0, 0.0, 0.0));
    int side = 0;
    int mid = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
    {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString().Find(L"本图为主梁边跨钢束布置图。") >= 0)
        {
            ++side;
            EXPECT_GT(t->position().x, 2000.0);
            EXPECT_LT(t->position().x, 3000.0);
        }
        if (t->textString().Find(L"本图为主梁半中跨钢束布置图。") >= 0)
        {
            ++mid;
            EXPECT_GT(t->position().x, 3000.0);
        }
    }
    EXPECT_EQ(side, 1);
    EXPECT_EQ(mid, 1);
}

// The notes name the project's strands: diameter, the anchor's size and
// strands per tendon as DMT's legend names them, the modulus and the jacking
// stress (as a share of the 1860 MPa strength).
struct PlmNoteRow
{
    const char* name;
    int diameter;
    int strands;
    double modulus;
    double stress;
    const char* diameterText;
    const char* tendonText;
    const char* modulusText;
    const char* stressText;
};

class PlmNotes : public LayoutTest, public ::testing::WithParamInterface<PlmNoteRow>
{
};

TEST_P(PlmNotes, NotesFollowTheStrandSpecification)
{
    const PlmNoteRow& row = GetParam();
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout, [&row](CKxProject& p) {
        CKxStrandSpecifications& s = p.m_Pretension.m_StrandSpecifications;
        s.m_iDiameter = row.diameter;
        s.SetDefaultProngNum(row.strands);
        s.SetReboundModulus(row.modulus);
        s.SetTensileStress(row.stress);
    }));
    const CStringArray lines = layout.GetNoteLines(1);
    ASSERT_EQ(lines.GetSize(), 10);
    const auto has = [&](int line, const char* text) {
        return lines[line].ToUtf8().find(text) != std::string::npos;
    };
    EXPECT_TRUE(has(1, (std::string("公称直径^ {\\H0.7x;\\Ss^;}") + row.diameterText + "毫米。").c_str()))
        << lines[1].ToUtf8();
    EXPECT_TRUE(has(2, (std::string("均采用") + row.tendonText + "钢绞线").c_str())) << lines[2].ToUtf8();
    EXPECT_TRUE(has(4, (std::string("Ep=") + row.modulusText + "x10").c_str())) << lines[4].ToUtf8();
    EXPECT_TRUE(has(6, row.stressText)) << lines[6].ToUtf8();
    EXPECT_EQ(lines[9].ToUtf8(), "[*]本图为主梁边跨钢束布置图。");
}

const PlmNoteRow kPlmNoteRows[] = {
    {"Default", 0, 5, 195000.0, 1395.0, "12.7", "12-5", "1.95", "为0.75f{\\H0.7x;\\S^pk;}=1395MPa。"},
    {"Phi15_24", 2, 19, 195000.0, 1395.0, "15.24", "15-19", "1.95", "=1395MPa。"},
    {"Phi28_0", 6, 12, 200000.0, 1302.0, "28.0", "28-12", "2", "为0.7f{\\H0.7x;\\S^pk;}=1302MPa。"},
};
INSTANTIATE_TEST_SUITE_P(Plm, PlmNotes, ::testing::ValuesIn(kPlmNoteRows), RowName());

// One box cell: one centre point on the bridge centre line at the span end;
// no middle-web face; each side-span top-slab closure tendon drawn once in
// plan (its mirrored copy would lie below the centre line).
TEST_F(LayoutTest, OneCellHasOneCentrePointNoMiddleWebAndNoMirroredCopy)
{
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout));
    ASSERT_EQ(layout.m_contour.BoxCount(), 1);
    CArray<CKmPoint3d> points[2];
    layout.GetBoxCenterPoints(0, points);
    ASSERT_EQ(points[0].GetSize(), 1);
    const CKxContourOurData& d = layout.m_contourData;
    EXPECT_DOUBLE_EQ(points[0][0].y, d.m_ptPlaneAxisPair[0][0].y);
    EXPECT_DOUBLE_EQ(points[0][0].x, d.m_arrPlaneWebOuter[0][d.m_arrPlaneWebOuter[0].GetSize() - 1].x);
    CArray<CKmPoint3d> faces[2];
    CArray<int> signs[2];
    layout.GetMidWebFacePoints(0, faces, signs);
    EXPECT_EQ(faces[0].GetSize(), 0);
    const size_t before = Runs().size();
    layout.DrawTopPlaneMidWeb(1);
    EXPECT_EQ(Runs().size(), before);
    ASSERT_EQ(layout.DrawSideTopPlane(), 1);
    // Straight tendons: one run each, both ends with a plate, and with the
    // labels 4 inside the anchors.
    const auto all = Runs();
    const std::vector<std::pair<CKmPoint3d, CKmPoint3d>> runs(all.begin() + static_cast<long>(before), all.end());
    const int tendons = layout.m_bundle.m_SideTStrandSheet.GetSize();
    int straight = 0;
    for (int i = 0; i < tendons; ++i)
        straight += layout.m_bundle.m_SideTStrandSheet.m_aBundle[i].GetPStrandStyle() == 0 ? 1 : 0;
    ASSERT_GT(straight, 0);
    for (const auto& [a, b] : runs)
        EXPECT_GT(std::min(a.y, b.y), d.m_ptPlaneAxisPair[0][0].y);
    // Each straight copy's labels mark points 4 inside its anchors (a leader
    // or a tick starts there).
    for (int i = 0; i < tendons; ++i) {
        CKxSideTBundle& t = layout.m_bundle.m_SideTStrandSheet.m_aBundle[i];
        if (t.GetPStrandStyle() != 0)
            continue;
        double L = 0.0, o = 0.0;
        t.GetSampleHorizLen(L);
        t.GetPParamLine(o);
        const double y = points[0][0].y + o;
        for (double x : {points[0][0].x + t.GetBeamReserved() + 4.0, points[0][0].x + t.GetBeamReserved() + L - 4.0}) {
            int leaders = 0;
            for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Line, L"KW-标注")) {
                const auto* l = static_cast<const cadhost::LineEntity*>(e);
                leaders += std::fabs(l->startPoint().x - x) < 1e-6 && std::fabs(l->startPoint().y - y) < 1e-6 ? 1 : 0;
            }
            EXPECT_GE(leaders, 1) << x << " " << y;
        }
    }
}

// The side-span top-slab half plan on every reference bridge: each closure
// tendon run beside a cell centre, and its mirror about the centre where that
// lies above the deck's centre line, carries one label at each end; two
// cells' runs that start at one point are one run.
class SideTopPlanLabels : public LayoutTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(SideTopPlanLabels, EachRunIsLabelledOnceAtEachEnd)
{
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout, GetParam().edit));
    CArray<CKmPoint3d> centres[2];
    layout.GetBoxCenterPoints(0, centres);
    ASSERT_GT(centres[0].GetSize(), 0);
    const double yc = layout.m_contourData.m_ptPlaneAxisPair[0][0].y;
    const size_t textsBefore = Count(cadhost::ObjectType::Text, L"KW-标注");
    ASSERT_EQ(layout.DrawSideTopPlane(), 1);
    const std::vector<const cadhost::DbObject*> texts = entities(cadhost::ObjectType::Text, L"KW-标注");
    CKxSideTStrandSheet& sheet = layout.m_bundle.m_SideTStrandSheet;
    for (int i = 0; i < sheet.GetSize(); ++i)
    {
        CKxSideTBundle& t = sheet.m_aBundle[i];
        if (t.GetPStrandStyle() > 2)
            continue; // a plan shape the view does not draw
        double o = 0.0;
        t.GetPParamLine(o);
        // The runs (by where they start) beside each centre and their mirrors above the deck's
        // centre line; a mirror on a run of the next cell is that run.
        std::vector<double> runs;
        const auto add = [&runs](double y) {
            if (std::none_of(runs.begin(), runs.end(), [y](double r) { return std::fabs(r - y) < 1e-6; }))
                runs.push_back(y);
        };
        for (int c = 0; c < centres[0].GetSize(); ++c)
        {
            add(centres[0][c].y + o);
            if (centres[0][c].y - o > yc + 1e-6)
                add(centres[0][c].y - o);
        }
        int labels = 0;
        for (size_t k = textsBefore; k < texts.size(); ++k)
            labels += static_cast<const cadhost::TextEntity*>(texts[k])->textString() == t.GetBundleCode() ? 1 : 0;
        EXPECT_EQ(labels, 2 * static_cast<int>(runs.size())) << CString(t.GetBundleCode()).ToUtf8();
    }
    // The half plan drawn alone: the whole sheet's findings are the bridges' register's.
    m_checkAtEnd = false;
}

INSTANTIATE_TEST_SUITE_P(Bridges, SideTopPlanLabels, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

// The same tendon set in the side-span view (anchors left of the root) and
// the mid-span view (right of it): label points mirrored about each root;
// the elevation labels carry the count before the code.
TEST_F(LayoutTest, SideAndMidElevationsMirrorAboutTheirRoots)
{
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout));
    CKxDrawPlaneFacade::CellArray side;
    CKxDrawPlaneFacade::CellArray mid;
    ASSERT_EQ(layout.DrawTopFacade(1, &side), 1);
    ASSERT_EQ(layout.DrawTopFacade(0, &mid), 1);
    ASSERT_EQ(side.GetSize(), mid.GetSize());
    ASSERT_GT(side.GetSize(), 0);
    const CKmPoint3d r0 = layout.m_contourData.m_arrFacadeTop[0][0];
    const CKmPoint3d r1 = layout.m_contourData.m_arrFacadeTop[1][0];
    for (int i = 0; i < side.GetSize(); ++i)
    {
        EXPECT_EQ(side[i].m_strCode, mid[i].m_strCode);
        EXPECT_NEAR(side[i].m_ptAnchor.x - r0.x, r1.x - mid[i].m_ptAnchor.x, 1e-6);
        EXPECT_NEAR(side[i].m_ptAnchor.y - r0.y, mid[i].m_ptAnchor.y - r1.y, 1e-6);
        EXPECT_EQ(side[i].m_iSide, 0);
        EXPECT_EQ(mid[i].m_iSide, 1);
    }
    CKxTopBundle& first = layout.m_bundle.m_TopStrandSheet.m_aBundle[0];
    EXPECT_EQ(side[0].m_strCode, CString(L"4T1")) << first.GetNum();
}

// A top-slab anti-Z with a negative drop: its anchored end lies above the
// root level and the sloped leg falls towards the root.
TEST_F(LayoutTest, NegativeDropFlipsTheAntiZ)
{
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout,
                        [](CKxProject& p)
                        {
                            CKxTopStrandSheet& sheet = p.m_Pretension.m_TopStrandSheet;
                            while (sheet.GetSize() > 1)
                                sheet.RemoveAt(sheet.GetSize() - 1);
                            sheet.m_aBundle[0].SetVStrandStyle(1);
                            sheet.m_aBundle[0].SetVParamAntiZ(0.2, -0.5, 10.0, 15.0, 1.0);
                        }));
    CKxDrawPlaneFacade::CellArray cells;
    const size_t before = Runs().size();
    ASSERT_EQ(layout.DrawTopFacade(1, &cells), 1);
    ASSERT_EQ(cells.GetSize(), 1);
    double a = 0.0, b = 0.0, r = 0.0, alpha = 0.0, c = 0.0;
    layout.m_bundle.m_TopStrandSheet.m_aBundle[0].GetVParamAntiZ(a, b, r, alpha, c);
    const double root = layout.m_contourData.m_arrFacadeTop[0][0].y - a;
    // The label sits 2 along the lead, at the anchored end's level b above.
    EXPECT_NEAR(cells[0].m_ptAnchor.y, root - b, 1e-6);
    EXPECT_GT(cells[0].m_ptAnchor.y, root);
    double highest = -1e9;
    double lowest = 1e9;
    const auto all = Runs();
    ASSERT_GT(all.size(), before);
    for (size_t i = before; i < all.size(); ++i)
    {
        const auto& [p, q] = all[i];
        highest = std::max({highest, p.y, q.y});
        lowest = std::min({lowest, p.y, q.y});
    }
    EXPECT_NEAR(highest, root - b, 1e-6);
    EXPECT_NEAR(lowest, root, 1e-6);
}

// A tendon shape a view cannot draw is skipped: no run, plate or label; the
// other tendons are drawn.
// An anti-Z whose lead passes half the tendon's length leaves no room for
// its leg (a tendon of a segment the girder lacks ends at the last joint):
// the run goes straight from its anchor to the root, never back past them,
// and the command line says so.
TEST_F(LayoutTest, AntiZWithoutRoomForItsLegRunsStraightBetweenItsEnds)
{
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout,
                        [](CKxProject& p)
                        {
                            CKxTopStrandSheet& sheet = p.m_Pretension.m_TopStrandSheet;
                            while (sheet.GetSize() > 1)
                                sheet.RemoveAt(sheet.GetSize() - 1);
                            sheet.m_aBundle[0].SetVStrandStyle(1);
                            sheet.m_aBundle[0].SetVParamAntiZ(0.2, 0.5, 10.0, 15.0, 40.0);
                        }));
    CKxTopBundle& bundle = layout.m_bundle.m_TopStrandSheet.m_aBundle[0];
    double L = 0.0;
    ASSERT_EQ(bundle.GetSampleHorizLen(L), 1);
    const double root = layout.m_contourData.m_arrFacadeTop[0][0].x;
    const size_t lines = Count(cadhost::ObjectType::Line, L"KW-预筋");
    const size_t arcs = Count(cadhost::ObjectType::Arc, L"KW-预筋");
    CKxDrawPlaneFacade::CellArray cells;
    ASSERT_EQ(layout.DrawTopFacade(1, &cells), 1);
    const auto allLines = entities(cadhost::ObjectType::Line, L"KW-预筋");
    const auto allArcs = entities(cadhost::ObjectType::Arc, L"KW-预筋");
    std::vector<const cadhost::DbObject*> drawn(allLines.begin() + lines, allLines.end());
    drawn.insert(drawn.end(), allArcs.begin() + arcs, allArcs.end());
    ASSERT_FALSE(drawn.empty());
    for (const cadhost::DbObject* o : drawn)
    {
        const cadhost::Extents3 e = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        EXPECT_GE(e.minPoint().x, root - L / 2.0 - 1e-6);
        EXPECT_LE(e.maxPoint().x, root + 1e-6);
    }
    EXPECT_NE(printed().Find(L"按直线绘制"), -1) << printed().ToUtf8();
}

TEST_F(LayoutTest, ShapesAViewCannotDrawAreSkipped)
{
    SideProbe layout;
    ASSERT_TRUE(Prepare(layout,
                        [](CKxProject& p)
                        {
                            p.m_Pretension.m_TopStrandSheet.m_aBundle[0].SetVStrandStyle(4);
                            p.m_Pretension.m_SideTStrandSheet.m_aBundle[0].SetPStrandStyle(3);
                        }));
    CKxDrawPlaneFacade::CellArray cells;
    ASSERT_EQ(layout.DrawTopFacade(1, &cells), 1);
    EXPECT_EQ(cells.GetSize(), layout.m_bundle.m_TopStrandSheet.GetSize() - 1);
    const CString skipped =
        CKmStringOperator::GetRealString(layout.m_bundle.m_TopStrandSheet.m_aBundle[0].GetNum(), 0) +
        layout.m_bundle.m_TopStrandSheet.m_aBundle[0].GetBundleCode();
    for (int i = 0; i < cells.GetSize(); ++i)
        EXPECT_NE(cells[i].m_strCode, skipped);
    const size_t runs = Runs().size();
    EXPECT_EQ(layout.DrawSideTopPlane(), 1);
    EXPECT_GT(Runs().size(), runs);
}

TEST_F(LayoutTest, DrawingTwiceGivesTheSameCoordinates)
{
    auto draw = [this](const CKmPoint3d& origin)
    {
        CKxPretensionSheet sheet;
        EXPECT_EQ(sheet.Do_PLM(origin), 1);
        return Runs();
    };
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    const auto first = draw(CKmPoint3d());
    const size_t n = first.size();
    // The second drawing below the first, clear of its pages.
    const CKmVector3d below(0.0, -20000.0, 0.0);
    const auto both = draw(CKmPoint3d() + below);
    ASSERT_EQ(both.size(), 2 * n);
    for (size_t i = 0; i < n; ++i)
    {
        EXPECT_TRUE(both[n + i].first.Equal(first[i].first + below, 1e-9));
        EXPECT_TRUE(both[n + i].second.Equal(first[i].second + below, 1e-9));
    }
}

// The project not read: the contour views stay empty, no run is drawn and
// one command-line line says why.
TEST_F(LayoutTest, EmptyContourViewsDrawNoRuns)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawPlaneFacadeOrder order;
    order.m_contour = m_driver->m_objContour;
    order.m_bundle = m_driver->m_objBundle;
    order.InitByDocument(m_driver.get());
    EXPECT_EQ(order.DrawPlaneFacade(CKmPoint3d()), 1);
    EXPECT_TRUE(entities(cadhost::ObjectType::Line, L"KW-预筋").empty());
    EXPECT_TRUE(entities(cadhost::ObjectType::Hatch, L"KW-锚具").empty());
    EXPECT_NE(printed().Find(L"边跨轮廓未生成"), -1) << printed().ToUtf8();
    EXPECT_NE(printed().Find(L"中跨轮廓未生成"), -1) << printed().ToUtf8();
}

// Straight pieces of the tendon layer, by their entity, for the runs that
// lie on each other in the half plans.
struct Piece
{
    size_t entity;
    CKmPoint3d a;
    CKmPoint3d b;
    double Length() const { return (b - a).GetLength(); }
};

std::vector<Piece> TendonPieces(const std::vector<const cadhost::DbObject*>& lines,
                                const std::vector<const cadhost::DbObject*>& polylines)
{
    std::vector<Piece> out;
    size_t n = 0;
    for (const cadhost::DbObject* o : lines)
    {
        const auto* l = static_cast<const cadhost::LineEntity*>(o);
        out.push_back({n++, CKmPoint3d(l->startPoint().x, l->startPoint().y, 0.0),
                       CKmPoint3d(l->endPoint().x, l->endPoint().y, 0.0)});
    }
    for (const cadhost::DbObject* o : polylines)
    {
        const auto* pl = static_cast<const cadhost::PolylineEntity*>(o);
        for (int i = 1; i < pl->numVerts(); ++i)
            out.push_back({n, CKmPoint3d(pl->pointAt(i - 1).x, pl->pointAt(i - 1).y, 0.0),
                           CKmPoint3d(pl->pointAt(i).x, pl->pointAt(i).y, 0.0)});
        ++n;
    }
    return out;
}

// The part of q's line along p that p and q share, shifted `across` to p's
// left; empty (a == b) where they run apart.
Piece Shared(const Piece& p, const Piece& q, double across = 0.0)
{
    const CKmVector3d u = (p.b - p.a) * (1.0 / p.Length());
    const auto along = [&](const CKmPoint3d& x) { return (x - p.a).x * u.x + (x - p.a).y * u.y; };
    const auto side = [&](const CKmPoint3d& x) { return u.x * (x - p.a).y - u.y * (x - p.a).x; };
    Piece s{p.entity, p.a, p.a};
    if (std::fabs(side(q.a) - across) > 1e-6 || std::fabs(side(q.b) - across) > 1e-6)
        return s;
    const double from = std::max(0.0, std::min(along(q.a), along(q.b)));
    const double to = std::min(p.Length(), std::max(along(q.a), along(q.b)));
    if (to > from)
    {
        s.a = p.a + u * from;
        s.b = p.a + u * to;
    }
    return s;
}

// Stretches where the pieces of two entities lie on each other, inside the
// box [x0, x1] x [y0, y1].
std::vector<Piece> Stacked(const std::vector<Piece>& pieces, double x0, double x1, double y0, double y1)
{
    const auto inside = [&](const CKmPoint3d& p) { return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1; };
    std::vector<Piece> out;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
        {
            const Piece& p = pieces[i];
            if (p.entity == pieces[j].entity || p.Length() < 1e-6 || !inside(p.a) || !inside(p.b))
                continue;
            const Piece s = Shared(p, pieces[j]);
            if (s.Length() > 1.0)
                out.push_back(s);
        }
    return out;
}

// The length of a stretch that pieces beside it, `across` to either side,
// run along.
double BandAlong(const Piece& stretch, const std::vector<Piece>& pieces, double across)
{
    double left = 0.0;
    double right = 0.0;
    for (const Piece& q : pieces)
    {
        left += Shared(stretch, q, across).Length();
        right += Shared(stretch, q, -across).Length();
    }
    return std::min(left, right);
}

// Z1 and Z4 share one duct at 34-34 and 35-35 (the project check reports the
// clash): in the mid-span bottom-slab half plan Z4's end run lies on Z1's for
// 48.5 and is drawn again on either side, a duct's outer diameter (0.1 m) at
// the layout's scale apart, so that the two tendons show. B2 to B4 lie on
// each other in the side-span plan without a clash: drawn once, unmarked.
TEST_F(LayoutTest, ClashingPlanRunsLyingOnEachOtherAreMarked)
{
    CKxDrawPlaneFacadeOrder order;
    ASSERT_TRUE(PrepareDriver());
    HandOver(order);
    order.m_ductClashes = TendonDuctClashes(m_driver->m_objProject);
    CKxMidBStrandSheet& mid = order.m_bundle.m_MidBStrandSheet;
    const auto key = [&mid](const wchar_t* code) {
        for (int i = 0; i < mid.GetSize(); ++i)
            if (mid.m_aBundle[i].GetBundleCode() == CString(code))
                return mid.m_aBundle[i].GetBundleKey();
        return 0;
    };
    const std::pair<int, int> z1z4{key(L"Z1"), key(L"Z4")};
    ASSERT_NE(std::find(order.m_ductClashes.begin(), order.m_ductClashes.end(), z1z4), order.m_ductClashes.end());
    order.DrawPlaneFacade(CKmPoint3d());

    const double across = 0.1 * 1000.0 / order.m_dViewScale[KxPlot::kFacadeView];
    const std::vector<Piece> pieces = TendonPieces(entities(cadhost::ObjectType::Line, L"KW-预筋"),
                                                   entities(cadhost::ObjectType::Polyline, L"KW-预筋"));
    // The bottom-slab half plans: below the box centre line's caption (just
    // above the line), the side span on the first page, the mid span on the
    // second.
    const double page = 380.0 + 2.0 * 25.0;
    const double low = -1000.0;
    double centre = 1e9;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text))
    {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString() == CString(L"箱梁中心线"))
            centre = std::min(centre, t->position().y);
    }
    ASSERT_LT(centre, 1e9);
    double marked = 0.0;
    for (const Piece& s : Stacked(pieces, page, 2.0 * page, low, centre))
    {
        EXPECT_NEAR(BandAlong(s, pieces, across), s.Length(), 1e-6) << s.a.x << " " << s.a.y;
        marked += s.Length();
    }
    EXPECT_NEAR(marked, 48.5, 1e-6);
    const std::vector<Piece> side = Stacked(pieces, 0.0, page, low, centre);
    EXPECT_FALSE(side.empty());
    for (const Piece& s : side)
        EXPECT_EQ(BandAlong(s, pieces, across), 0.0) << s.a.x << " " << s.a.y;
}

// The bottom-slab drawer on a level slab 10 above a level soffit.
class BottombarTest : public TendonTest
{
protected:
    void SetUp() override
    {
        TendonTest::SetUp();
        ASSERT_TRUE(PrepareDriver());
        m_drawer.InitByDocument(m_driver.get());
        m_drawer.m_bDrawTooth = 0;
        for (double x : {0.0, 50.0, 100.0})
        {
            m_soffit.Add(CKmPoint3d(x, 0.0, 0.0));
            m_slab.Add(CKmPoint3d(x, 10.0, 0.0));
        }
    }
    CKxDrawBottombar m_drawer;
    CKxDrawBottombar::PointList m_soffit;
    CKxDrawBottombar::PointList m_slab;
};

struct LegRow
{
    const char* name;
    double height;
    double radius;
    int result;
    bool arc;
};

class BottombarLeg : public BottombarTest, public ::testing::WithParamInterface<LegRow>
{
};

// The anchor 20 along the slab and `height` above it; the leg at 30 degrees
// reaches the run 2 above the soffit, bending with the radius; a radius the
// corner cannot hold leaves it sharp.
TEST_P(BottombarLeg, LegReachesTheRun)
{
    const LegRow& row = GetParam();
    CKmPoint3d a[2];
    EXPECT_EQ(m_drawer.DrawFacadeOneEnd(2.0, row.height, 20.0, KxPlot::kPi / 6.0, row.radius, m_soffit, m_slab, a),
              row.result);
    ASSERT_TRUE(m_drawer.StartFound());
    EXPECT_TRUE(a[0].Equal(CKmPoint3d(20.0, 10.0 + row.height, 0.0), 1e-9));
    // Up (positive height) the leg falls to the right; down it rises.
    const CKmPoint3d q(20.0 + (10.0 + row.height - 2.0) / std::tan(KxPlot::kPi / 6.0) * (row.height < 0 ? -1 : 1), 2.0,
                       0.0);
    if (row.height > 0)
    {
        EXPECT_GT(a[0].y, a[1].y);
    }
    else
    {
        EXPECT_LT(a[0].y, a[1].y + 1e-9);
    }
    EXPECT_EQ(!entities(cadhost::ObjectType::Arc).empty(), row.arc);
    if (!row.arc)
    {
        EXPECT_TRUE(a[1].Equal(q, 1e-6)) << a[1].x << " " << a[1].y;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BottombarLeg,
                         ::testing::Values(LegRow{"UpWithFillet", 5.0, 5.0, 1, true},
                                           LegRow{"DownWithFillet", -9.0, 5.0, 1, true},
                                           LegRow{"RadiusTooLargeStaysSharp", 5.0, 500.0, 0, false}),
                         RowName());

TEST_F(BottombarTest, ShortReferenceDrawsNothing)
{
    CKmPoint3d a[4];
    EXPECT_EQ(m_drawer.DrawFacadeOneEnd(2.0, 5.0, 200.0, KxPlot::kPi / 6.0, 5.0, m_soffit, m_slab, a), 0);
    EXPECT_FALSE(m_drawer.StartFound());
    EXPECT_EQ(m_drawer.DrawPlaneAntiZR(0.0, 0.0, 300.0, 2.0, 3.0, KxPlot::kPi / 6.0, 5.0, m_soffit, a), 0);
    EXPECT_FALSE(m_drawer.StartFound());
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

} // namespace
} // namespace plottest
