// Sections I-I and II-II of HLGJ's page 2: their places, outlines, skeleton
// points, ties, the stirrups' width groups and II-II's labels.
#include "CrossBeamTestUtil.h"
#include "DrawingCheck.h"
#include "DrawingScene.h"

#include "CKxProject.h"
#include "CurveEntities.h"
#include "Database.h"
#include "TextEntities.h"

#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdio>
#include <string>
#include <vector>

namespace plottest {
namespace {

using Beam = CKxDrawSteelCrossBeam;

// Findings of a kind the drawing check places between x0 and x1.
int FindingsBetween(const cadhost::Database& db, drawcheck::FindingKind kind, double x0, double x1)
{
    int n = 0;
    for (const drawcheck::Finding& f : drawcheck::CheckDrawing(db)) {
        if (f.kind != kind)
            continue;
        std::string::size_type at = f.text.rfind(" at (");
        if (at == std::string::npos)
            at = f.text.rfind(" from (");
        double fx = 0.0;
        if (at != std::string::npos && std::sscanf(f.text.c_str() + f.text.find('(', at) + 1, "%lf", &fx) == 1 &&
            fx > x0 && fx < x1)
            ++n;
    }
    return n;
}

// How many stirrup pieces the labels `text` between x0 and x1 name: one
// each, or one for each leader hanging from it, starting 0.3 under it (a
// label written outside the section for the pieces of its mark).
int PiecesNamed(const cadhost::Database& db, const CString& text, double x0, double x1)
{
    std::vector<const cadhost::LineEntity*> lines;
    std::vector<const cadhost::TextEntity*> labels;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId())) {
        const cadhost::DbObject* o = db.object(id);
        if (o == nullptr || o->isErased())
            continue;
        if (const auto* line = dynamic_cast<const cadhost::LineEntity*>(o))
            lines.push_back(line);
        if (const auto* label = dynamic_cast<const cadhost::TextEntity*>(o); label != nullptr && label->textString() == text)
            labels.push_back(label);
    }
    int named = 0;
    for (const cadhost::TextEntity* label : labels) {
        const cadhost::Extents3 box = label->geomExtents(db);
        if (!box.isValid() || box.maxPoint().x < x0 || box.minPoint().x > x1)
            continue;
        int leaders = 0;
        for (const cadhost::LineEntity* line : lines)
            for (const auto& [a, b] : {std::make_pair(line->startPoint(), line->endPoint()),
                                       std::make_pair(line->endPoint(), line->startPoint())})
                leaders += a.x >= box.minPoint().x && a.x <= box.maxPoint().x &&
                           std::fabs(a.y - (box.minPoint().y - 0.3)) < 0.05 && b.y < a.y - 0.6;
        named += std::max(leaders, 1);
    }
    return named;
}

TEST_F(CrossBeamTest, WebSectionStandsBesideTheBearingMesh)
{
    ASSERT_TRUE(Draw());
    EXPECT_EQ(TextPlaces(L"Ⅰ—Ⅰ").size(), 1u);
    // I-I's and II-II's scales.
    EXPECT_EQ(TextPlaces(L"（1：50）").size(), 2u);
    // x0 + 4 m1 + W + W0 + 225 with the manhole; 60 deep at 1:50.
    EXPECT_NEAR(Beam().m_ptWebSect.x, 741.0, 1e-9);
    EXPECT_NEAR(Beam().m_ptWebSect.y, -775.0, 1e-9);
    EXPECT_EQ(Beam().m_arrWebSectOutline.GetSize(), 13);
    // 8 rabbet and 9 + 1 outer skeletons, the junction twice.
    ASSERT_EQ(Beam().m_arrSkeletonPoint.GetSize(), 18);
    EXPECT_DOUBLE_EQ(Beam().m_arrSkeletonPoint[7].x, Beam().m_arrSkeletonPoint[8].x);
    EXPECT_EQ(Beam().m_arrTensionPoint.GetSize(), 5);
    // Ties from the bottom cover plus a side spacing, every 10 units.
    const double cB = 2.0;
    EXPECT_NEAR(Beam().m_arrTensionPoint[0].y, Beam().m_arrWebSectOutline[11].y + cB + 3.0, 1e-9);
    // Two stirrups per zone, one width each.
    EXPECT_EQ(Beam().m_dRabbetStirrupWidth.GetSize(), 2);
    EXPECT_EQ(Beam().m_dNonRabbetStirrupWidth.GetSize(), 2);
}

TEST_F(CrossBeamTest, WebSectionWithoutManholeMovesLeft)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_iExist = 0; }));
    // x0 + 11 m1 + W + W0 + W1.
    EXPECT_NEAR(Beam().m_ptWebSect.x, 721.0, 1e-9);
}

// Four stirrups over eight rabbet skeletons span 2, 3, 3 and 2 spaces:
// sorted a, a, c, c they take the slots of their width groups, 4 and 8.
TEST_F(CrossBeamTest, WebSectionLabelsEachStirrupWithItsWidthGroup)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Steel.m_SteelCross.m_Stirrup.m_iRabbetLegs = 4; }));
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    Beam().WebStirrups(left, right, slots);
    ASSERT_GE(slots.GetSize(), 4);
    const int expected[] = {Beam::SlotRabbetStirrup, Beam::SlotRabbetStirrup, Beam::SlotRabbetStirrup + 4,
                            Beam::SlotRabbetStirrup + 4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slots[i], expected[i]) << i;
    EXPECT_EQ(Beam().m_SteelMark.Code(slots[0]), CString(L"5"));
    EXPECT_EQ(Beam().m_SteelMark.Code(slots[2]), CString(L"6"));
    ASSERT_EQ(Beam().m_dRabbetStirrupWidth.GetSize(), 4);
    EXPECT_DOUBLE_EQ(Beam().m_dRabbetStirrupWidth[0], Beam().m_dRabbetStirrupWidth[1]);
    EXPECT_LT(Beam().m_dRabbetStirrupWidth[1], Beam().m_dRabbetStirrupWidth[2]);
    const CKmPointArray& w = Beam().m_arrWebSectOutline;
    ASSERT_EQ(w.GetSize(), 13);
    EXPECT_EQ(PiecesNamed(db(), L"N5", w[0].x, w[6].x), 2);
    EXPECT_EQ(PiecesNamed(db(), L"N6", w[0].x, w[6].x), 2);
}

// I-I's bar chain: the outer group's nine spaces over 95.125 have no
// spacing that prints exactly, so the bars lie on the printed 10.57 and the
// last space takes the 10.565 left; the nine print as one group,
// "9X10.57=95.125". Read back from the drawing, a part "nXs" is n times s
// as drawn, a part "nXs=t" is t as drawn with s the spacing to a hundredth,
// and the chain adds up to 180.
TEST_F(CrossBeamTest, WebSectionBarChainAddsUp)
{
    ASSERT_TRUE(Draw());
    const CKmPointArray& w = Beam().m_arrWebSectOutline;
    ASSERT_EQ(w.GetSize(), 13);
    std::vector<std::string> texts;
    double sum = 0.0;
    for (const drawcheck::LinearDimension& d : drawcheck::CollectScene(db()).dimensions) {
        // The chain's parts, measured 8 over the rabbet's top, not its overall.
        if (std::fabs(d.first.y - (w[0].y + 8.0)) > 1e-6 || std::fabs(d.second.y - d.first.y) > 1e-6 ||
            std::min(d.first.x, d.second.x) < w[0].x - 1e-6 || std::max(d.first.x, d.second.x) > w[6].x + 1e-6 ||
            std::fabs(std::fabs(d.second.x - d.first.x) - (w[6].x - w[0].x)) < 1e-6)
            continue;
        texts.push_back(d.text);
        const double drawn = std::fabs(d.second.x - d.first.x) * 50.0 / 10.0;
        int n = 1;
        double spacing = 0.0;
        double total = 0.0;
        if (std::sscanf(d.text.c_str(), "%dX%lf=%lf", &n, &spacing, &total) == 3) {
            EXPECT_NEAR(total, drawn, 1e-6) << d.text;
            EXPECT_NEAR(n * spacing, total, n * 0.005 + 1e-9) << d.text;
            sum += total;
            continue;
        }
        if (std::sscanf(d.text.c_str(), "%dX%lf", &n, &spacing) != 2) {
            n = 1;
            ASSERT_TRUE(drawcheck::PrintedValue(d.text, spacing)) << d.text;
        }
        EXPECT_NEAR(n * spacing, drawn, 1e-6) << d.text;
        sum += n * spacing;
    }
    EXPECT_NEAR(sum, 180.0, 1e-9);
    EXPECT_EQ(texts, (std::vector<std::string>{"6.3", "7X10.325", "9X10.57=95.125", "6.3"}));
    EXPECT_EQ(FindingsBetween(db(), drawcheck::FindingKind::ChainDoesNotAddUp, w[0].x - 1.0, w[6].x + 1.0), 0);
}

// II-II beside I-I, by 1.5 (W3 - W0) - W0 + m1, only with a manhole.
TEST_F(CrossBeamTest, BoxSectionFollowsTheWebSectionWithAManhole)
{
    ASSERT_TRUE(Draw());
    EXPECT_EQ(TextPlaces(L"Ⅱ—Ⅱ").size(), 1u);
    EXPECT_NEAR(Beam().m_ptBoxSect.x, 836.5, 1e-9);
    EXPECT_NEAR(Beam().m_ptBoxSect.y, -775.0, 1e-9);
    ASSERT_EQ(Beam().m_arrBoxSectOutline.GetSize(), 13);
    // The manhole stands on the bottom slab of the cut.
    const CKmPointArray& B = Beam().m_arrBoxSectOutline;
    EXPECT_NEAR(B[7].y - B[11].y, 1.0 * 20.0, 1e-9);
}

TEST_F(CrossBeamTest, NoBoxSectionWithoutAManhole)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_iExist = 0; }));
    EXPECT_EQ(Beam().m_arrBoxSectOutline.GetSize(), 0);
}

// A cut beyond the deck: the title, one command-line line, false.
TEST_F(CrossBeamTest, BoxSectionWithoutDeckAtTheCutDrawsItsTitleOnly)
{
    ASSERT_TRUE(Draw());
    Beam().m_arrChannelPoint[0].x = 1.0e6;
    const int before = CountEntities();
    // Below the sheet, clear of the II-II it holds (and off its pages).
    m_checkOutsideAtEnd = false;
    CKmPoint3d apart = Beam().m_ptBoxSect;
    apart.y -= 1000.0;
    EXPECT_FALSE(Beam().DrawBoxCenterSect(apart));
    EXPECT_EQ(TextPlaces(L"Ⅱ—Ⅱ").size(), 2u);
    EXPECT_LT(CountEntities() - before, 10);
    EXPECT_GE(printed().Find(L"Ⅱ—Ⅱ剖切处无桥面点"), 0);
}

// Eight stirrups (4 legs) in II-II's short pieces: each piece named once,
// by a label of its own or on a leader from its mark's label outside the
// section, the ties' label beside them.
TEST_F(CrossBeamTest, BoxSectionLabelsEveryPieceClearOfTheOthers)
{
    ASSERT_TRUE(Draw([](CKxProject& p) {
        p.m_Steel.m_SteelCross.m_Stirrup.m_iRabbetLegs = 4;
        p.m_Steel.m_SteelCross.m_Stirrup.m_iOtherLegs = 4;
    }));
    const CKmPointArray& B = Beam().m_arrBoxSectOutline;
    ASSERT_EQ(B.GetSize(), 13);
    const double x0 = B[11].x - 20.0;
    const auto inBoxSect = [&](const CString& text) {
        int n = 0;
        for (const auto& p : TextPlaces(text))
            n += p.first > x0 && p.first < B[6].x;
        return n;
    };
    int upper = 0;
    int lower = 0;
    for (const wchar_t* code : {L"5", L"6", L"7", L"8"}) {
        upper += PiecesNamed(db(), CString(L"N") + code + L"a", x0, B[3].x);
        lower += PiecesNamed(db(), CString(L"N") + code + L"b", x0, B[3].x);
    }
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    Beam().WebStirrups(left, right, slots);
    EXPECT_EQ(left.GetSize(), 8);
    EXPECT_EQ(upper, 8);
    EXPECT_EQ(lower, 8);
    EXPECT_EQ(inBoxSect(L"N" + Beam().m_SteelMark.Code(Beam::SlotTension)), 1);
    EXPECT_EQ(FindingsBetween(db(), drawcheck::FindingKind::OverlappingTexts, x0, B[3].x), 0);
}

// The depth at the cut is drawn to whole millimetres, so that the vertical
// chain prints what the overall dimension prints (three cells put the cut
// where the bottom slopes).
TEST_F(CrossBeamTest, BoxSectionDepthIsWholeMillimetres)
{
    const auto cells = [](CKxProject& p) { SetCells(p, 3); };
    EXPECT_EQ(DataCheckErrors(cells), std::vector<CString>());
    ASSERT_TRUE(Draw(cells));
    const double mm = Beam().m_dBoxSectHeight * Beam().m_dViewScale[2];
    EXPECT_NEAR(mm, std::round(mm), 1e-6);
    EXPECT_GT(std::fabs(mm - 10.0 * std::round(mm / 10.0)), 0.5) << "the cut should not fall on whole centimetres";
    const CKmPointArray& B = Beam().m_arrBoxSectOutline;
    ASSERT_EQ(B.GetSize(), 13);
    EXPECT_NEAR(B[3].y - B[11].y, Beam().m_dBoxSectHeight, 1e-9);
    EXPECT_EQ(FindingsBetween(db(), drawcheck::FindingKind::ChainDoesNotAddUp, B[11].x - 20.0, B[3].x), 0);
}

} // namespace
} // namespace plottest
