// The drawing document's set-up, symbols, tables and notes, one source run
// against both builds: the preview's (over the OpenGL drawing database) and
// the CAD plug-in's (over the host's drawing). Where the builds differ on
// purpose the expectation names the difference.
#include "DocumentBackEnd.h"

#include "CKdDrawDetailExTable.h"
#include "CKdDrawDetailTableSteel.h"

#include "CKmExtents3d.h"
#include "CKmScale3d.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace documenttest;

namespace {

constexpr bool kPreview = KdDocumentBuild::kGlCanvas;
constexpr double kTol = 1e-6;

class DocumentBuild : public testing::Test
{
protected:
    void SetUp() override
    {
        m_drawing.Bind(m_doc);
        m_doc.m_dViewScale[0] = 100.0;
        m_doc.m_dViewScale[1] = 50.0;
    }

    CKmExtents3d ExtentsOf(const CKdObjectId& id) const
    {
        CKmExtents3d box;
        m_doc.GetEntityGeomExtents(id, box);
        return box;
    }

    Drawing m_drawing;
    TestDocument m_doc;
};

void ExpectPoint(const CKmPoint3d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, kTol);
    EXPECT_NEAR(p.y, y, kTol);
}

TEST_F(DocumentBuild, SetUpMakesThePresetLayersStylesAndDimensionStyles)
{
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    EXPECT_EQ(CKdDocument::kLayerCount, kPreview ? 18 : 20) << "the preview has no hidden and no thick-line layer";
    static const wchar_t* const kNames[18] = {L"KW-图框", L"KW-中心", L"KW-标注", L"KW-文本", L"KW-结构", L"KW-虚线",
                                              L"KW-轮廓", L"KW-内廓", L"KW-钢筋", L"KW-预筋", L"KW-锚具", L"KW-辅助",
                                              L"KW-表格", L"KW-遮掩", L"KW-附注", L"KW-信息", L"KW-地质", L"KW-倒角"};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(m_drawing.LayerName(m_doc.m_objLayerId[i]), CString(kNames[i])) << i;
    CString centre = m_drawing.LayerLinetype(m_doc.m_objLayerId[CKdEnum::LayerCenter]);
    EXPECT_EQ(centre.MakeUpper(), CString(kPreview ? L"DOT" : L"CENTER"));

    for (int k = 0; k < CKdDocument::kTextstyleCount; ++k)
    {
        EXPECT_FALSE(m_doc.m_objTextstyleId[k].IsNull()) << k;
        if (kPreview)
        {
            EXPECT_EQ(m_doc.m_objTextstyleId[k], m_drawing.LastFont()) << "every preview text in the last font";
        }
    }

    EXPECT_DOUBLE_EQ(m_drawing.DimStyleFactor(L"KW-CM-100.0"), 10.0);
    EXPECT_DOUBLE_EQ(m_drawing.DimStyleFactor(L"KW-CM-050.0"), 5.0);
    EXPECT_DOUBLE_EQ(m_drawing.DimStyleFactor(L"KW-BK-000.0"), kPreview ? -1.0 : 0.1) << "no spare style in the preview";
}

TEST_F(DocumentBuild, SecondSetUpGivesTheSameTables)
{
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    const int styles = m_drawing.DimStyleCount();
    TestDocument second;
    m_drawing.Bind(second);
    second.m_dViewScale[0] = 100.0;
    second.m_dViewScale[1] = 50.0;
    ASSERT_EQ(second.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    for (int i = 0; i < CKdDocument::kLayerCount; ++i)
        EXPECT_EQ(m_drawing.LayerName(second.m_objLayerId[i]), second.m_objParamDocument.m_Layer[i].m_strName) << i;
    EXPECT_EQ(m_drawing.DimStyleCount(), styles);
    EXPECT_DOUBLE_EQ(m_drawing.DimStyleFactor(L"KW-CM-050.0"), 5.0);
}

// A layer that cannot be appended is a failed set-up in the preview; the CAD
// host reuses a layer of the same name.
TEST_F(DocumentBuild, LayerThatCannotBeMadeFailsThePreviewSetUp)
{
    m_drawing.AddLayer(L"KW-标注");
    EXPECT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), kPreview ? 0 : 1);
}

TEST_F(DocumentBuild, SetUpWithoutADrawingFailsInThePreview)
{
    if (!kPreview)
        GTEST_SKIP() << "the CAD build always draws into the host's drawing";
    TestDocument unbound;
    EXPECT_EQ(unbound.InitDocumentCondition(0, CKdEnum::UnitCM), 0);
    EXPECT_EQ(unbound.SetCurLayer(CKdEnum::LayerDim), 0);
}

TEST_F(DocumentBuild, NegativeScaleNames)
{
    EXPECT_EQ(m_doc.GetDimstyleNameByScale(-20.0, CKdEnum::UnitCM), CString(kPreview ? L"KW-CM-020.0" : L"KW-BK-000.0"));
    EXPECT_EQ(m_doc.GetDimstyleNameByScale(0.0, CKdEnum::UnitCM), CString());
}

TEST_F(DocumentBuild, CurrentLayerByIndex)
{
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    EXPECT_EQ(m_doc.SetCurLayer(static_cast<CKdEnum::Layer>(17)), 1);
    EXPECT_EQ(m_drawing.CurrentLayer(), m_doc.m_objLayerId[17]);
    EXPECT_EQ(m_doc.SetCurLayer(static_cast<CKdEnum::Layer>(18)), kPreview ? 0 : 1);
    if (kPreview)
    {
        EXPECT_EQ(m_drawing.CurrentLayer(), m_doc.m_objLayerId[17]) << "a refused index changes nothing";
    }
}

TEST_F(DocumentBuild, InitByDocumentCopiesTheSettings)
{
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    m_doc.m_iMakeGroup = 0;
    m_doc.m_strConfigName = L"样式";
    TestDocument copy;
    copy.InitByDocument(&m_doc);
    for (int i = 0; i < CKdDocument::kLayerCount; ++i)
        EXPECT_EQ(copy.m_objLayerId[i], m_doc.m_objLayerId[i]) << i;
    EXPECT_EQ(copy.m_dViewScale[1], 50.0);
    EXPECT_EQ(copy.m_iMakeGroup, kPreview ? 1 : 0);
    EXPECT_EQ(copy.m_strConfigName, CString(kPreview ? L"" : L"样式"));
    // The copy draws into the same drawing.
    const int before = m_drawing.EntityCount();
    CKdObjectIdArray ids;
    copy.DrawTriangleSlope(CKmPoint3d(0, 0, 0), 0.5, 1.0, &ids);
    EXPECT_GT(m_drawing.EntityCount(), before);
}

TEST_F(DocumentBuild, FrameOfThePreviewIsNothing)
{
    if (!kPreview)
        GTEST_SKIP() << "the CAD build attaches the title-block drawing";
    CKdObjectId id;
    EXPECT_EQ(m_doc.LoadFrame(CKmPoint3d(0, 0, 0), CKmScale3d(), L"missing.dwg", L"TK", 0.0, &id), 1);
    EXPECT_EQ(m_drawing.EntityCount(), 0);
}

TEST_F(DocumentBuild, GradeSymbols)
{
    const wchar_t* const expected[] = {L"^", L"&", L"&", L"&", L""};
    for (int grade = 0; grade < 5; ++grade)
        EXPECT_EQ(m_doc.GetSteelGradeString(grade), CString(expected[grade])) << grade;
}

TEST_F(DocumentBuild, BreakLineZigzagIsAppendedToTheCallersPoints)
{
    CKmPoint3d p1(0, 0, 0);
    CKmPoint3d p2(10, 0, 0);
    CKmPointArray points;
    points.Add(CKmPoint3d(-5, 0, 0));
    ASSERT_EQ(m_doc.GetBreakLine(p1, p2, 0, points), 1);
    ASSERT_EQ(points.GetSize(), 5) << "the caller's point stays, the zigzag follows";
    ExpectPoint(points[1], 3.5, 0);
    ExpectPoint(points[2], 4.5, 2);
    ExpectPoint(points[3], 5.5, -2);
    ExpectPoint(points[4], 6.5, 0);
    ExpectPoint(p1, 3.5, 0);
    ExpectPoint(p2, 6.5, 0);
}

// One drawing operation and where one of its entities lies.
struct DrawCase
{
    const char* name;
    std::function<int(const TestDocument&, CKdObjectIdArray&)> draw;
    int index;
    double minX, minY, maxX, maxY;
};

class DrawnSymbol : public DocumentBuild, public testing::WithParamInterface<DrawCase>
{
};

TEST_P(DrawnSymbol, EntityLiesWhereExpected)
{
    const DrawCase& c = GetParam();
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    CKdObjectIdArray ids;
    ASSERT_EQ(c.draw(m_doc, ids), 1);
    ASSERT_GT(ids.GetSize(), c.index);
    const CKmExtents3d box = ExtentsOf(ids[c.index]);
    ExpectPoint(box.MinPoint(), c.minX, c.minY);
    ExpectPoint(box.MaxPoint(), c.maxX, c.maxY);
}

int TriangleSlope(const TestDocument& doc, CKdObjectIdArray& ids)
{
    return doc.DrawTriangleSlope(CKmPoint3d(0, 0, 0), 0.5, 1.0, &ids);
}

int SteelCode(const TestDocument& doc, CKdObjectIdArray& ids)
{
    return doc.DrawSteelCode(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), L"3", &ids);
}

int BreakLine(const TestDocument& doc, CKdObjectIdArray& ids)
{
    CKmPoint3d p1(0, 0, 0);
    CKmPoint3d p2(10, 0, 0);
    return doc.DrawBreakLine(p1, p2, 1, &ids) ? 1 : 0;
}

const DrawCase kDrawCases[] = {
    {"SlopeHorizontalLegIsFourSizes", TriangleSlope, 0, -4, 0, 0, 0},
    {"SlopeVerticalLegIsTheRatioOfIt", TriangleSlope, 1, -4, 0, -4, 2},
    {"SteelCodeLeaderStopsAtTheCircle", SteelCode, 0, 0, 0, 7.5, 0},
    {"SteelCodeCircleAroundItsCentre", SteelCode, 1, 7.5, -2.5, 12.5, 2.5},
    {"BreakLineWithItsEnds", BreakLine, 0, 0, -2, 10, 2},
};

INSTANTIATE_TEST_SUITE_P(Document, DrawnSymbol, testing::ValuesIn(kDrawCases), RowName());

// Where the last line of a note lies, with the middle line plain or marked
// multi-line.
double LastNoteLineY(TestDocument& doc, const wchar_t* middle)
{
    CStringArray lines;
    lines.Add(L"[*]First");
    lines.Add(middle);
    lines.Add(L"[*]Third");
    CKdObjectIdArray ids;
    doc.DrawNote(CKmPoint3d(0, 0, 0), lines, 10.0, 4, &ids);
    CKmExtents3d box;
    doc.GetEntityGeomExtents(ids[ids.GetSize() - 1], box);
    return box.CenterPt().y;
}

TEST_F(DocumentBuild, MultiLineNoteLineKeepsItsPlace)
{
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    const double plain = LastNoteLineY(m_doc, L"[*]Second");
    const double marked = LastNoteLineY(m_doc, L"{M}[*]Second");
    EXPECT_NEAR(marked, plain, kTol);
    EXPECT_LT(plain, 0.0);
}

bool Finite(const CKmExtents3d& box)
{
    return std::isfinite(box.MinPoint().x) && std::isfinite(box.MinPoint().y) && std::isfinite(box.MaxPoint().x) &&
           std::isfinite(box.MaxPoint().y);
}

// Texts in glyphs the font lacks measure as nothing in the preview: titles,
// leaders and level marks then place from the text's point, and no entity
// gets an infinite or undefined coordinate.
TEST_F(DocumentBuild, TextsWithoutStrokesLeaveEveryEntityFinite)
{
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    CKdObjectIdArray ids;
    CKmExtents3d titleBox;
    ASSERT_EQ(m_doc.DrawTitle(CKmPoint3d(100, 50, 0), L"标题", L"侧文", &ids, &titleBox), 1);
    EXPECT_TRUE(Finite(titleBox));
    EXPECT_LT(titleBox.Width(), 60.0) << "title lines around the point, not around an unmeasured text";
    m_doc.DrawLeader(CKmPoint3d(0, 0, 0), 5, 5, L"上文", L"下文", CKdEnum::DirectHorizontal, &ids);
    m_doc.DrawHeight(CKmPoint3d(50, 0, 0), true, 1, true, L"标高", &ids);
    m_doc.DrawHeight(CKmPoint3d(80, 0, 0), false, 12.0, L"标高", &ids);
    ASSERT_GT(ids.GetSize(), 6);
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        if (ids[i].IsNull())
            continue;
        CKmExtents3d box;
        m_doc.GetEntityGeomExtents(ids[i], box);
        EXPECT_TRUE(box.ExtentsNull() || Finite(box)) << i;
    }
}

// The substructure table sets itself up; in a drawing already set up that
// must not take away what is drawn there.
TEST_F(DocumentBuild, SubstructureTableKeepsTheDrawing)
{
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawTriangleSlope(CKmPoint3d(0, 0, 0), 0.5, 1.0, &ids), 1);
    const int before = m_drawing.EntityCount();
    CKdDrawDetailExTable piers;
    piers.InitByDocument(&m_doc);
    CKdDrawDetailExTableData data;
    data.m_strName = L"P1";
    CKdDrawDetailTableSteel bar;
    bar.m_iCode = 1;
    bar.m_iGrade = 2;
    bar.m_iDiameter = 25;
    bar.m_dLength = 8.5;
    bar.m_iCount = 36;
    data.m_objSteelArray.Add(bar);
    piers.m_objDataArray.Add(data);
    ASSERT_EQ(piers.DrawTable(CKmPoint3d(100, 0, 0)), 1);
    EXPECT_GT(m_drawing.EntityCount(), before);
    EXPECT_FALSE(ExtentsOf(ids[0]).ExtentsNull()) << "the slope drawn before is still there";
}

TEST_F(DocumentBuild, RegularTableHeight)
{
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    CKdDrawRegularTable table;
    table.InitByDocument(&m_doc);
    for (const wchar_t* text : {L"A", L"B", L"C"})
        table.m_objHeaderArray.Add(CKdRegularTableHeader(L"", text, 15.0));
    for (int i = 0; i < 3; ++i)
    {
        CKdRegularTableRow row;
        for (const wchar_t* cell : {L"1", L"2", L"3"})
            row.Add(cell);
        table.m_objRowArray.Add(row);
    }
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    EXPECT_NEAR(table.GetTableHeigh(), 26.0, kTol);
#else
    EXPECT_NEAR(table.GetTableHeigh(false), 26.0, kTol);
#endif
}

} // namespace
