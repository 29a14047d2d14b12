// The item sketches of the default project drawn into a sketch window: the
// scale each item uses and reports, clearing, items side by side, and the
// standard cross-section's dimensions showing the rows' numbers.
#include "CGirderDeskDraw.h"

#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgShape.h"
#include "CKgSketchItem.h"
#include "CKgSketchWnd.h"
#include "CKxGridParamItem.h"
#include "CKxGridRows.h"
#include "CKxProject.h"
#include "CParamItemBuilder.h"
#include "KxParamLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
class DeskDraw : public testing::Test
{
protected:
    void SetUp() override
    {
        sketch.LinkDatabase(&db, false);
        sketch.SetSketchType(CKgEnum::SketchValue);
        project.ParamInit();
        ASSERT_EQ(draw.AttachSketchWnd(&sketch, true), CKgEnum::eOk);
        draw.m_pProject = &project;
        draw.InitDrawCondition();
    }
    double Draw(int item, double scale = -1.0)
    {
        EXPECT_EQ(draw.DrawItem(CKmPoint3d(0, 0, 0), item, &scale), 0);
        return scale;
    }
    const CKgSketchItem* Item(const wchar_t* key) const
    {
        for (int i = 0; i < sketch.GetSketchItemCount(); ++i)
            if (sketch.GetSketchItem(i)->m_key == key)
                return sketch.GetSketchItem(i);
        return nullptr;
    }
    static std::wstring Text(const CKgSketchItem* item)
    {
        return item && item->m_dimension->DimText() ? item->m_dimension->DimText() : L"";
    }
    std::vector<const CKgShape*> Texts(const wchar_t* text) const
    {
        std::vector<CKgEntity*> all(db.GetEntityCountByClass(CKgEnum::kShape));
        all.resize(db.GetEntityPointerByClass(CKgEnum::kShape, all.data(), static_cast<int>(all.size())));
        std::vector<const CKgShape*> found;
        for (CKgEntity* e : all)
            if (const wchar_t* t = static_cast<CKgShape*>(e)->Text(); t && std::wstring(t) == text)
                found.push_back(static_cast<CKgShape*>(e));
        return found;
    }

    // Every sketch item's dimension edits a field: one without would open its
    // value dialog and keep nothing of what is typed there.
    void ExpectEveryItemBound(const char* what) const
    {
        for (int i = 0; i < sketch.GetSketchItemCount(); ++i)
            EXPECT_NE(sketch.GetSketchItem(i)->m_value, nullptr)
                << what << " " << CString(sketch.GetSketchItem(i)->m_key.c_str()).ToUtf8() << " edits no field";
    }

    std::wstring font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase db{font.c_str()};
    CKgSketchWnd sketch;
    CKxProject project;
    CGirderDeskDraw draw;
};

TEST_F(DeskDraw, StandardSectionDrawsAtFiftyOrTheScaleGiven)
{
    EXPECT_EQ(Draw(3), 50.0);
    EXPECT_EQ(draw.Scale(), 50.0);
    EXPECT_GT(db.GetEntityCount(), 20);
    ASSERT_NE(Item(L"W"), nullptr);
    EXPECT_EQ(Item(L"a1") != nullptr, true);
    EXPECT_EQ(Draw(3, 20.0), 20.0);
    EXPECT_EQ(draw.Scale(), 20.0);
    EXPECT_FALSE(Texts(L"标准横断面").empty());
}

TEST_F(DeskDraw, ItemSevenClearsTheSketchAndReportsZero)
{
    Draw(3);
    ASSERT_GT(sketch.GetSketchItemCount(), 0);
    EXPECT_EQ(Draw(7), 0.0);
    EXPECT_EQ(db.GetEntityCount(), 0);
    EXPECT_EQ(sketch.GetSketchItemCount(), 0);
    EXPECT_EQ(Draw(26), 0.0);
}

TEST_F(DeskDraw, AnItemWithoutDefaultKeepsTheLastScale)
{
    EXPECT_EQ(Draw(10), 100.0) << "right after construction";
    EXPECT_EQ(Draw(8), 25.0);
    EXPECT_EQ(Draw(10), 25.0) << "left by item 8";
}

TEST_F(DeskDraw, AirVentsAndWeepHolesSideBySide)
{
    Draw(14);
    const auto vents = Texts(L"底板泄水孔");
    ASSERT_EQ(vents.size(), 1u);
    const double x = vents[0]->TextPosition().x;
    EXPECT_NEAR(x, 200.0, 50.0);
    Draw(16);
    const auto alone = Texts(L"底板泄水孔");
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_NEAR(x - 200.0, alone[0]->TextPosition().x, 1e-9) << "the weep holes 200 to the right";
}

TEST_F(DeskDraw, NothingWithoutASketchWindow)
{
    CGirderDeskDraw bare;
    bare.m_pProject = &project;
    double scale = -1.0;
    EXPECT_EQ(bare.DrawItem(CKmPoint3d(0, 0, 0), 3, &scale), 0);
    EXPECT_EQ(scale, -1.0);
    EXPECT_EQ(bare.DrawItem(CKmPoint3d(0, 0, 0), 3, nullptr), 0);
}

struct SketchRow
{
    const char* name;
    int item;
};

class EveryItem : public DeskDraw, public testing::WithParamInterface<SketchRow>
{
};

TEST_P(EveryItem, DrawsWithoutFailing)
{
    const double scale = Draw(GetParam().item);
    EXPECT_GT(scale, 0.0);
    for (int i = 0; i < sketch.GetSketchItemCount(); ++i)
        EXPECT_NE(sketch.GetSketchItem(i)->m_dimension, nullptr);
}

const SketchRow kItems[] = {
    {"SideSpanElevation", 2}, {"WebWidth", 4},        {"SideSpanCast", 5},      {"ZeroBlock", 6},
    {"PierTopTendons", 11},   {"MidSpanTendons", 12}, {"GirderEndTendons", 13}, {"AirVents", 15},
    {"CheckHoles", 17},       {"DripGroove", 18},     {"Covers", 19},           {"AuxiliaryBars", 22},
    {"EndCrossBeamBars", 23}, {"DiaphragmBars", 24},
};

INSTANTIATE_TEST_SUITE_P(Cases, EveryItem, testing::ValuesIn(kItems),
                         [](const testing::TestParamInfo<SketchRow>& info) { return std::string(info.param.name); });

// The check hole at the item's scale (the hole's radius D/2 in elevation
// units) with its radial-bar spacing "s1" and ring spacing "s4".
TEST_F(DeskDraw, CheckHoleBarsDrawAtTheItemsScale)
{
    const double scale = Draw(22);
    ASSERT_GT(scale, 0.0);
    const double radius = project.m_Contour.m_CheckHole.m_dDiameter / 2.0 * 1000.0 / scale;
    std::vector<CKgEntity*> all(db.GetEntityCountByClass(CKgEnum::kCircle));
    all.resize(db.GetEntityPointerByClass(CKgEnum::kCircle, all.data(), static_cast<int>(all.size())));
    bool hole = false;
    for (CKgEntity* e : all)
        hole = hole || std::abs(static_cast<CKgCircle*>(e)->Radius() - radius) < 1e-6;
    EXPECT_TRUE(hole) << "no circle of radius " << radius;
    EXPECT_NE(Item(L"s1"), nullptr);
    EXPECT_NE(Item(L"s4"), nullptr);
}

// The end cross beam's facade with the page's twelve symbols.
TEST_F(DeskDraw, EndCrossBeamCarriesItsTwelveSymbols)
{
    ASSERT_GT(Draw(23), 0.0);
    std::vector<std::wstring> keys;
    for (int i = 0; i < sketch.GetSketchItemCount(); ++i)
        keys.push_back(sketch.GetSketchItem(i)->m_key);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7", L"s8", L"s9", L"s10",
                                               L"s11", L"s12"}));
}

TEST_F(DeskDraw, SectionDimensionsShowAndFollowTheRows)
{
    CParamItemBuilder builder;
    builder.m_pProject = &project;
    CKxGridParamItem root;
    builder.BuildParamItems(3, &root);
    Draw(3);
    CKxGridRows rows;
    rows.SetSketchWnd(&sketch);
    rows.BuildProperties(&root);
    EXPECT_EQ(Text(Item(L"W")), L"11.75");
    EXPECT_EQ(Text(Item(L"t")), L"0.5");
    ASSERT_TRUE(rows.EditRow(rows.FindRow(L"断面轮廓/顶板宽度"), L"12.5"));
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BoxGriderSection.m_dTopWidth, 12.5);
    Draw(3);
    rows.AttachValuesToSketch();
    EXPECT_EQ(Text(Item(L"W")), L"12.5");
}

// The sketches of the input sheets' pages: every page's item draws, the
// mid-span diaphragm and the bearing mesh included, which the main view
// leaves empty.
class EveryPage : public DeskDraw, public testing::WithParamInterface<SketchRow>
{
};

TEST_P(EveryPage, DrawsSomething)
{
    EXPECT_TRUE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), GetParam().item));
    EXPECT_GT(db.GetEntityCount(), 0);
}

const SketchRow kPages[] = {
    {"SideSpanCast", 5},      {"ZeroBlock", 6},       {"MidSpanDiaphragm", 7}, {"Covers", 19},
    {"LongitudinalBars", 20}, {"TransverseBars", 21}, {"AuxiliaryBars", 22},   {"EndCrossBeamBars", 23},
    {"DiaphragmBars", 24},    {"BearingMesh", 25},
};

INSTANTIATE_TEST_SUITE_P(Cases, EveryPage, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<SketchRow>& info) { return std::string(info.param.name); });

// Every dimension of a sheet page's sketch is bound to a field of the page's
// list once the rows are built: a dimension without one would open its value
// dialog and keep nothing of what is typed there.
struct PageListRow
{
    const char* name;
    int item;
    void (*build)(CKxGridParamItem* root, CKxProject& project);
};

class EveryPageList : public DeskDraw, public testing::WithParamInterface<PageListRow>
{
};

TEST_P(EveryPageList, BindsEveryDimensionOfItsSketch)
{
    CKxGridParamItem root;
    GetParam().build(&root, project);
    ASSERT_TRUE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), GetParam().item));
    CKxGridRows rows;
    rows.SetSketchWnd(&sketch);
    rows.BuildProperties(&root);
    ExpectEveryItemBound("dimension");
}

const PageListRow kPageLists[] = {
    {"SideSpanCast", 5,
     [](CKxGridParamItem* r, CKxProject& p) { BuildSideCastItems(r, &p.m_Contour.m_SideSpanCast, &p); }},
    {"ZeroBlock", 6, [](CKxGridParamItem* r, CKxProject& p) { BuildZeroBlockItems(r, &p.m_Contour.m_ZeroBlock, &p); }},
    {"Covers", 19,
     [](CKxGridParamItem* r, CKxProject& p) { BuildCoverItems(r, &p.m_Steel.m_SteelGeneral.m_Protection, &p); }},
    {"LongitudinalBars", 20,
     [](CKxGridParamItem* r, CKxProject& p)
     { BuildLongitudinalSteelItems(r, &p.m_Steel.m_SteelGeneral.m_Longitudinal); }},
    {"TransverseBars", 21,
     [](CKxGridParamItem* r, CKxProject& p) { BuildTransverseSteelItems(r, &p.m_Steel.m_SteelGeneral.m_Transverse); }},
    {"AuxiliaryBars", 22,
     [](CKxGridParamItem* r, CKxProject& p)
     {
         CKxSteelGeneral& g = p.m_Steel.m_SteelGeneral;
         BuildAuxiliarySteelItems(r, &g.m_Fabric, &g.m_Stirrup, &g.m_Auxiliary, &g.m_Concrete, &g.m_CheckHole,
                                  &g.m_Chop, &g.m_CantaThicken);
     }},
    {"EndCrossBeamBars", 23,
     [](CKxGridParamItem* r, CKxProject& p) { BuildSteelCrossItems(r, &p.m_Steel.m_SteelCross); }},
    {"DiaphragmBars", 24,
     [](CKxGridParamItem* r, CKxProject& p) { BuildDiaphragmSteelItems(r, &p.m_Steel.m_DiaphragmSteel); }},
    {"BearingMesh", 25,
     [](CKxGridParamItem* r, CKxProject& p) { BuildSupportNetItems(r, &p.m_Steel.m_SupportSteelNet); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, EveryPageList, testing::ValuesIn(kPageLists),
                         [](const testing::TestParamInfo<PageListRow>& info) { return std::string(info.param.name); });

// The main view's items as its pane binds them: every dimension left with a
// sketch item is bound to a field of the item's list (none for the items
// without one), while all of them stay drawn with their symbols.
class EveryViewItem : public DeskDraw, public testing::WithParamInterface<SketchRow>
{
};

TEST_P(EveryViewItem, OffersOnlyBoundDimensionsForEditing)
{
    CParamItemBuilder builder;
    builder.m_pProject = &project;
    CKxGridParamItem root;
    builder.BuildParamItems(GetParam().item, &root);
    Draw(GetParam().item);
    const int drawn = db.GetEntityCount();
    CKxGridRows rows;
    rows.SetSketchWnd(&sketch);
    rows.BuildProperties(&root);
    ExpectEveryItemBound("dimension");
    EXPECT_EQ(db.GetEntityCount(), drawn);
    // Bound again after a redraw, as the view does after an edit.
    Draw(GetParam().item);
    rows.AttachValuesToSketch();
    ExpectEveryItemBound("redrawn dimension");
}

const SketchRow kViewItems[] = {
    {"SideSpanElevation", 2}, {"StandardSection", 3}, {"WebWidth", 4},          {"SideSpanCast", 5},
    {"ZeroBlock", 6},         {"ManholeOne", 8},      {"AirVentsAndWeepHoles", 14}, {"AirVents", 15},
    {"WeepHoles", 16},        {"CheckHoles", 17},     {"DripGroove", 18},       {"Covers", 19},
    {"EndCrossBeamBars", 23},
};

INSTANTIATE_TEST_SUITE_P(Cases, EveryViewItem, testing::ValuesIn(kViewItems),
                         [](const testing::TestParamInfo<SketchRow>& info) { return std::string(info.param.name); });

// The symbol of a dimension no row binds stays on the sketch.
TEST_F(DeskDraw, UnboundDimensionKeepsItsSymbol)
{
    Draw(15);
    CKxGridParamItem root;
    CKxGridRows rows;
    rows.SetSketchWnd(&sketch);
    rows.BuildProperties(&root);
    EXPECT_EQ(sketch.GetSketchItemCount(), 0);
    bool found = false;
    for (int i = 0; i < db.GetEntityCount(); ++i)
        if (const auto* d = dynamic_cast<const CKgDimension*>(db.ModelSpace()->EntityAt(i)))
            found = found || (d->DimText() && std::wstring(d->DimText()) == L"D");
    EXPECT_TRUE(found) << "the vent's diameter D is still drawn";
}

TEST_F(DeskDraw, PageItemsWithoutAListOrProjectDrawNothing)
{
    EXPECT_FALSE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), 26));
    EXPECT_EQ(db.GetEntityCount(), 0);
    draw.m_pProject = nullptr;
    EXPECT_FALSE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), 6));
}

// The bearing mesh carries the page's symbols of its bar spacing and width.
TEST_F(DeskDraw, BearingMeshShowsItsSymbols)
{
    ASSERT_TRUE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), 25));
    EXPECT_NE(Item(L"s1"), nullptr);
    EXPECT_NE(Item(L"s2"), nullptr);
}

// The end cross-beam page's sketch carries the same symbols.
TEST_F(DeskDraw, EndCrossBeamPageShowsItsSymbols)
{
    ASSERT_TRUE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), 23));
    EXPECT_NE(Item(L"s1"), nullptr);
    EXPECT_NE(Item(L"s12"), nullptr);
}

// A zero-block type chosen on the page draws that type's shape, while the
// project keeps its own.
TEST_F(DeskDraw, ZeroBlockTypeGivenDrawsThatShape)
{
    ASSERT_EQ(project.m_Contour.m_ZeroBlock.m_iZeroBlockType, 0);
    ASSERT_TRUE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), 6));
    const int hollow = db.GetEntityCount();
    ASSERT_TRUE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), 6, 1));
    const int solid = db.GetEntityCount();
    EXPECT_GT(solid, 0);
    EXPECT_NE(solid, hollow) << "the solid block is drawn, not the hollow one";
    EXPECT_EQ(project.m_Contour.m_ZeroBlock.m_iZeroBlockType, 0);
    ASSERT_TRUE(draw.DrawPageItem(CKmPoint3d(0, 0, 0), 6, 0));
    EXPECT_EQ(db.GetEntityCount(), hollow);
}

} // namespace
