#include "DrawTestUtil.h"

#include "CKdEntity.h"

#include "CKmPolyline.h"

#include "Dimension.h"
#include "Layout.h"
#include "ViewportEntity.h"

#include "CKmScale3d.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <TestFolder.h>

#include <fstream>

using namespace drawtest;

namespace {

class Charts : public DrawTest
{
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        CKdTable::SetLayoutInsertPoint(1000.0, 0.0);
        cadhost::ObjectId layout, block;
        CKdTable::CloneLayout(layout, block, L"图纸1");
        CKdTable::CurrentLayoutId() = layout;
        CKdTable::CurrentLayoutBlockId() = block;
        CKdDraw::ActiveModeSpace();
    }

    // A chart: one line `width` long at the given height, drawn into an open chart.
    cadhost::ObjectId DrawChart(double width, double height)
    {
        CKdTable::BeginChartIdArray();
        CKdObjectId a, b;
        CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(width, 0, 0), &a);
        CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(0, height, 0), &b);
        CKdTable::EndChartArrange(1.0, CKmPoint3d(), CKmPoint3d());
        return b.ConvertTo();
    }

    cadhost::Extents3 ExtentsOf(cadhost::ObjectId id)
    {
        cadhost::Extents3 e;
        CKdEntity::GetGeomExtents(id, e);
        return e;
    }
};

} // namespace

TEST_F(Charts, ChartsOfARowStartAThousandApart)
{
    const int sheetViewports = count(cadhost::ObjectType::Viewport, CKdTable::CurrentLayoutBlockId());
    const cadhost::Extents3 first = ExtentsOf(DrawChart(300, 100));
    const cadhost::Extents3 second = ExtentsOf(DrawChart(300, 50));
    // Top-left corners land on the insert point.
    EXPECT_DOUBLE_EQ(first.minPoint().x, 1000.0);
    EXPECT_DOUBLE_EQ(first.maxPoint().y, 0.0);
    EXPECT_DOUBLE_EQ(second.minPoint().x - first.minPoint().x, 1300.0);
    EXPECT_DOUBLE_EQ(second.maxPoint().y, 0.0);

    // The row height is the tallest chart so far (never reset): 100 here, as no
    // other test arranges a taller chart.
    CKdTable::NextLayoutPage(500.0);
    const cadhost::Extents3 third = ExtentsOf(DrawChart(10, 10));
    EXPECT_DOUBLE_EQ(third.minPoint().x, 500.0);
    EXPECT_DOUBLE_EQ(third.maxPoint().y, -(100.0 + 1000.0));
    // One viewport per chart in the current layout.
    EXPECT_EQ(count(cadhost::ObjectType::Viewport, CKdTable::CurrentLayoutBlockId()), sheetViewports + 3);
}

TEST_F(Charts, ScaledChartKeepsItsMeasuredValues)
{
    CKdTable::BeginChartIdArray();
    CKdObjectId dim;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKdEnum::DimHorizontal, 0, 5, L"",
                                     &dim);
    CKdTable::EndChartArrange(2.0, CKmPoint3d(), CKmPoint3d());
    const auto* d = open<cadhost::Dimension>(dim);
    EXPECT_DOUBLE_EQ(d->xLine1.distanceTo(d->xLine2), 200.0);
    EXPECT_EQ(d->shownText(db()), CString(L"100"));
}

TEST_F(Charts, ViewportOfAScaledChartShowsTheWholeChart)
{
    // A chart 80 x 40 at scale 2: 160 x 80 in model space, 80 x 40 on the sheet.
    const cadhost::ObjectId sheet = CKdTable::CurrentLayoutBlockId();
    CKdTable::BeginChartIdArray();
    CKdObjectId a, b;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(80, 0, 0), &a);
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 40, 0), &b);
    CKdTable::EndChartArrange(2.0, CKmPoint3d(), CKmPoint3d(200, 100, 0));
    cadhost::Extents3 chart = ExtentsOf(a.ConvertTo());
    chart.add(ExtentsOf(b.ConvertTo()));
    // Scaled about its top-left corner, which lands on the insert point.
    EXPECT_DOUBLE_EQ(chart.minPoint().x, 1000.0);
    EXPECT_DOUBLE_EQ(chart.maxPoint().y, 0.0);
    EXPECT_DOUBLE_EQ(chart.maxPoint().x - chart.minPoint().x, 160.0);

    const cadhost::ViewportEntity* vp = nullptr;
    for (cadhost::ObjectId id : db().entityIds(sheet))
        if (const auto* v = db().open<cadhost::ViewportEntity>(id); v && v->number() != 1)
            vp = v;
    ASSERT_NE(vp, nullptr);
    EXPECT_DOUBLE_EQ(vp->width(), 80.0);
    EXPECT_DOUBLE_EQ(vp->height(), 40.0);
    EXPECT_DOUBLE_EQ(vp->customScale(), 0.5);
    // The model window the viewport shows is the whole chart.
    const double viewWidth = vp->viewHeight() * vp->width() / vp->height();
    EXPECT_DOUBLE_EQ(vp->viewHeight(), 80.0);
    EXPECT_DOUBLE_EQ(vp->viewCenter().x - viewWidth / 2.0, chart.minPoint().x);
    EXPECT_DOUBLE_EQ(vp->viewCenter().x + viewWidth / 2.0, chart.maxPoint().x);
    EXPECT_DOUBLE_EQ(vp->viewCenter().y + vp->viewHeight() / 2.0, chart.maxPoint().y);
    EXPECT_DOUBLE_EQ(vp->viewCenter().y - vp->viewHeight() / 2.0, chart.minPoint().y);
}

TEST_F(Charts, EndWithoutBeginDoesNothingAndNestingIsRefused)
{
    CKdObjectId line;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), &line);
    CKdTable::EndChartArrange(1.0, CKmPoint3d(), CKmPoint3d());
    EXPECT_DOUBLE_EQ(ExtentsOf(line.ConvertTo()).minPoint().x, 0.0);

    CKdTable::BeginChartIdArray();
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), &line);
    CKdTable::BeginChartIdArray();
    EXPECT_NE(printed().Find(L"出现内部错误（001）！\n"), -1);
    EXPECT_EQ(CKdTable::GetChartIds()->size(), 1u);
    CKdTable::EndChartArrange(1.0, CKmPoint3d(), CKmPoint3d());
    EXPECT_EQ(CKdTable::GetChartIds(), nullptr);
    cadhost::Extents3 e;
    EXPECT_EQ(CKdTable::GetChartExtents(e), 0);
    EXPECT_NE(printed().Find(L"出现内部错误（003）！\n"), -1);
}

TEST_F(Charts, ChainAlongAnOutlineDrawsItsOwnLinesAndTexts)
{
    MakeDimStyle(0, true, 2.5);
    CKmPolyline outline;
    CKmPoint3d a(0, 0, 0), b(300, 0, 0);
    outline.vertices.Add(a);
    outline.vertices.Add(b);
    outline.bulges.Add(0.0);
    outline.bulges.Add(0.0);
    CKmPointArray points;
    for (double x : {0.0, 100.0, 200.0, 300.0}) {
        CKmPoint3d p(x, 0, 0);
        points.Add(p);
    }
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);
    CKdObjectIdArray ids;
    CKmPolyline* const line = &outline;
    EXPECT_EQ(CKdDraw::CreateEntContinueDimensionExtend(line, points, CKdEnum::DimAligned, 0, 10, &info, &ids), 1);
    EXPECT_GT(ids.GetSize(), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Text), 1);
    EXPECT_EQ(count(cadhost::ObjectType::Dimension), 0);
    CKmPolyline* const none = nullptr;
    EXPECT_EQ(CKdDraw::CreateEntContinueDimensionExtend(none, points, CKdEnum::DimAligned, 0, 10, &info, &ids), 0);
}

TEST_F(Charts, ThreeFramedSheetsAndAChartAtScaleTwo)
{
    // The title block: an A3 frame with a title box and its name.
    cadhost::Database tk;
    auto frame = std::make_unique<cadhost::PolylineEntity>();
    for (const cadhost::Point3 p : {cadhost::Point3{0, 0, 0}, {420, 0, 0}, {420, 297, 0}, {0, 297, 0}})
        frame->addVertex(p);
    frame->setClosed(true);
    tk.appendEntity(tk.modelSpaceId(), std::move(frame));
    auto box = std::make_unique<cadhost::PolylineEntity>();
    for (const cadhost::Point3 p : {cadhost::Point3{240, 0, 0}, {420, 0, 0}, {420, 40, 0}, {240, 40, 0}})
        box->addVertex(p);
    box->setClosed(true);
    tk.appendEntity(tk.modelSpaceId(), std::move(box));
    auto name = std::make_unique<cadhost::TextEntity>();
    name->setTextString(L"箱梁构造图");
    name->setHeight(6.0);
    name->setPosition({250, 15, 0});
    name->setAlignmentPoint({250, 15, 0});
    tk.appendEntity(tk.modelSpaceId(), std::move(name));
    const TestFolder folder;
    const auto tkFile = folder / "chart_sheets_tk.dxf";
    ASSERT_EQ(tk.saveAs(tkFile), cadhost::DbStatus::Ok);

    // Three sheets side by side, each with its frame and a line of content.
    for (int sheet = 0; sheet < 3; ++sheet) {
        const double x = sheet * 500.0;
        CKdObjectId ref;
        ASSERT_EQ(CKdDraw::CreateNewXRef(L"TK", CString(tkFile.string()), CKmPoint3d(x, -2000, 0),
                                         CKmScale3d(1, 1, 1), 0.0, &ref),
                  1);
        CKdDraw::CreateEntCircle(CKmPoint3d(x + 120, -2000 + 150, 0), 60.0 + 20 * sheet);
    }

    // A chart 80 x 40 laid out at scale 2 on the sheet's layout.
    CKdTable::BeginChartIdArray();
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(80, 0, 0));
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 40, 0));
    CKdDraw::CreateEntLine(CKmPoint3d(0, 40, 0), CKmPoint3d(80, 0, 0));
    CKdObjectId dim;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(80, 0, 0), CKdEnum::DimHorizontal, 0, -8, L"",
                                     &dim);
    CKdTable::EndChartArrange(2.0, CKmPoint3d(0, 0, 0), CKmPoint3d(100, 100, 0));

    EXPECT_EQ(count(cadhost::ObjectType::BlockReference), 3);
    const auto dir = outputFolder();
    ASSERT_EQ(db().saveAs(dir / "chart_sheets.dxf"), cadhost::DbStatus::Ok);
    std::ofstream(dir / "chart_sheets.counts") << "Model INSERT 3\nModel CIRCLE 3\nModel LINE 3\nModel DIMENSION 1\n";
}
