// The end cross-beam page: "s1" to "s12" on the facade that DrawWorking drew,
// anchored on the mesh at the first bearing, the outline, the recorded bars
// and the stirrup positions; "s8" only with a manhole, "s10" only with bottom
// strengthening layers at the rabbet, "s11" only with eleven or more stirrup
// positions; nothing without a drawn facade.
#include "CKxDrawSteelCrossBeam.h"
#include "OutlineSketch.h"
#include "SceneRender.h"

#include "CKxProject.h"

#include "CKgRadiusDimension.h"
#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{

const std::vector<std::wstring> kAll{L"s1", L"s2", L"s3", L"s4",  L"s5",  L"s6",
                                     L"s7", L"s8", L"s9", L"s10", L"s11", L"s12"};

std::vector<std::wstring> Without(std::initializer_list<const wchar_t*> left)
{
    std::vector<std::wstring> keys = kAll;
    for (const wchar_t* key : left)
        keys.erase(std::find(keys.begin(), keys.end(), key));
    return keys;
}

class CrossBeamSpaceSketch : public OutlineSketch
{
protected:
    void SetUp() override
    {
        OutlineSketch::SetUp();
        CKxProject project;
        m_cross.m_projContour = m_contour;
        m_cross.m_projSteel.GetDataFromProject(&project);
        ASSERT_EQ(m_cross.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
        ASSERT_EQ(m_cross.InitDocumentCondition(), 1);
    }
    void Draw()
    {
        ASSERT_TRUE(m_cross.DrawWorking(CKmPoint3d(0, 0, 0)));
        m_cross.DimCrossBeamSpace();
    }
    int StirrupPositions(CArray<double, double>& xs)
    {
        xs.RemoveAll();
        m_cross.GerXBotStirrup(xs);
        return xs.GetSize();
    }
    const CKgRadiusDimension* Pointer(const wchar_t* key) const
    {
        return dynamic_cast<const CKgRadiusDimension*>(Item(key));
    }
    // The arrow's point of a pointer.
    static CKmPoint3d Tip(const CKgRadiusDimension& d) { return d.CenterPoint() + d.DimVector(); }

    CKxDrawSteelCrossBeam m_cross;
};

TEST_F(CrossBeamSpaceSketch, DefaultProjectHasTwelveSymbolsInOrder)
{
    Draw();
    ASSERT_EQ(Keys(), kAll);
    for (const std::wstring& key : kAll)
        EXPECT_EQ(LayerOf(Item(key.c_str())), L"KW-标注") << key;

    // The copies are in drawing units once drawn.
    const CKxSteelCross& cross = m_cross.m_projSteel.m_SteelCross;
    const CKxSupportSteelNet& net = cross.m_SupportSteelNet;
    const CKrBoxSection& s = m_cross.m_boxSection;
    const CKmPoint3d C = m_cross.m_arrSupportCenter[0];
    EXPECT_NEAR(C.x, s.ptBotLeft.x + m_cross.m_projContour.m_SupportSet.m_dSupportEdge, kSketchTol);

    // The mesh at the first bearing: the first dot, the next, the second layer.
    const CKgLinearDimension* s1 = Linear(L"s1");
    EXPECT_POINT(s1->Point1(), C.x - net.m_dWidth / 2.0 + net.m_dSpace / 2.0, C.y + 0.88 + 0.4);
    EXPECT_NEAR(MeasuredLength(*s1), net.m_dSpace, kSketchTol);
    EXPECT_NEAR(s1->DirectPosition().y, s1->Point1().y + 4.0, kSketchTol);
    // "s2" up the last dots of the first two layers, 4 right of them, clear
    // of the layer chain the elevation draws left of the mesh.
    const CKgLinearDimension* s2 = Linear(L"s2");
    const double lastDot = C.x + net.m_dWidth / 2.0 - net.m_dSpace / 2.0;
    EXPECT_POINT(s2->Point1(), lastDot, s1->Point1().y);
    EXPECT_NEAR(MeasuredLength(*s2), net.m_dLayerSpace, kSketchTol);
    EXPECT_NEAR(s2->DirectPosition().x, lastDot + 4.0, kSketchTol);
    const CKgLinearDimension* s3 = Linear(L"s3");
    EXPECT_POINT(s3->Point1(), C.x - net.m_dWidth / 2.0, C.y + 0.88);
    EXPECT_NEAR(MeasuredLength(*s3), net.m_dWidth, kSketchTol);
    EXPECT_NEAR(s3->DirectPosition().y, C.y + 0.88 - 4.0, kSketchTol);

    // "s4" on the rabbet floor 20 in from the left edge, from below the deck.
    const double r = m_cross.m_projContour.m_ExpaJointRabet.m_dStartDepth;
    ASSERT_GT(r, 0.0);
    const CKgRadiusDimension* s4 = Pointer(L"s4");
    ASSERT_NE(s4, nullptr);
    const double x4 = s.ptTopLeft.x + 20.0;
    const double yTop =
        s.ptTopLeft.y + (s.ptCrown.y - s.ptTopLeft.y) * (x4 - s.ptTopLeft.x) / (s.ptCrown.x - s.ptTopLeft.x);
    EXPECT_POINT(Tip(*s4), x4, yTop - r);
    EXPECT_LT(s4->CenterPoint().y, Tip(*s4).y);
    EXPECT_NEAR(s4->CenterPoint().DistanceTo(Tip(*s4)), 10.0, kSketchTol);
    // "s5" on the bottom's middle from below, "s6" on the left web's face
    // 10 above the bottom from inside.
    const CKgRadiusDimension* s5 = Pointer(L"s5");
    EXPECT_POINT(Tip(*s5), (s.ptBotLeft.x + s.ptBotRight.x) / 2.0, (s.ptBotLeft.y + s.ptBotRight.y) / 2.0);
    EXPECT_POINT(s5->CenterPoint(), Tip(*s5).x, Tip(*s5).y - 10.0);
    const CKgRadiusDimension* s6 = Pointer(L"s6");
    EXPECT_NEAR(Tip(*s6).y, s.ptBotLeft.y + 10.0, kSketchTol);
    EXPECT_GT(s6->CenterPoint().x, Tip(*s6).x);
    // "s7" the cantilever end's cover above the left edge.
    const CKgLinearDimension* s7 = Linear(L"s7");
    EXPECT_POINT(s7->Point1(), s.ptTopLeft.x, s.ptTopLeft.y);
    EXPECT_NEAR(MeasuredLength(*s7), cross.m_Protection.m_dArmEndCover, kSketchTol);
    // "s8" on the first manhole's left side, at its middle, from the left.
    const CKgRadiusDimension* s8 = Pointer(L"s8");
    const CKmPoint3d* l = m_cross.m_ptChannelLeft;
    EXPECT_POINT(Tip(*s8), l[1].x, (l[1].y + l[2].y) / 2.0);
    EXPECT_POINT(s8->CenterPoint(), l[1].x - 10.0, (l[1].y + l[2].y) / 2.0);
    EXPECT_DOUBLE_EQ(s8->DimExtend(), 5.0);
    // "s9" from the deck top over the bearing back to the top bars' end.
    const CKgLinearDimension* s9 = Linear(L"s9");
    EXPECT_NEAR(s9->Point1().x, C.x, kSketchTol);
    EXPECT_NEAR(MeasuredLength(*s9), cross.m_Skeleton.m_dTopArmLength, kSketchTol);
    ASSERT_GT(m_cross.m_arrRabbetTopBar[0].GetSize(), 0);
    EXPECT_NEAR(s9->Point2().x, m_cross.m_arrRabbetTopBar[0][0].x, kSketchTol);
    // "s10" from the bottom bars' right end to the outer corner.
    const CKgLinearDimension* s10 = Linear(L"s10");
    ASSERT_GT(m_cross.m_arrRabbetBotBar[1].GetSize(), 0);
    EXPECT_NEAR(s10->Point1().x, m_cross.m_arrRabbetBotBar[1][0].x, kSketchTol);
    EXPECT_POINT(s10->Point2(), s.ptBotRight.x, s.ptBotRight.y);
    // "s11" the step between the tenth and eleventh positions from the end.
    CArray<double, double> X;
    const int n = StirrupPositions(X);
    ASSERT_GE(n, 11);
    const CKgLinearDimension* s11 = Linear(L"s11");
    EXPECT_POINT(s11->Point1(), X[n - 10], s.ptBotLeft.y);
    EXPECT_POINT(s11->Point2(), X[n - 11], s.ptBotLeft.y);
    EXPECT_GT(MeasuredLength(*s11), 0.0);
    // "s12" one side-bar spacing up the right stirrup leg, two above its corner.
    const CKgLinearDimension* s12 = Linear(L"s12");
    const double h12 = cross.m_Side.m_dSpace;
    EXPECT_NEAR(s12->Point1().y, m_cross.m_ptRabbetBot[1].y + 2.0 * h12, kSketchTol);
    EXPECT_NEAR(MeasuredLength(*s12), h12, kSketchTol);
    EXPECT_NEAR(s12->DirectPosition().x, s12->Point1().x + 5.0, kSketchTol);

    EXPECT_GT(RenderToPng(m_db, "cross_beam_space_sketch"), 0u);
    CKmExtents3d mesh;
    mesh.AddPoint(CKmPoint3d(s.ptBotLeft.x - 15.0, C.y - 15.0, 0.0));
    mesh.AddPoint(CKmPoint3d(C.x + net.m_dWidth / 2.0 + 5.0, C.y + 25.0, 0.0));
    EXPECT_GT(RenderToPng(m_db, "cross_beam_space_sketch_mesh", mesh), 0u);
}

// One change to the default project and the symbols it leaves.
struct SpaceCase
{
    const char* name;
    std::function<void(CKxDrawSteelCrossBeam&)> change;
    std::vector<std::wstring> keys;
    // Stirrup positions the change gives; -1 when not checked.
    int positions = -1;
};

class CrossBeamSpaceCases : public CrossBeamSpaceSketch, public testing::WithParamInterface<SpaceCase>
{
};

TEST_P(CrossBeamSpaceCases, SymbolsLeftOut)
{
    const SpaceCase& c = GetParam();
    c.change(m_cross);
    EXPECT_NO_THROW(Draw());
    EXPECT_EQ(Keys(), c.keys);
    if (c.positions >= 0)
    {
        CArray<double, double> X;
        EXPECT_EQ(StirrupPositions(X), c.positions);
    }
    // The mesh symbols and "s9" stand at the first bearing.
    const CKmPoint3d C = m_cross.m_arrSupportCenter[0];
    EXPECT_NEAR(Linear(L"s3")->Point1().x, C.x - m_cross.m_projSteel.m_SteelCross.m_SupportSteelNet.m_dWidth / 2.0,
                kSketchTol);
    EXPECT_NEAR(Linear(L"s9")->Point1().x, C.x, kSketchTol);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CrossBeamSpaceCases,
    testing::Values(SpaceCase{"OneBearing",
                              [](CKxDrawSteelCrossBeam& b) { b.m_projContour.m_SupportSet.m_iSupportCount = 1; }, kAll},
                    SpaceCase{"NoManhole",
                              [](CKxDrawSteelCrossBeam& b) { b.m_projContour.m_GirderChannels[0].m_iExist = 0; },
                              Without({L"s8"})},
                    SpaceCase{"NoBottomLayers",
                              [](CKxDrawSteelCrossBeam& b)
                              { b.m_projSteel.m_SteelCross.m_Skeleton.m_iRabbetBottomLayers = 0; },
                              Without({L"s10"})},
                    SpaceCase{"TenStirrupPositions",
                              [](CKxDrawSteelCrossBeam& b)
                              {
                                  // One bearing: the densified zone only at the left corner,
                                  // so the walks from the middle give an even count.
                                  b.m_projContour.m_SupportSet.m_iSupportCount = 1;
                                  CKxCrossStirrup& st = b.m_projSteel.m_SteelCross.m_Stirrup;
                                  st.m_dSpace = 0.8;
                                  st.m_dDenseSpace = 0.3;
                                  st.m_dDenseRange = 0.5;
                              },
                              Without({L"s11"}), 10},
                    SpaceCase{"ElevenStirrupPositions",
                              [](CKxDrawSteelCrossBeam& b)
                              {
                                  CKxCrossStirrup& st = b.m_projSteel.m_SteelCross.m_Stirrup;
                                  st.m_iDensify = 0;
                                  st.m_dSpace = 0.6;
                              },
                              kAll, 11}),
    [](const testing::TestParamInfo<SpaceCase>& info) { return std::string(info.param.name); });

// "s2" and the layer chain that the elevation draws left of the first
// bearing's mesh (its "3X10") measure the same layers: "s2" stands right of
// the mesh, its text clear of the chain's text, at the scales the sheet
// uses. Left of the mesh, 4 from its first dots, its line once stood 1 unit
// from the chain's at 1:50 and the two texts overlapped.
class CrossBeamMeshSymbol : public CrossBeamSpaceSketch, public testing::WithParamInterface<double>
{
};

TEST_P(CrossBeamMeshSymbol, LayerSpacingClearsTheLayerChain)
{
    m_cross.m_dViewScale[2] = GetParam();
    Draw();
    // Drawing places the dimensions' texts.
    EXPECT_GT(RenderToPng(m_db, "cross_beam_mesh_symbol"), 0u);
    const CKxSupportSteelNet& net = m_cross.m_projSteel.m_SteelCross.m_SupportSteelNet;
    const double left = m_cross.m_arrSupportCenter[0].x - net.m_dWidth / 2.0;
    const CKgLinearDimension* s2 = Linear(L"s2");
    ASSERT_NE(s2, nullptr);
    CKmExtents3d symbol;
    ASSERT_EQ(s2->Text().GetGeomExtents(symbol), CKgEnum::eOk);
    int chain = 0;
    for (CKgDimension* d : Dimensions())
    {
        // The chain: one dimension over its equal spans ("3X10").
        const auto* chainDim = dynamic_cast<const CKgAlignDimension*>(d);
        if (!chainDim || std::fabs(chainDim->Point1().x - left) > kSketchTol ||
            std::fabs(chainDim->Point2().x - left) > kSketchTol)
            continue;
        ++chain;
        CKmExtents3d text;
        ASSERT_EQ(chainDim->Text().GetGeomExtents(text), CKgEnum::eOk);
        const bool apart = symbol.MaxPoint().x < text.MinPoint().x || text.MaxPoint().x < symbol.MinPoint().x ||
                           symbol.MaxPoint().y < text.MinPoint().y || text.MaxPoint().y < symbol.MinPoint().y;
        EXPECT_TRUE(apart) << "\"s2\" on the chain's text at 1:" << GetParam();
        EXPECT_GT(symbol.MinPoint().x, text.MaxPoint().x);
    }
    EXPECT_GT(chain, 0);
    EXPECT_GT(symbol.MinPoint().x, m_cross.m_arrSupportCenter[0].x + net.m_dWidth / 2.0 - net.m_dSpace / 2.0);
}

INSTANTIATE_TEST_SUITE_P(Scales, CrossBeamMeshSymbol, testing::Values(30.0, 50.0, 75.0),
                         [](const testing::TestParamInfo<double>& info)
                         { return "OneTo" + std::to_string(static_cast<int>(info.param)); });

TEST_F(CrossBeamSpaceSketch, NothingWithoutADrawnFacade)
{
    m_cross.m_projSteel.m_SteelCross.m_Stirrup.m_dSpace = 0.0;
    EXPECT_FALSE(m_cross.DrawWorking(CKmPoint3d(0, 0, 0)));
    EXPECT_NO_THROW(m_cross.DimCrossBeamSpace());
    EXPECT_TRUE(Keys().empty());
}

} // namespace
