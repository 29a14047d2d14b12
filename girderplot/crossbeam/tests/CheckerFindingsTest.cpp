// What a checker sent back on HLGJ, on the default project and on the
// zero-block types two to four (the end beam is the same; the sheet must
// not depend on them): the bearing meshes clear of the beam's bars, the
// cover note from the project, the facade's closed outline with the
// thickened ends, and the side bars counted on both faces.
#include "CrossBeamTestUtil.h"
#include "DrawingCheckExpect.h"
#include "LabelCrossings.h"

#include "CKxBearingMesh.h"
#include "CKxProject.h"

#include "CurveEntities.h"
#include "Database.h"

#include "RowName.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace plottest {
namespace {

using Beam = CKxDrawSteelCrossBeam;

struct ProjectCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    // Labels still crossed by a bar line: the count may only fall.
    int knownLabelCrossings = 0;
};

const ProjectCase kProjects[] = {
    {"Default", {}, 0},
    {"ZeroBlockTypeTwo", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1; }, 0},
    {"ZeroBlockTypeThree", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 2; }, 0},
    {"ZeroBlockTypeFour", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 3; }, 0},
    {"NoManhole", [](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_iExist = 0; }, 0},
    {"FlatDeck",
     [](CKxProject& p)
     {
         p.m_General.m_TransSlope.m_dLeftSlope = 0.0;
         p.m_General.m_TransSlope.m_dRightSlope = 0.0;
     },
     0},
};

// A horizontal run of a bar in the facade: its height and x range.
struct BarRun
{
    double y;
    double x0;
    double x1;
};

void PrintTo(const ProjectCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckerFindingsTest : public CrossBeamTest, public ::testing::WithParamInterface<ProjectCase>
{
protected:
    void SetUp() override
    {
        CrossBeamTest::SetUp();
        ASSERT_TRUE(Draw(GetParam().edit));
    }

    double Scale() const { return m_beam->m_dViewScale[2]; }
    double Outer(int slot) const { return m_beam->m_SteelMark.Mark(slot)->GetSteelOutDiam() / Scale(); }

    static std::vector<BarRun> HorizontalBarRuns()
    {
        std::vector<BarRun> runs;
        const auto add = [&runs](const cadhost::Point3& a, const cadhost::Point3& b)
        {
            if (std::fabs(a.y - b.y) < 1e-9)
                runs.push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x)});
        };
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-预筋"))
        {
            const auto* line = static_cast<const cadhost::LineEntity*>(o);
            add(line->startPoint(), line->endPoint());
        }
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-预筋"))
        {
            const auto* pl = static_cast<const cadhost::PolylineEntity*>(o);
            for (int i = 0; i + 1 < pl->numVerts(); ++i)
                add(pl->pointAt(i), pl->pointAt(i + 1));
        }
        return runs;
    }
};

// In the facade's bearing zones, every mesh bar (the layer lines and their
// end-on bars) keeps a clear spacing of the larger diameter from every
// other horizontal bar crossing the mesh: the hoop's bottom run, the bottom
// strengthening layers (N4) and the side bars (N7). The second layer lay on
// the upper N4 layer and the third 1.4 cm from the lowest N7 bar.
TEST_P(CheckerFindingsTest, BearingMeshesKeepClearOfTheBeamsBars)
{
    const CKxDrawSteelCrossBeam& b = *m_beam;
    const double W = b.m_projSteel.m_SteelCross.m_SupportSteelNet.m_dWidth;
    const double dMesh = b.m_SteelMark.Mark(Beam::SlotMesh)->GetSteelDiam() / Scale();
    const double hoopY = b.m_ptRabbetBot[0].y;
    const auto diameterAt = [&](double y)
    {
        if (std::fabs(y - hoopY) < 1e-6)
            return Outer(Beam::SlotRabbetHoop);
        for (int i = 0; i < b.m_arrRabbetBotBar[0].GetSize(); ++i)
            if (std::fabs(y - b.m_arrRabbetBotBar[0][i].y) < 1e-6)
                return Outer(Beam::SlotBottomExtra);
        return Outer(Beam::SlotSide);
    };
    const std::vector<BarRun> runs = HorizontalBarRuns();
    ASSERT_GT(b.m_arrSupportCenter.GetSize(), 0);
    int meshBars = 0;
    for (int k = 0; k < b.m_arrSupportCenter.GetSize(); ++k)
    {
        const CKmPoint3d c = b.m_arrSupportCenter[k];
        const double left = c.x - W / 2.0, right = c.x + W / 2.0;
        std::vector<double> mesh;
        std::vector<BarRun> beam;
        for (const BarRun& r : runs)
        {
            if (r.x1 < left - 1e-9 || r.x0 > right + 1e-9 || r.y <= c.y + 0.31 || r.y > c.y + 20.0)
                continue;
            const bool layerLine = std::fabs(r.x0 - left) < 1e-6 && std::fabs(r.x1 - right) < 1e-6;
            const bool endOnBar = r.x1 - r.x0 < 1.0;
            if (layerLine || endOnBar)
                mesh.push_back(r.y);
            else
                beam.push_back(r);
        }
        std::sort(mesh.begin(), mesh.end());
        mesh.erase(std::unique(mesh.begin(), mesh.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                   mesh.end());
        meshBars += static_cast<int>(mesh.size());
        ASSERT_FALSE(beam.empty()) << "bearing " << k;
        for (double y : mesh)
            for (const BarRun& r : beam)
            {
                const double d = diameterAt(r.y);
                const double clear = std::fabs(r.y - y) - (d + dMesh) / 2.0;
                EXPECT_GE(clear, std::max(d, dMesh) - 1e-6)
                    << "bearing " << k << ": mesh bar at y " << y << " and the beam's bar at y " << r.y << " (x "
                    << r.x0 << " to " << r.x1 << "), clear " << clear * Scale() / 10.0 << " cm";
            }
    }
    // Each layer: its line and its row of end-on bars, at every bearing.
    const int layers = b.m_projSteel.m_SteelCross.m_SupportSteelNet.m_iLayerCount;
    EXPECT_GE(meshBars, 2 * layers * b.m_arrSupportCenter.GetSize());
}

// Note 3 stated 3 cm where the views are drawn with the project's covers.
TEST_P(CheckerFindingsTest, CoverNotePrintsTheProjectsCovers)
{
    EXPECT_EQ(CountTextContaining(L"除标明外均为3cm"), 0);
    const bool manhole = m_beam->m_projContour.m_GirderChannels[0].m_iExist != 0;
    EXPECT_EQ(CountTextContaining(L"图中钢筋净保护层：顶板9cm，底板10cm，腹板5.5cm，"), 4);
    EXPECT_EQ(CountTextContaining(manhole ? L"悬臂端6cm，梁端6.3cm，人洞5cm。" : L"悬臂端6cm，梁端6.3cm。"), 4);
}

// The note follows the project: other covers, other values.
TEST_F(CrossBeamTest, CoverNoteFollowsTheProjectsCovers)
{
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            p.m_Steel.m_SteelCross.m_Protection.m_dSideWebCover = 0.045;
            p.m_Steel.m_SteelCross.m_Protection.m_dChannelCover = 0.075;
        }));
    EXPECT_EQ(CountTextContaining(L"腹板4.5cm，"), 4);
    EXPECT_EQ(CountTextContaining(L"人洞7.5cm。"), 4);
}

// The facade's outline is one closed line with the thickened ends under the
// cantilevers: the flange tips ran open from the ordinary underside to the
// thickened end, and the ordinary underside ran on through the thickened end.
TEST_P(CheckerFindingsTest, FacadeOutlineIsClosedRoundTheThickenedEnds)
{
    const CKxDrawSteelCrossBeam& b = *m_beam;
    const CKrBoxSection& box = b.m_boxSection;
    const double xLeft = box.ptTopLeft.x, xRight = box.ptTopRight.x;
    const double top = std::max({box.ptTopLeft.y, box.ptCrown.y, box.ptTopRight.y});
    std::vector<std::pair<cadhost::Point3, cadhost::Point3>> segments;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-轮廓"))
    {
        const auto* pl = static_cast<const cadhost::PolylineEntity*>(o);
        const int n = pl->numVerts();
        for (int i = 0; i < n; ++i)
            if (i + 1 < n || pl->isClosed())
                segments.emplace_back(pl->pointAt(i), pl->pointAt((i + 1) % n));
    }
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-轮廓"))
    {
        const auto* line = static_cast<const cadhost::LineEntity*>(o);
        segments.emplace_back(line->startPoint(), line->endPoint());
    }
    // The facade's segments only: between the deck's ends, from its top to its soffit.
    std::erase_if(segments,
                  [&](const auto& s)
                  {
                      for (const cadhost::Point3& p : {s.first, s.second})
                          if (p.x < xLeft - 1e-6 || p.x > xRight + 1e-6 || p.y > top + 1e-6 ||
                              p.y < box.ptBotLeft.y - 1e-6)
                              return true;
                      return false;
                  });
    ASSERT_FALSE(segments.empty());
    const auto onSegment = [](const cadhost::Point3& p, const cadhost::Point3& a, const cadhost::Point3& c)
    {
        const double dx = c.x - a.x, dy = c.y - a.y;
        const double l2 = dx * dx + dy * dy;
        if (l2 <= 0.0)
            return false;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) < 1e-6;
    };
    // Every end of an outline line meets another line: nothing hangs open.
    for (size_t i = 0; i < segments.size(); ++i)
        for (const cadhost::Point3& p : {segments[i].first, segments[i].second})
        {
            bool met = false;
            for (size_t j = 0; j < segments.size() && !met; ++j)
                met = j != i && onSegment(p, segments[j].first, segments[j].second);
            EXPECT_TRUE(met) << "open end at (" << p.x << ", " << p.y << ")";
        }
    // No line runs inside the thickened ends: the ordinary flange underside
    // leaves the tips no more.
    for (const CKmPoint3d& tip : {box.ptArmEndLeft, box.ptArmEndRight})
        for (const auto& [a, c] : segments)
            for (const cadhost::Point3& p : {a, c})
            {
                const cadhost::Point3& other = &p == &a ? c : a;
                if (std::hypot(p.x - tip.x, p.y - tip.y) < 1e-6)
                {
                    EXPECT_NEAR(other.x, tip.x, 1e-6) << "a line leaves the flange tip at (" << tip.x << ", " << tip.y
                                                      << ") towards (" << other.x << ", " << other.y << ")";
                }
            }
}

// Section I-I shows the side bars on both faces, and the pieces beside the
// manhole (N7a) were counted on both: N7 is counted on both faces too.
TEST_P(CheckerFindingsTest, SideBarsAreCountedOnBothFaces)
{
    const CKxDrawSteelCrossBeam& b = *m_beam;
    // A row is one N7 on each face, or two pieces N7a (one each side of the manhole) on each face.
    const int side = b.m_SteelMark.Mark(Beam::SlotSide)->m_iCount1;
    const int cut = b.m_SteelMark.Exists(Beam::SlotSideCut) ? b.m_SteelMark.Mark(Beam::SlotSideCut)->m_iCount1 : 0;
    const int rows = static_cast<int>(b.m_arrSideBarPoint.GetSize() - b.m_arrSideFill[0].GetSize());
    EXPECT_GT(side, 0);
    EXPECT_EQ(side % 2, 0);
    EXPECT_EQ(cut % 4, 0);
    EXPECT_EQ(side / 2 + cut / 4, rows) << "N7 " << side << ", N7a " << cut;
}

// Labels that a bar line runs through: II-II's and I-I's stirrup and tie
// labels stood on skeleton dots, ties and legs; without a manhole the
// facade's centre-line caption stood in the bar grid. The count may only
// fall.
TEST_P(CheckerFindingsTest, LabelsCrossedByBarLinesAreNoMoreThanKnown)
{
    const std::vector<std::string> crossings = LabelsCrossedByBars(db(), -1e9, -1e9, 1e9, 1e9);
    std::string list;
    for (const std::string& crossing : crossings)
        list += crossing + "\n";
    EXPECT_LE(static_cast<int>(crossings.size()), GetParam().knownLabelCrossings) << list;
}

// The sections' bar labels stood on the leaders from the erection bars to
// their code (drawn after the labels were seated).
TEST_P(CheckerFindingsTest, BarLabelsKeepClearOfLeaders)
{
    const std::vector<std::string> crossings = BarLabelsCrossedByLeaders(db(), -1e9, -1e9, 1e9, 1e9);
    std::string list;
    for (const std::string& crossing : crossings)
        list += crossing + "\n";
    EXPECT_TRUE(crossings.empty()) << list;
}

// The bar details' texts stood on their bars' hooks: a detail drawn shorter
// than its length text ("564.0~564.1", "227.0~252.0") and its leader's texts
// ("平均590", "590") need.
TEST_P(CheckerFindingsTest, BarDetailTextsKeepOffTheirBars)
{
    std::string list;
    for (const std::string& crossing : LabelsCrossedByDetailBars(db(), -1e9, -1e9, 1e9, 1e9))
        list += crossing + "\n";
    EXPECT_TRUE(list.empty()) << list;
}

INSTANTIATE_TEST_SUITE_P(Projects, CheckerFindingsTest, ::testing::ValuesIn(kProjects), RowName());

// At a small scale the manhole is lower than the caption's column: the
// caption stood half out of it, its first and last characters on the bars
// over and under it. It reads under the soffit there.
TEST_F(CrossBeamTest, CentreLineCaptionStaysOffTheBarsAtSmallScales)
{
    // The sections' labels still crowd at this scale: only the caption is
    // looked at here.
    m_checkAtEnd = false;
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 100.0; }));
    std::string list;
    for (const std::string& crossing : LabelsCrossedByBars(db(), -1e9, -1e9, 1e9, 1e9))
        for (const char* ch : {"\"箱", "\"梁", "\"中", "\"心", "\"线"})
            if (crossing.find(ch) != std::string::npos)
                list += crossing + "\n";
    EXPECT_TRUE(list.empty()) << list;
    EXPECT_EQ(CountTextContaining(L"箱梁中心线"), 1);
}

} // namespace
} // namespace plottest
