// DYT: the six detail sheets of a project side by side, each 500 x the
// previous sheet's page count to the right; the first sheet that fails ends
// the command; first-tendon reserves that defeat the bends draw no stray
// points. YYL: layout, details and sections stacked 390 apart.
#include "TendonTestUtil.h"

#include "CKxDrawCommand.h"
#include "CKxDrawMidBSample.h"
#include "DrawingCheckExpect.h"
#include "DrawingScene.h"
#include "ReferenceBridges.h"
#include "RowName.h"

#include "Dimension.h"
#include "Entity.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace plottest {
namespace {

// A drawn parameter table: row code -> column header -> cell text.
using DrawnTable = std::map<std::wstring, std::map<std::wstring, std::wstring>>;
struct DrawnTableCase;

class DytTest : public TendonTest
{
protected:
    // The table under the title, read from the texts' places.
    static DrawnTable ReadDrawnTable(const std::wstring& title);
    // Expects the printed chains of each table to add up; the rows read.
    static int ExpectDrawnChainsAddUp(const std::vector<DrawnTableCase>& tables);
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

// Cells stand centred under their headers.
DrawnTable DytTest::ReadDrawnTable(const std::wstring& title)
{
    struct Placed {
        std::wstring text;
        double x, y;
    };
    std::vector<Placed> texts;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        const auto box = t->geomExtents(db());
        texts.push_back({t->textString().GetString(), (box.minPoint().x + box.maxPoint().x) / 2.0,
                         (box.minPoint().y + box.maxPoint().y) / 2.0});
    }
    const auto titled = std::find_if(texts.begin(), texts.end(), [&](const Placed& p) { return p.text == title; });
    if (titled == texts.end())
        return {};
    // The code column's lower header line, nearest below the title.
    const Placed* code = nullptr;
    for (const Placed& p : texts)
        if (p.text == L"编号" && p.y < titled->y && p.y > titled->y - 30.0 && std::fabs(p.x - titled->x) < 300.0 &&
            (code == nullptr || p.y > code->y))
            code = &p;
    if (code == nullptr)
        return {};
    std::vector<const Placed*> headers, rows;
    for (const Placed& p : texts) {
        if (std::fabs(p.y - code->y) < 3.0 && p.x > code->x && p.x < code->x + 400.0)
            headers.push_back(&p);
        if (std::fabs(p.x - code->x) < 1.0 && p.y < code->y - 3.0 && p.y > code->y - 200.0)
            rows.push_back(&p);
    }
    std::sort(rows.begin(), rows.end(), [](const Placed* a, const Placed* b) { return a->y > b->y; });
    DrawnTable table;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows follow one another at one row's height; what stands lower
        // belongs to something else.
        if (i > 0 && rows[i - 1]->y - rows[i]->y > 8.0)
            break;
        auto& row = table[rows[i]->text];
        for (const Placed* h : headers)
            for (const Placed& p : texts)
                if (std::fabs(p.x - h->x) < 1.0 && std::fabs(p.y - rows[i]->y) < 1.0)
                    row[h->text] = p.text;
    }
    return table;
}

// A chain of a table: whole = sum of count x part, checked on the rows that
// print all its columns, do not print the `unless` column and print the
// `needs` column (which tells the shapes apart).
struct TableChain {
    std::wstring whole;
    std::vector<std::pair<std::wstring, double>> parts;
    std::wstring unless;
    std::wstring needs = L"";
};

struct DrawnTableCase {
    const char* name;
    std::wstring title;
    std::vector<TableChain> chains;
};

const std::vector<TableChain> kOneBend = {{L"L/2", {{L"L1", 1}, {L"L2", 1}}, L"L7"},
                                          {L"L/2", {{L"L3", 1}, {L"L4", 1}, {L"L5", 1}, {L"L6", 1}}, L"L7"},
                                          {L"L1", {{L"L3", 1}, {L"L4", 1}}, L"L7"},
                                          {L"L2", {{L"L5", 1}, {L"L6", 1}}, L"L7"},
                                          {L"h1", {{L"h2", 1}, {L"h3", 1}}, L"L7"}};
const std::vector<TableChain> kTwoBend = {
    {L"L", {{L"L1", 1}, {L"L3", 1}, {L"L2", 1}}, L""},
    {L"L", {{L"L4", 1}, {L"L5", 1}, {L"L6", 1}, {L"L10", 1}, {L"L9", 1}, {L"L8", 1}, {L"L7", 1}}, L""},
    {L"h4", {{L"h5", 1}, {L"h6", 1}}, L""}};

std::vector<TableChain> operator+(std::vector<TableChain> a, const std::vector<TableChain>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<DrawnTableCase> kDrawnTables = {
    {"TopSlab", L"顶板钢束参数表",
     kOneBend + std::vector<TableChain>{
                    // Anti-Z rows, the ones that print L7.
                    {L"L/2", {{L"L1", 1}, {L"L2", 1}, {L"L3", 1}}, L"", L"L7"},
                    {L"L/2", {{L"L4", 1}, {L"L5", 2}, {L"L6", 2}, {L"L7", 1}, {L"L8", 1}}, L""},
                    {L"h1", {{L"h2", 2}, {L"h3", 1}}, L"", L"L7"},
                    {L"L/2", {{L"L9", 1}, {L"L10", 1}, {L"L11", 1}}, L""},
                    {L"L/2", {{L"L12", 1}, {L"L13", 2}, {L"L14", 2}, {L"L15", 1}, {L"L16", 1}}, L""},
                    {L"h4", {{L"h5", 2}, {L"h6", 1}}, L""}}},
    {"Web", L"腹板钢束参数表", kOneBend},
    {"SideTopElevation", L"边跨顶板合拢钢束竖弯参数表",
     kTwoBend + std::vector<TableChain>{{L"h1", {{L"h2", 1}, {L"h3", 1}}, L""}}},
    {"SideTopPlan", L"边跨顶板合拢钢束平弯参数表",
     {{L"L11", {{L"L16", 1}, {L"L17", 1}}, L""},
      {L"L12", {{L"L18", 2}, {L"L19", 1}}, L""},
      {L"L15", {{L"L17", 1}, {L"L24", 1}}, L"L21"},
      {L"h7", {{L"h8", 2}, {L"h9", 1}}, L""}}},
    {"MidTop", L"中跨顶板钢束参数表",
     kOneBend + std::vector<TableChain>{{L"L/2", {{L"L7", 1}, {L"L8", 1}, {L"L9", 1}}, L""}}},
    {"SideBottomElevation", L"边跨底板合拢钢束竖弯参数表", kTwoBend},
    {"SideBottomPlan", L"边跨底板合拢钢束平弯参数表",
     {{L"L11", {{L"L16", 1}, {L"L17", 1}}, L""},
      {L"L12", {{L"L18", 2}, {L"L19", 1}}, L""},
      {L"h8", {{L"h9", 2}, {L"h10", 1}}, L""},
      {L"L13", {{L"L20", 1}, {L"L21", 1}}, L""},
      {L"L14", {{L"L22", 2}, {L"L23", 1}}, L""},
      {L"h11", {{L"h12", 2}, {L"h13", 1}}, L""},
      {L"L15", {{L"L17", 1}, {L"L24", 1}}, L"L21"},
      {L"L15", {{L"L21", 1}, {L"L24", 1}}, L"L17"},
      {L"L15", {{L"L17", 1}, {L"L21", 1}, {L"L24", 1}}, L""}}},
    {"MidBottom", L"中跨底板合拢钢束参数表",
     // The vertical rise h4 of this table stands apart; L7 is a plan column.
     std::vector<TableChain>{{L"L/2", {{L"L1", 1}, {L"L2", 1}}, L""},
                             {L"L/2", {{L"L3", 1}, {L"L4", 1}, {L"L5", 1}, {L"L6", 1}}, L""},
                             {L"L1", {{L"L3", 1}, {L"L4", 1}}, L""},
                             {L"L2", {{L"L5", 1}, {L"L6", 1}}, L""},
                             {L"h1", {{L"h2", 1}, {L"h3", 1}}, L""},
                             {L"L/2", {{L"L7", 1}, {L"L8", 1}, {L"L9", 1}}, L""},
                             {L"L/2", {{L"L10", 1}, {L"L11", 2}, {L"L12", 2}, {L"L13", 1}, {L"L14", 1}}, L""},
                             {L"h5", {{L"h6", 2}, {L"h7", 1}}, L""}}},
};

// The parts of every chain of a drawn table, as printed, add up to the
// printed whole (a shift to the far side by its magnitude).
int DytTest::ExpectDrawnChainsAddUp(const std::vector<DrawnTableCase>& tables)
{
    auto number = [](const std::map<std::wstring, std::wstring>& row, const std::wstring& column, double& value) {
        const auto it = row.find(column);
        if (it == row.end())
            return false;
        wchar_t* end = nullptr;
        value = std::wcstod(it->second.c_str(), &end);
        return end != it->second.c_str() && *end == L'\0';
    };
    int rows = 0;
    for (const DrawnTableCase& c : tables) {
        const DrawnTable table = ReadDrawnTable(c.title);
        EXPECT_FALSE(table.empty()) << c.name;
        rows += static_cast<int>(table.size());
        int checked = 0;
        for (const auto& [code, row] : table) {
            for (const TableChain& chain : c.chains) {
                double whole = 0.0, sum = 0.0, part = 0.0, unused = 0.0;
                bool complete = number(row, chain.whole, whole) &&
                                !(!chain.unless.empty() && number(row, chain.unless, unused)) &&
                                (chain.needs.empty() || number(row, chain.needs, unused));
                std::wstring text = row.count(chain.whole) ? row.at(chain.whole) : L"?";
                for (const auto& [column, times] : chain.parts) {
                    complete = number(row, column, part) && complete;
                    sum += times * part;
                    text += L" | " + (row.count(column) ? row.at(column) : L"?");
                }
                if (!complete)
                    continue;
                ++checked;
                EXPECT_NEAR(sum, std::fabs(whole), 1e-9)
                    << c.name << " " << CString(code.c_str()).ToUtf8() << ": " << CString(text.c_str()).ToUtf8();
            }
        }
        EXPECT_GE(checked, static_cast<int>(table.size())) << c.name;
    }
    return rows;
}

// DYT on the default project: the side-span bottom details' end line
// carries a two-line label ("边跨梁端线" over "或梁段分界线") whose upper line
// stood half a unit under the upper row's line "L4": the row keeps half a
// text height over it.
TEST_F(DytTest, EndLineLabelStandsClearUnderTheUpperRow)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_DYT();
    std::vector<cadhost::Extents3> labels;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString() == CString(L"边跨梁端线"))
            labels.push_back(t->geomExtents(db()));
    }
    ASSERT_FALSE(labels.empty());
    int checked = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension)) {
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        if (d->dimensionText() != CString(L"L4"))
            continue;
        const double from = std::min(d->xLine1.x, d->xLine2.x), to = std::max(d->xLine1.x, d->xLine2.x);
        for (const cadhost::Extents3& l : labels) {
            if (l.maxPoint().x < from || l.minPoint().x > to || l.minPoint().y > d->dimLine.y)
                continue;
            ++checked;
            EXPECT_GE(d->dimLine.y - l.maxPoint().y, 1.5 - 1e-6) << "label under L4 at x " << from;
        }
    }
    EXPECT_GT(checked, 0);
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
    EXPECT_TRUE(KeepsTheTextGap(db()));
    SaveDrawing("DYT");
}

// DYT on the default project: the vertical chains of the elevations print
// their short parts' texts "h0", "h2" and "h3" at full width, each clear of
// its neighbours by the gap, not narrowed until they run together.
TEST_F(DytTest, VerticalChainTextsKeepFullWidthAndTheirGap)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_DYT();
    int texts = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension)) {
        const CString text = static_cast<const cadhost::Dimension*>(o)->dimensionText();
        if (text.Find(L"h0") < 0 && text.Find(L"h2") < 0 && text.Find(L"h3") < 0)
            continue;
        ++texts;
        EXPECT_NE(text.Left(3), CString(L"{\\W")) << text.ToUtf8();
    }
    EXPECT_GT(texts, 0);
    EXPECT_TRUE(KeepsTheTextGap(db()));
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
    // A reserve of 20 m drawn at its detail's own length prints its value: still known.
    m_knownAtEnd.printedValuesNotMeasured = 1;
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
    // The closure tendons' reserve details draw a reserve of a metre or more
    // at the sketch's own length and print its value: still known.
    const int sketched = row.closure >= 1.0 ? 6 : 0;
    m_knownAtEnd.printedValuesNotMeasured = sketched;
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {.printedValuesNotMeasured = sketched}));
    EXPECT_TRUE(KeepsTheTextGap(db()));
    int printed = 0;
    for (const drawcheck::LinearDimension& d : drawcheck::CollectScene(db()).dimensions)
        printed += d.text == row.printed ? 1 : 0;
    EXPECT_EQ(printed, 6);
    // Longer reserves change the tables' lengths: they still add up.
    EXPECT_GT(ExpectDrawnChainsAddUp(kDrawnTables), 0);
    SaveDrawing(std::string("dyt_reserves_") + row.name);
}

INSTANTIATE_TEST_SUITE_P(Reserves, DytReserveTest, ::testing::ValuesIn(kReserveRows), RowName());

// Keys 6011 and 6019 (Z1 and Z9 at a middle web) stand only in the
// middle-web list: a girder of one cell has no web for them, so the Z table
// holds the ten tendons PLM and DMT draw; two cells keep all twelve.
TEST_F(DytTest, MidSpanBottomTableHoldsOnlyTendonsOfWebsTheGirderHas)
{
    for (const auto& [cells, tendons] : {std::pair{1, 10}, std::pair{2, 12}}) {
        ASSERT_TRUE(PrepareDriver([cells = cells](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = cells; }));
        CKxDrawMidBSample sample;
        HandOver(sample);
        const auto& sheet = sample.m_Bundle.m_MidBStrandSheet;
        EXPECT_EQ(sheet.GetSize(), tendons) << cells;
        std::set<int> keys;
        for (int i = 0; i < sheet.GetSize(); ++i)
            keys.insert(sheet.m_aBundle[i].GetBundleKey());
        EXPECT_EQ(keys.count(6011) + keys.count(6019), cells == 1 ? 0u : 2u);
    }
}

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

class DytTableTest : public DytTest, public ::testing::WithParamInterface<DrawnTableCase>
{
};

TEST_P(DytTableTest, PrintedChainsAddUp)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_DYT();
    EXPECT_GT(ExpectDrawnChainsAddUp({GetParam()}), 0);
}

void PrintTo(const DrawnTableCase& c, std::ostream* os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Tables, DytTableTest, ::testing::ValuesIn(kDrawnTables),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
namespace {

bool Meet(const cadhost::Extents3& a, const cadhost::Extents3& b)
{
    constexpr double kTouch = 1e-6;
    return a.isValid() && b.isValid() && a.minPoint().x < b.maxPoint().x - kTouch &&
           b.minPoint().x < a.maxPoint().x - kTouch && a.minPoint().y < b.maxPoint().y - kTouch &&
           b.minPoint().y < a.maxPoint().y - kTouch;
}

} // namespace

// A bend's radius label stands on its leader off the arc; the slab-depth
// dimensions beside the bend put their arrows outside their short spans: the
// label keeps off every line and arrow of the sheets' linear dimensions.
class DytRadiusLabelTest : public DytTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DytRadiusLabelTest, RadiusLabelsStandClearOfTheDimensionsLinesAndArrows)
{
    const refbridge::ReferenceBridge* bridge = refbridge::FindReferenceBridge(GetParam());
    ASSERT_TRUE(PrepareDriver(bridge ? Edit(bridge->edit) : Edit()));
    m_driver->Do_DYT(CKmPoint3d(0.0, -500.0, 0.0));
    std::vector<std::pair<std::string, cadhost::Extents3>> pieces;
    std::vector<const cadhost::Dimension*> radii;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension)) {
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        if (d->kind() == cadhost::DimensionKind::Radial)
            radii.push_back(d);
        if (d->kind() != cadhost::DimensionKind::Aligned && d->kind() != cadhost::DimensionKind::Rotated)
            continue;
        for (const auto& piece : d->renderGeometry(db())) {
            if (piece->type() == cadhost::ObjectType::Text || piece->type() == cadhost::ObjectType::MText)
                continue;
            pieces.emplace_back(d->dimensionText().ToUtf8(), piece->geomExtents(db()));
        }
    }
    ASSERT_FALSE(radii.empty());
    for (const cadhost::Dimension* r : radii) {
        const cadhost::Extents3 text = r->textExtents(db());
        for (const auto& [name, box] : pieces)
            EXPECT_FALSE(Meet(text, box)) << r->dimensionText().ToUtf8() << " (" << text.minPoint().x << ", "
                                          << text.minPoint().y << ") on a line or arrow of \"" << name << "\" ("
                                          << box.minPoint().x << ", " << box.minPoint().y << ")";
    }
}

std::vector<const char*> BridgeNames()
{
    std::vector<const char*> names;
    for (const refbridge::ReferenceBridge& b : refbridge::ReferenceBridges())
        names.push_back(b.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Bridges, DytRadiusLabelTest, ::testing::ValuesIn(BridgeNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace plottest
