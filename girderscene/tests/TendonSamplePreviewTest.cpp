// The tendon detail drawers of the preview build, drawn one at a time at the
// origin as the GUI's tendon dialogs draw them (detail parameters scaled by
// 20): no title, no chain, and labels that restart at "R1", "h1", "L1" and
// "a°" as the dialog's parameter grid names them.
#include "CKxDrawMidBSample.h"
#include "CKxDrawMidTSample.h"
#include "CKxDrawSideBSample.h"
#include "CKxDrawSideTSample.h"
#include "CKxDrawTopSample.h"
#include "CKxDrawWebSample.h"

#include "CKgDatabase.h"
#include "CKmStringOperator.h"
#include "PreviewDrawn.h"
#include "SceneRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

// A sample sheet set up on the database as the dialog sets up its own.
template <class Sample>
void Prepare(Sample& sample, CKgDatabase& database)
{
    sample.AttachDatabase(&database);
    ASSERT_EQ(sample.InitDocumentCondition(), 1);
    sample.ParamScale(20.0);
}

struct TendonShape
{
    const char* name;
    std::function<void(CKgDatabase&)> draw;
    std::vector<std::wstring> dimensions; // every dimension text, in any order
    std::vector<std::wstring> texts;      // leaders and the slab's text, in any order
};

void PrintTo(const TendonShape& shape, std::ostream* out)
{
    *out << shape.name;
}

template <class Sample>
std::function<void(CKgDatabase&)> Drawer(void (Sample::*draw)(const CKmPoint3d&))
{
    return [draw](CKgDatabase& database) {
        Sample sample;
        Prepare(sample, database);
        (sample.*draw)(CKmPoint3d(0, 0, 0));
    };
}

std::vector<std::wstring> Sorted(std::vector<std::wstring> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

class TendonSamplePreview : public testing::TestWithParam<TendonShape>
{
protected:
    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_db{m_font.c_str()};
};

TEST_P(TendonSamplePreview, LabelsWhatTheDialogNames)
{
    GetParam().draw(m_db);
    const PreviewDrawn drawn = PreviewDrawn::Of(m_db);
    EXPECT_EQ(Sorted(drawn.dimTexts), Sorted(GetParam().dimensions)) << drawn.Describe();
    // No title: the leaders' and the slab's texts alone.
    EXPECT_EQ(Sorted(drawn.texts), Sorted(GetParam().texts)) << drawn.Describe();
    EXPECT_EQ(drawn.references, 0);
    EXPECT_GT(RenderToPng(m_db, (std::string("tendon_preview_") + GetParam().name).c_str()), 1000u);
}

// A reserve of the default specifications as the preview writes it.
std::wstring ReserveText(double CKxStrandReserve::*member)
{
    const CKxDrawMidBSample sample;
    const double metres = sample.m_Bundle.m_StrandSpecifications.m_StrandReserve.*member;
    return static_cast<const wchar_t*>(CKmStringOperator::GetRealString(metres * 100.0, -3));
}

const wchar_t* const kJack = L"张拉端";
const wchar_t* const kJoint = L"梁段分界线";
const wchar_t* const kPier = L"桥墩中心线";
const wchar_t* const kMid = L"中跨中心线";
const wchar_t* const kSlab = L"箱梁顶板顶层";

INSTANTIATE_TEST_SUITE_P(
    Shapes, TendonSamplePreview,
    testing::Values(
        // Cantilever top-slab tendons.
        TendonShape{"TopVLine", Drawer(&CKxDrawTopSample::DrawVLine), {L"h0", L"h0", L"L/2"},
                    {kJack, kJoint, kPier, kSlab}},
        TendonShape{"TopVAntiZ", Drawer(&CKxDrawTopSample::DrawVAntiZ),
                    {L"R1", L"R1", L"h1", L"h0", L"L/2", L"L1", L"a°"}, {kJack, kJoint, kPier, kSlab}},
        TendonShape{"TopVDown1Bend", Drawer(&CKxDrawTopSample::DrawVDown1Bend),
                    {L"R1", L"h1", L"h0", L"L/2", L"", L"L1", L"L/2-L1", L"a°"}, {kJack, kJoint, kPier, kSlab}},
        TendonShape{"TopPLine", Drawer(&CKxDrawTopSample::DrawPLine), {L"L/2"}, {kJack, kPier}},
        TendonShape{"TopPAntiZ", Drawer(&CKxDrawTopSample::DrawPAntiZ),
                    {L"R1", L"R1", L"h1", L"L/2", L"L1", L"a°"}, {kJack, kPier}},
        // Cantilever web tendons.
        TendonShape{"WebVDown1Bend", Drawer(&CKxDrawWebSample::DrawVDown1Bend),
                    {L"R1", L"h1", L"h0", L"", L"L/2", L"a°"}, {kJack, kJoint, kPier, kSlab}},
        TendonShape{"WebVSideDown1Bend", Drawer(&CKxDrawWebSample::DrawVSideDown1Bend),
                    {L"R1", L"h0", L"L/2", L"a°"}, {kJack, kPier, kSlab}},
        TendonShape{"WebPLine", Drawer(&CKxDrawWebSample::DrawPLine), {L"L/2"}, {kJack, kPier}},
        // Side-span top-slab closure tendons: the reserves are 5 and 15, the
        // value texts the specified metres in centimetres.
        TendonShape{"SideTVDown2Bend", Drawer(&CKxDrawSideTSample::DrawVDown2Bend),
                    {L"R1", L"R2", L"h1", ReserveText(&CKxStrandReserve::m_dSideTopSlab), L"h2", L"L",
                     ReserveText(&CKxStrandReserve::m_dSideTopBeamEnd),
                     ReserveText(&CKxStrandReserve::m_dSideTopNoBeamEnd), L"a°", L"b°"},
                    {kJack, kJack, L"边跨梁端线", kJoint, kSlab}},
        TendonShape{"SideTPLine", Drawer(&CKxDrawSideTSample::DrawPLine), {L"L"}, {kJack, kJack}},
        TendonShape{"SideTPTwoBend", Drawer(&CKxDrawSideTSample::DrawPTwoBend),
                    {L"R1", L"R1", L"R2", L"R2", L"h1", L"h2", L"L", L"L1", L"L2", L"a°", L"b°"}, {kJack, kJack}},
        // The anti-Z plans of the closure tendons (the mid-span top slab's
        // below).
        // Mid-span bottom-slab closure tendons: the slab line doubled, the
        // reserves' texts from the specified metres.
        TendonShape{"MidBVUpward1Bend", Drawer(&CKxDrawMidBSample::DrawVUpward1Bend),
                    {L"R1", L"h1", L"L/2", ReserveText(&CKxStrandReserve::m_dMidBotNoBeamEnd),
                     ReserveText(&CKxStrandReserve::m_dMidBotSlab), L"a°"},
                    {kJack, kJoint, kMid, L"箱梁底板底层"}},
        // Mid-span top-slab closure tendons: the jacking end, leaders and
        // slab text at fixed places, the two specified values in centimetres.
        TendonShape{"MidTVDown1Bend", Drawer(&CKxDrawMidTSample::DrawVDown1Bend),
                    {L"R1", L"h1", L"L/2", ReserveText(&CKxStrandReserve::m_dMidTopSlab),
                     ReserveText(&CKxStrandReserve::m_dMidTopNoBeamEnd), L"a°"},
                    {kJack, kJoint, kMid, kSlab}},
        // Side-span bottom-slab closure tendons: the slab line doubled 4
        // above, "h2" from the far end down to it.
        TendonShape{"SideBVUpward2Bend", Drawer(&CKxDrawSideBSample::DrawVUpward2Bend),
                    {L"R1", L"R2", L"h1", L"h2", L"L", L"L0", ReserveText(&CKxStrandReserve::m_dSideBotNoBeamEnd),
                     ReserveText(&CKxStrandReserve::m_dSideBotSlab), ReserveText(&CKxStrandReserve::m_dSideBotSlab),
                     ReserveText(&CKxStrandReserve::m_dSideBotSlab), L"a°", L"b°"},
                    {kJack, kJack, L"边跨梁端线", L"或梁段分界线", kJoint, L"箱梁底板底层"}},
        TendonShape{"MidBPAntiZ", Drawer<CKxDrawMidBSample>(&CKxDrawMidBSample::DrawPAntiZ),
                    {L"R1", L"R1", L"h1", L"L/2", L"L1", L"a°"}, {kJack, kMid}},
        TendonShape{"SideTPAntiZ", Drawer(&CKxDrawSideTSample::DrawPAntiZ), {L"R1", L"R1", L"h1", L"L", L"L1", L"a°"},
                    {kJack, kJack}},
        TendonShape{"SideBPRAntiZ", Drawer(&CKxDrawSideBSample::DrawPRAntiZ),
                    {L"R1", L"R1", L"h1", L"L", L"L1", L"a°"}, {kJack, kJack}},
        // The side-span bottom slab's far shift continues at "R2", "h2", "L2", "b°".
        TendonShape{"SideBPLAntiZ", Drawer(&CKxDrawSideBSample::DrawPLAntiZ),
                    {L"R2", L"R2", L"h2", L"L", L"L2", L"b°"}, {kJack, kJack}},
        TendonShape{"SideBStepBend", Drawer(&CKxDrawSideBSample::DrawStepBend),
                    {L"R1", L"R1", L"R2", L"R2", L"h1", L"h2", L"L", L"L1", L"L2", L"a°", L"b°"}, {kJack, kJack}}),
    [](const testing::TestParamInfo<TendonShape>& info) { return std::string(info.param.name); });

// The mid-span top slab's anti-Z preview keeps the sheet's title and labels.
TEST_F(TendonSamplePreview, MidSpanTopAntiZKeepsTheSheetsTitleAndLabels)
{
    CKxDrawMidTSample sample;
    Prepare(sample, m_db);
    CKxMidTBundle tendon;
    tendon.SetBundleNum(3);
    tendon.SetPStrandStyle(1);
    sample.m_pSheet->Add(tendon);
    sample.DrawPAntiZ(CKmPoint3d(0, 0, 0));
    const PreviewDrawn drawn = PreviewDrawn::Of(m_db);
    EXPECT_TRUE(drawn.AnyTextHolds(L"ZH3")) << drawn.Describe();
    const std::vector<std::wstring> sheet = {L"R2",  L"R2",  L"h4",  L"h5",  L"h6",  L"h5",  L"L/2", L"L7", L"L8",
                                             L"L9",  L"L10", L"L11", L"L12", L"L13", L"L12", L"L11", L"L14", L"b°"};
    EXPECT_EQ(Sorted(drawn.dimTexts), Sorted(sheet)) << drawn.Describe();
}

} // namespace
