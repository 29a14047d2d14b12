// A sheet drawn only through the drawing API and saved by the host; the
// audit test opens it with an independent DXF reader.
#include "DrawTestUtil.h"

#include "CKdParamDimen.h"

#include "DxfWriter.h"
#include "Entity.h"
#include "HostApplication.h"
#include "TextMeasure.h"

#include <CommaDecimalLocale.h>

#include <fstream>
#include <map>
#include <string>

using namespace drawtest;

using DrawingFile = DrawTest;

namespace {

// Draws a small sheet of every kind the generators use; `groupName` names the
// group of the outline and its marks. Returns the entities per DXF kind.
std::map<std::string, int> DrawSheet(cadhost::Database& db, const CString& groupName, CKdObjectIdArray& chain)
{
    CKdObjectId dashed, outline, dimLayer, textLayer, textStyle, dimStyle;
    EXPECT_EQ(CKdDraw::LoadLineType(L"DASHED", CString((std::filesystem::path(CADHOST_SUPPORT_DIR) /
                                                          "cadhost.lin").string()), &dashed),
              1);
    CKdDraw::CreateNewLayer(L"KW-轮廓", 7, CKdObjectId(), &outline);
    CKdDraw::CreateNewLayer(L"KW-标注", 3, CKdObjectId(), &dimLayer);
    CKdDraw::CreateNewLayer(L"KW-文本", 2, CKdObjectId(), &textLayer);
    CKdObjectId hidden;
    CKdDraw::CreateNewLayer(L"KW-虚线", 4, dashed, &hidden);
    CKdDraw::CreateNewTextStyle(L"KW-标注", 0, 3.0, 0.7, &textStyle);
    CKdParamDimen config;
    CKdDraw::CreateNewDimStyle(L"KW-100", 1.0, textStyle, L"", 0, &dimStyle, 3.0, 2, &config);
    CKdDraw::SetCurrentDimstyle(dimStyle);
    CKdDraw::SetCurrentLayer(outline);

    // A box-girder outline with its centre line, a hatch and texts.
    CKmPointArray shape;
    const double xy[][2] = {{0, 0}, {300, 0}, {300, 120}, {250, 160}, {50, 160}, {0, 120}};
    for (const auto& p : xy) {
        CKmPoint3d q(p[0], p[1], 0);
        shape.Add(q);
    }
    CKdObjectId box;
    EXPECT_EQ(CKdDraw::CreateEntPolyline(shape, nullptr, true, &box), 1);
    CKdEntAppend dashedLook;
    dashedLook.m_idLayer = hidden;
    CKdDraw::CreateEntLine(CKmPoint3d(150, -20, 0), CKmPoint3d(150, 180, 0), nullptr,
                           &dashedLook);
    CKdDraw::CreateEntCircle(CKmPoint3d(150, 80, 0), 25.0);
    CKdDraw::CreateEntArc(CKmPoint3d(0, 0, 0), CKmPoint3d(2, 0, 0), 3.141592653589793 / 2, 1);
    CKdDraw::CreateEntHatch(box, 5.0, L"ANSI31");
    CKdDraw::CreateEntSolidCircle(CKmPoint3d(150, 140, 0), 2.0);
    CKdEntAppend textLook;
    textLook.m_idLayer = textLayer;
    CKdDraw::CreateEntText(L"1-1 断面", CKmPoint3d(150, 200, 0), 5.0, 0.7, 0.0, textStyle,
                           CKdEnum::AlignBottomCenter, nullptr, &textLook);
    CKdDraw::CreateEntMText(L"注：尺寸以厘米计。", CKmPoint3d(320, 160, 0), 3.0, 0.7, 0.0, textStyle,
                            CKdEnum::AlignTopLeft);

    // Dimensions: a chain along the bottom, single ones at the side.
    CKmPointArray row;
    for (double x : {0.0, 50.0, 100.0, 150.0, 200.0, 250.0, 300.0}) {
        CKmPoint3d q(x, 0, 0);
        row.Add(q);
    }
    CKdContinueDimInfo info;
    info.SetUnit(true, false, false);
    EXPECT_EQ(CKdDraw::CreateEntContinueDimension(row, CKdEnum::DimHorizontal, 2.0, -12.0, &info, &chain), 1);
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(300, 0, 0), CKmPoint3d(300, 120, 0), CKdEnum::DimVertical, 2.0,
                                     12.0, L"");
    // Short spans on top: a dot where the two short groups meet, narrowed texts.
    CKmPointArray top;
    for (double x : {50.0, 55.0, 61.0, 250.0}) {
        CKmPoint3d q(x, 160, 0);
        top.Add(q);
    }
    CKdDraw::CreateEntContinueDimension(top, CKdEnum::DimHorizontal, 2.0, 12.0, nullptr, &chain);
    CKdObjectId overall;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(300, 0, 0), CKdEnum::DimHorizontal, 2.0, -24.0,
                                     L"", &overall);
    CKdDraw::EditDimTextFactor(overall, 0.7);
    CKdDraw::CreateEntRadialDimension(CKmPoint3d(150, 80, 0), CKmPoint3d(167.68, 97.68, 0), 10.0, L"");

    // A mark block referenced twice and grouped with the outline.
    CKdObjectId mark;
    CKdDraw::CreateNewBlock(L"KW-标记", CKmPoint3d(), L"", &mark);
    CKdEntAppend inMark;
    inMark.m_idBlock = mark;
    inMark.m_iColorIndex = 0;
    CKdDraw::CreateEntCircle(CKmPoint3d(0, 0, 0), 4.0, nullptr, &inMark);
    CKdDraw::CreateEntLine(CKmPoint3d(-4, 0, 0), CKmPoint3d(4, 0, 0), nullptr, &inMark);
    CKdObjectIdArray grouped;
    grouped.Add(box);
    CKdDraw::CreateEntReference(mark, CKmPoint3d(20, 140, 0), 1.0, 0.0, 0, &grouped);
    CKdDraw::CreateEntReference(mark, CKmPoint3d(280, 140, 0), 1.0, 0.0, 1, &grouped);
    CKdObjectId group;
    EXPECT_EQ(CKdDraw::CreateNewGroup(groupName, &group), 1);
    EXPECT_EQ(CKdDraw::AppentEntToGroup(group, grouped), 1);

    std::map<std::string, int> kinds;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
        ++kinds[db.open<cadhost::Entity>(id)->dxfType()];
    return kinds;
}

} // namespace

TEST_F(DrawingFile, SheetDrawnThroughTheApiIsSaved)
{
    CKdObjectIdArray chain;
    std::map<std::string, int> kinds = DrawSheet(db(), CKdDraw::GetRandGroupName(L"KWBOX"), chain);
    EXPECT_EQ(kinds["DIMENSION"], static_cast<int>(chain.GetSize()) + 3);
    EXPECT_EQ(kinds["LWPOLYLINE"], 3);  // outline, disc and the junction dot, drawn once
    EXPECT_EQ(kinds["INSERT"], 2);

    const std::filesystem::path dir = outputFolder();
    ASSERT_EQ(db().saveAs(dir / "cadlink_sheet.dxf"), cadhost::DbStatus::Ok);
    std::ofstream counts(dir / "cadlink_sheet.counts");
    for (const auto& [kind, n] : kinds)
        counts << "Model " << kind << ' ' << n << '\n';
}

TEST_F(DrawingFile, CommaDecimalLocaleLeavesTheDrawingUnchanged)
{
    CKdObjectIdArray chain;
    DrawSheet(db(), L"KWBOX_LOCALE", chain);
    const std::string inC = cadhost::DxfWriter(db()).write();

    CommaDecimalLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << locale.Missing();
    cadhost::host().newDrawing();
    DrawSheet(db(), L"KWBOX_LOCALE", chain);
    const std::string inComma = cadhost::DxfWriter(db()).write();
    EXPECT_TRUE(inComma == inC) << "the drawing changed under a comma-decimal locale";
    // Texts with decimals and width factors read with a point: the narrowed
    // "300" is stated and drawn in a text style of factor 0.7.
    EXPECT_NE(inComma.find("\n  1\n300\n"), std::string::npos);
    EXPECT_NE(inComma.find("\n 41\n0.7\n"), std::string::npos);
    CKdObjectId narrowed;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(30, 0, 0), CKdEnum::DimHorizontal, 2.0, -5.0,
                                     L"", &narrowed);
    CKdDraw::EditDimTextFactor(narrowed, 0.7);
    EXPECT_DOUBLE_EQ(CKdDraw::GetDimTextFactorByDimEnt(narrowed), 0.7);
    EXPECT_DOUBLE_EQ(cadhost::measureMText(L"{\\W0.5;AB}", 2.0, 1.0).width, 2 * 2.0 * 0.5 * cadhost::kNarrowAdvance);
    CString text;
    CKdObjectId style;
    CKdParamDimen config;
    CKdDraw::CreateNewDimStyle(L"TWO", 1.0, CKdObjectId(), L"", 2, &style, 3.0, 1, &config);
    CKdDraw::GetRealTextByDimstyleFormat(style, 12.5, text);
    EXPECT_EQ(text, CString(L"12.5"));
}
