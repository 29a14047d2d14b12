// The standard cross-section of the preview: its parameters become sketch
// items of the page's sketch window, labelled with the page's symbols in a
// fixed order; the depth, the centre line with its caption and the web slope
// marks are plain drawing. Without a sketch window the symbols still land in
// the drawing as plain dimensions.
#include "CKxContourSheet.h"
#include "CKxDrawBoxSection.h"

#include "CKgAlignDimension.h"
#include "CKgDatabase.h"
#include "CKgHeightDimension.h"
#include "CKgLayerRecord.h"
#include "CKgLine.h"
#include "CKgSketchItem.h"
#include "CKgSketchWnd.h"
#include "CKgShape.h"
#include "SceneRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr double kTol = 1e-6;

// Length of a linear dimension along its measuring direction.
double Length(const CKgLinearDimension& d)
{
    const CKmVector3d v = d.Point2() - d.Point1();
    const CKmVector3d t = d.Direct();
    return std::fabs(v.x * t.x + v.y * t.y) / std::hypot(t.x, t.y);
}

class BoxSectionSketch : public testing::Test
{
protected:
    void SetUp() override { m_sketch.LinkDatabase(&m_db, false); }

    // The keys of the sketch items in appending order.
    std::vector<std::wstring> Keys() const
    {
        std::vector<std::wstring> keys;
        for (int i = 0; i < m_sketch.GetSketchItemCount(); ++i)
            keys.push_back(m_sketch.GetSketchItem(i)->m_key);
        return keys;
    }

    // The first sketch item with this key as a linear dimension; null when none.
    const CKgLinearDimension* Linear(const wchar_t* key) const
    {
        for (int i = 0; i < m_sketch.GetSketchItemCount(); ++i)
            if (m_sketch.GetSketchItem(i)->m_key == key)
                return dynamic_cast<const CKgLinearDimension*>(m_sketch.GetSketchItem(i)->m_dimension);
        return nullptr;
    }

    // Every dimension of the drawing in appending order.
    std::vector<CKgDimension*> Dimensions() const
    {
        std::vector<CKgDimension*> dims(m_db.GetDimensionCountByAll());
        dims.resize(m_db.GetDimensionPointerByAll(dims.data(), static_cast<int>(dims.size())));
        std::reverse(dims.begin(), dims.end());
        return dims;
    }

    static std::wstring TextOf(const CKgDimension* d) { return d->DimText() ? d->DimText() : L""; }

    template <class T>
    std::vector<T*> All(CKgEnum::Entity kind) const
    {
        std::vector<CKgEntity*> some(m_db.GetEntityCountByClass(kind));
        some.resize(m_db.GetEntityPointerByClass(kind, some.data(), static_cast<int>(some.size())));
        std::reverse(some.begin(), some.end()); // in appending order
        std::vector<T*> out;
        for (CKgEntity* e : some)
            out.push_back(static_cast<T*>(e));
        return out;
    }

    // A box section of data at 1:50 into the sketch window, crown at origin.
    void DrawBox(const CKrBoxSectionData& data, int depthLabel = 1, int reducedMarks = 0)
    {
        CKxDrawBoxSection box;
        ASSERT_EQ(box.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(box.InitDocumentCondition(), 1);
        box.m_SectionData = data;
        box.m_dViewScale[2] = 50.0;
        box.m_bDimVar = depthLabel;
        box.m_bReducedMark = reducedMarks;
        box.DrawSection(CKmPoint3d(0, 0, 0), true);
        m_section = box.m_BoxSection;
    }

    // Horizontal legs of the web slope marks: the lines on the level of a
    // bottom chamfer's foot, as (start x, end x).
    std::vector<std::pair<double, double>> SlopeMarkLegs() const
    {
        std::vector<std::pair<double, double>> legs;
        for (CKgLine* line : All<CKgLine>(CKgEnum::kLine)) {
            const CKmPoint3d a = line->StartPoint(), b = line->EndPoint();
            if (std::fabs(a.y - m_section.ptBotChopLeft.y) < kTol && std::fabs(b.y - a.y) < kTol)
                legs.emplace_back(a.x, b.x);
        }
        return legs;
    }

    static CKrBoxSectionData Data()
    {
        CKrBoxSectionData data;
        data.InitData();
        return data;
    }

    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_db{m_font.c_str()};
    CKgSketchWnd m_sketch;
    CKrBoxSection m_section;
};

TEST_F(BoxSectionSketch, StandardCrossSectionOfTheDefaultProject)
{
    CKxContourSheet sheet;
    ASSERT_EQ(sheet.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    ASSERT_EQ(sheet.InitDocumentCondition(), 1);
    sheet.m_dViewScale[2] = 50.0;
    sheet.DrawSection(CKmPoint3d(0, 0, 0), L"标准横断面", 0);

    EXPECT_EQ(Keys(), (std::vector<std::wstring>{L"W", L"a", L"c2", L"c1", L"t", L"a2", L"a1", L"j2", L"k2", L"k1",
                                                 L"j1", L"i1%"}));
    // Every sketch item is a dimension of the drawing, on the dimension layer.
    const std::vector<CKgDimension*> dims = Dimensions();
    for (int i = 0; i < m_sketch.GetSketchItemCount(); ++i) {
        CKgDimension* d = m_sketch.GetSketchItem(i)->m_dimension;
        EXPECT_NE(std::find(dims.begin(), dims.end(), d), dims.end());
        ASSERT_NE(d->Layer(), nullptr);
        EXPECT_EQ(std::wstring(d->Layer()->Name().GetString()), L"KW-标注");
    }

    const CKgLinearDimension* w = Linear(L"W");
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(Length(*w), 235.0, kTol);
    // The crown is the highest deck point and lies 20 below the title point.
    EXPECT_NEAR(w->Point1().y, -20.0, kTol);
    EXPECT_NEAR(w->DirectPosition().y - w->Point1().y, 4.0, kTol);
    for (auto [key, length] : {std::pair{L"a", 3.6}, {L"c2", 15.0}, {L"c1", 9.0}}) {
        const CKgLinearDimension* d = Linear(key);
        ASSERT_NE(d, nullptr) << key;
        EXPECT_NEAR(Length(*d), length, kTol) << key;
    }

    // The depth is a plain dimension "h", not an item; one cross slope only.
    EXPECT_EQ(m_db.GetDimensionCountByAll(), m_sketch.GetSketchItemCount() + 1);
    bool depth = false;
    for (CKgDimension* d : dims)
        depth = depth || TextOf(d) == L"h";
    EXPECT_TRUE(depth);

    // "箱梁中心线" as five single texts, one 4.0 below the other.
    std::vector<CKgShape*> caption;
    const std::wstring chars = L"箱梁中心线";
    for (CKgShape* t : All<CKgShape>(CKgEnum::kShape))
        if (t->TextLength() == 1 && chars.find(t->Text()) != std::wstring::npos)
            caption.push_back(t);
    ASSERT_EQ(caption.size(), 5u);
    for (std::size_t i = 0; i < caption.size(); ++i) {
        EXPECT_EQ(std::wstring(caption[i]->Text()), chars.substr(i, 1));
        if (i) {
            EXPECT_NEAR(caption[i - 1]->TextPosition().y - caption[i]->TextPosition().y, 4.0, kTol);
        }
    }
    EXPECT_GT(RenderToPng(m_db, "standard_cross_section_sketch"), 1000u);
}

TEST_F(BoxSectionSketch, WithoutSecondFlangeChamfer)
{
    CKrBoxSectionData data = Data();
    data.dArmChopWid2 = data.dArmChopHei2 = 0.0;
    ASSERT_EQ(data.GetArmChopMode(), CKrEnum::ChopOneStep);
    DrawBox(data);
    EXPECT_EQ(Keys(),
              (std::vector<std::wstring>{L"W", L"a", L"c1", L"t", L"a1", L"j2", L"k2", L"k1", L"j1", L"i1%"}));
    // "a1" runs from the deck edge to the web head.
    const CKgLinearDimension* a1 = Linear(L"a1");
    ASSERT_NE(a1, nullptr);
    EXPECT_NEAR(Length(*a1), m_section.ptArmRootLeft.x - m_section.ptTopLeft.x, kTol);
}

TEST_F(BoxSectionSketch, WithSecondFlangeChamfer)
{
    DrawBox(Data());
    const CKgLinearDimension* a1 = Linear(L"a1");
    const CKgLinearDimension* a2 = Linear(L"a2");
    ASSERT_TRUE(a1 && a2);
    EXPECT_NEAR(Length(*a1), m_section.ptArmChopLeft.x - m_section.ptTopLeft.x, kTol);
    EXPECT_NEAR(Length(*a2), m_section.ptArmRootLeft.x - m_section.ptArmChopLeft.x, kTol);
    // Both 2 below the box bottom, their lines 4 further down.
    EXPECT_NEAR(a1->Point1().y, m_section.ptBotLeft.y - 2.0, kTol);
    EXPECT_NEAR(a1->DirectPosition().y, m_section.ptBotLeft.y - 6.0, kTol);
}

TEST_F(BoxSectionSketch, TwoWaySlopeHasTwoCrossSlopesRightFirst)
{
    CKrBoxSectionData data = Data();
    data.dSlopeLeft = data.dSlopeRight = 0.02;
    data.dCrownPos = data.dTopWid / 2.0;
    DrawBox(data);
    std::vector<const CKgCrossSlopeDimension*> slopes;
    for (int i = 0; i < m_sketch.GetSketchItemCount(); ++i)
        if (m_sketch.GetSketchItem(i)->m_key == L"i1%")
            slopes.push_back(dynamic_cast<const CKgCrossSlopeDimension*>(m_sketch.GetSketchItem(i)->m_dimension));
    ASSERT_EQ(slopes.size(), 2u);
    ASSERT_TRUE(slopes[0] && slopes[1]);
    // Each starts halfway from the crown to the deck over its web head and points outwards.
    EXPECT_GT(slopes[0]->StartPoint().x, 0.0);
    EXPECT_GT(slopes[0]->PtDirection().x, slopes[0]->StartPoint().x);
    EXPECT_LT(slopes[1]->StartPoint().x, 0.0);
    EXPECT_LT(slopes[1]->PtDirection().x, slopes[1]->StartPoint().x);
    EXPECT_NEAR(slopes[0]->PtDirection().x, m_section.ptArmRootRight.x + 0.5, kTol);
    EXPECT_NEAR(slopes[1]->PtDirection().x, m_section.ptArmRootLeft.x + 0.5, kTol);
    EXPECT_GT(RenderToPng(m_db, "box_section_sketch_two_way"), 1000u);
}

// Web slope marks: none for vertical webs; with inclined webs a mark each
// side, its leg 4 long (1 with the reduced marks), pointing outwards.
struct MarkRow
{
    const char* name;
    double webSlope;
    int reduced;
    double leg; // 0: no marks
};

class BoxSectionSlopeMarks : public BoxSectionSketch, public testing::WithParamInterface<MarkRow>
{
};

TEST_P(BoxSectionSlopeMarks, LegsFollowTheFactor)
{
    CKrBoxSectionData data = Data();
    data.dWebSlope = GetParam().webSlope;
    DrawBox(data, 1, GetParam().reduced);
    auto legs = SlopeMarkLegs();
    if (GetParam().leg == 0.0) {
        EXPECT_TRUE(legs.empty());
        return;
    }
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_NEAR(legs[0].second - legs[0].first, -GetParam().leg, kTol); // left: factor +
    EXPECT_NEAR(legs[1].second - legs[1].first, GetParam().leg, kTol);  // right: factor -
    EXPECT_NEAR(legs[0].first, (m_section.ptBotLeft.x + m_section.ptTopLeft.x) / 2.0, kTol);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxSectionSlopeMarks,
                         testing::Values(MarkRow{"Vertical", 0.0, 0, 0.0}, MarkRow{"Inclined", 8.0, 0, 4.0},
                                         MarkRow{"InclinedReduced", 8.0, 1, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxSectionSketch, DepthLabelOffShowsTheMeasuredDepth)
{
    DrawBox(Data(), 0);
    const std::vector<CKgDimension*> dims = Dimensions();
    int plain = 0;
    for (CKgDimension* d : dims) {
        EXPECT_NE(TextOf(d), L"h");
        plain += TextOf(d).empty();
    }
    EXPECT_EQ(plain, 1);
}

TEST_F(BoxSectionSketch, ChamferHeightFromTheDeckRunsToTheTopLine)
{
    CKrBoxSectionData data = Data();
    DrawBox(data);
    const double fromSlab = Length(*Linear(L"j2"));
    EXPECT_NEAR(fromSlab, m_section.ptTopChopRight.y - m_section.ptWebTopRight.y, kTol);
    m_sketch.RemoveAllEntAndItem();
    data.iChopHeiMode = 1;
    DrawBox(data);
    const CKmPoint3d foot = m_section.ptWebTopRight;
    // The deck's top line over the foot: between crown and right edge.
    const double t = (foot.x - m_section.ptCrown.x) / (m_section.ptTopRight.x - m_section.ptCrown.x);
    const double deckY = m_section.ptCrown.y + t * (m_section.ptTopRight.y - m_section.ptCrown.y);
    EXPECT_NEAR(Length(*Linear(L"j2")), deckY - foot.y, kTol);
    EXPECT_GT(Length(*Linear(L"j2")), fromSlab);
}

// A generator drawn without a sketch window keeps every symbol as a plain
// dimension of its own database (it used to dereference the missing window).
TEST_F(BoxSectionSketch, WithoutSketchWindowSymbolsArePlainDimensions)
{
    CKxDrawBoxSection box;
    box.AttachDatabase(&m_db);
    ASSERT_EQ(box.InitDocumentCondition(), 1);
    ASSERT_EQ(box.SketchWnd(), nullptr);
    box.m_SectionData = Data();
    box.m_dViewScale[2] = 50.0;
    box.DrawSection(CKmPoint3d(0, 0, 0), true);
    EXPECT_EQ(m_sketch.GetSketchItemCount(), 0);
    const std::vector<CKgDimension*> dims = Dimensions();
    std::vector<std::wstring> texts;
    for (CKgDimension* d : dims)
        texts.push_back(TextOf(d));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"W", L"a", L"c2", L"c1", L"t", L"a2", L"a1", L"j2", L"k2", L"k1",
                                                L"j1", L"h", L"i1%"}));
}

} // namespace
