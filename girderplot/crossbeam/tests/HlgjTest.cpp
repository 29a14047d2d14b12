// HLGJ on the default project (one cell, a manhole, slopes 0.02 and -0.02):
// four pages two rows below the origin, page 1's facade with its bars,
// marks and counts and the skeleton detail B under it, page 2's detail A and
// bearing mesh, the notes of every page; pages 1 and 2 stay inside their
// drawing areas.
#include "CKxDrawCommand.h"

#include "CrossBeamTestUtil.h"
#include "DimensionStrokes.h"
#include "DrawingCheckExpect.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "CKmRealOperator.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Entity.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plottest
{
namespace
{

using Beam = CKxDrawSteelCrossBeam;

TEST_F(CrossBeamTest, HlgjDrawsFourFramesTwoRowsDown)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 4u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_NEAR(frames[k].first, 630.0 * k, 1e-9) << k;
        EXPECT_NEAR(frames[k].second, -930.0, 1e-9) << k;
    }
    const auto title = TextPlaces(L"立 面");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(TextPlaces(L"1：50").size() >= 1u, true);
    // Six notes on each of the four pages; the fifth names the distribution bars.
    EXPECT_EQ(CountTextContaining(L"N14钢筋横向按50cm间距布置。"), 4);
    SaveDrawing("HLGJ_default");
}

// The driver hands over its frame values and draws at the section scale
// (view scale 3), the cast-in-place scale going to views 1 and 2.
TEST_F(CrossBeamTest, HandOverDrawsAtTheSectionScale)
{
    UseProject(
        [](CKxProject& p)
        {
            p.m_General.m_DrawScale.m_dSteelSection = 40.0;
            p.m_General.m_DrawScale.m_dSteelCast = 60.0;
        });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_HLGJ(CKmPoint3d()));
    EXPECT_DOUBLE_EQ(sheet.m_dViewScale[0], 60.0);
    EXPECT_DOUBLE_EQ(sheet.m_dViewScale[1], 60.0);
    EXPECT_DOUBLE_EQ(sheet.m_dViewScale[2], 40.0);
    // At 1:40 skeleton detail B (page 1) and sections I-I and II-II (page 2)
    // would run below their pages' drawing area: the views take the next
    // standard scale, said on the command line.
    EXPECT_TRUE(TextPlaces(L"1：40").empty());
    EXPECT_FALSE(TextPlaces(L"1：50").empty());
    EXPECT_TRUE(TextPlaces(L"1：60").empty());
    EXPECT_GE(printed().Find(L"端横梁钢筋：各视图1：40放不下，按1：50绘制。"), 0) << printed().ToUtf8();
    SaveDrawing("HLGJ_SectionScale40");
}

TEST_F(CrossBeamTest, TitlesAndNotesStandWhereThePagesPutThem)
{
    ASSERT_TRUE(Draw());
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 4u);
    // The facade's title point and the skeleton detail B 50 under the box.
    EXPECT_NEAR(Beam().m_ptSkeletonB.x, 215.0, 1e-9);
    EXPECT_NEAR(Beam().m_ptSkeletonB.y, -800.35, 1e-6);
    EXPECT_NEAR(Beam().m_boxSection.ptCrown.x, 215.0, 1e-9);
    // The highest deck point 35 below the title point.
    const CKrBoxSection& box = Beam().m_boxSection;
    EXPECT_NEAR(std::max({box.ptTopLeft.y, box.ptCrown.y, box.ptTopRight.y}), -653.0 - 35.0, 1e-6);
    EXPECT_EQ(TextPlaces(L"骨架大样B").size(), 1u);
    EXPECT_EQ(TextPlaces(L"骨架大样A").size(), 1u);
    EXPECT_EQ(TextPlaces(L"支座钢筋网").size(), 1u);
    EXPECT_EQ(CountTextContaining(L"N14钢筋横向按50cm间距布置。"), 4);
    // The mesh's layers keep clear of the beam's bars, some further apart.
    EXPECT_EQ(CountTextContaining(L"在梁底预埋钢板顶面布置4层钢筋网，层间距不小于10cm。"), 4);
    // All six in one column on pages 1 to 3: the first note above the sixth, at its x.
    auto first = TextPlacesContaining(L"图中尺寸除钢筋直径以毫米计外");
    auto sixth = TextPlacesContaining(L"在梁底预埋钢板顶面布置");
    std::sort(first.begin(), first.end());
    std::sort(sixth.begin(), sixth.end());
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(sixth.size(), 4u);
    EXPECT_NEAR(first[0].first, sixth[0].first, 1e-6);
    EXPECT_GT(first[0].second, sixth[0].second);
    // Page 1's notes hang from (W - 2 m1, 3 m2) of its frame.
    EXPECT_NEAR(first[0].first, 330.0, 10.0);
    EXPECT_NEAR(first[0].second, -864.0, 10.0);
    // Detail A and the mesh lie on page 2.
    EXPECT_GT(Beam().m_ptSkeletonA.x, 655.0);
    EXPECT_LT(Beam().m_ptFabric.x, 1035.0);
}

// The notes of every page: the note title where the page puts it (page 1:
// W - 2 m1, 3 m2 from its corner), its six lines under it, all inside the
// page's drawing area and clear of every other entity of the page.
TEST_F(CrossBeamTest, NotesStandInsideTheirPagesClearOfTheViews)
{
    ASSERT_TRUE(Draw());
    const double W = Beam().m_dFrameWidth, m1 = Beam().m_dFrameMarginX, m2 = Beam().m_dFrameMarginY;
    const double pitch = W + 10.0 * m1;
    const double titleAt[4][2] = {{W - 2.0 * m1, 3.0 * m2},
                                  {W - 2.5 * m1, 3.0 * m2},
                                  {W / 2.0 - 3.5 * m1, 2.5 * m2},
                                  {W / 2.0 - 4.5 * m1, 3.5 * m2}};
    const auto overlap = [](const cadhost::Extents3& a, const cadhost::Extents3& b)
    {
        return a.minPoint().x < b.maxPoint().x && b.minPoint().x < a.maxPoint().x && a.minPoint().y < b.maxPoint().y &&
               b.minPoint().y < a.maxPoint().y;
    };
    for (int page = 0; page < 4; ++page)
    {
        const double x0 = page * pitch;
        const auto onPage = [&](const cadhost::Extents3& box)
        {
            const double mid = (box.minPoint().x + box.maxPoint().x) / 2.0;
            return mid >= x0 && mid < x0 + pitch;
        };
        std::vector<cadhost::Extents3> notes;
        std::vector<const cadhost::TextEntity*> texts;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
        {
            const auto* text = static_cast<const cadhost::TextEntity*>(o);
            const cadhost::Extents3 box = text->geomExtents(db());
            if (box.isValid() && onPage(box))
            {
                notes.push_back(box);
                texts.push_back(text);
            }
        }
        ASSERT_EQ(notes.size(), 1u + Beam().NoteLines().GetSize()) << "page " << page + 1;
        EXPECT_EQ(texts[0]->textString(), CString(L"注")) << "page " << page + 1;
        EXPECT_NEAR(texts[0]->alignmentPoint().x, x0 + titleAt[page][0], 1e-9) << "page " << page + 1;
        EXPECT_NEAR(texts[0]->alignmentPoint().y, kPageY + titleAt[page][1], 1e-9) << "page " << page + 1;
        for (size_t i = 1; i < texts.size(); ++i)
            EXPECT_LT(texts[i]->alignmentPoint().y, texts[i - 1]->alignmentPoint().y) << "page " << page + 1;
        for (const cadhost::Extents3& box : notes)
        {
            EXPECT_GE(box.minPoint().x, x0 + 25.0) << "page " << page + 1;
            EXPECT_LE(box.maxPoint().x, x0 + 25.0 + 380.0) << "page " << page + 1;
            EXPECT_GE(box.minPoint().y, kPageY + 22.0) << "page " << page + 1;
            EXPECT_LE(box.maxPoint().y, kPageY + 22.0 + 265.0) << "page " << page + 1;
        }
        for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        {
            const cadhost::DbObject* o = db().object(id);
            const auto* e = dynamic_cast<const cadhost::Entity*>(o);
            if (e == nullptr || o->isErased() || o->type() == cadhost::ObjectType::BlockReference ||
                layerName(o) == CString(L"KW-附注"))
                continue;
            const cadhost::Extents3 box = e->geomExtents(db());
            if (!box.isValid() || !onPage(box))
                continue;
            for (const cadhost::Extents3& note : notes)
                EXPECT_FALSE(overlap(box, note)) << "page " << page + 1 << ": " << layerName(o).ToUtf8() << " at ("
                                                 << box.minPoint().x << ", " << box.minPoint().y << ")";
        }
    }
}

struct NumberCase
{
    int slot;
    const char* code; // "" when the slot does not exist
};

TEST_F(CrossBeamTest, MarksOfTheDefaultProject)
{
    ASSERT_TRUE(Draw());
    const NumberCase cases[] = {
        {Beam::SlotTopMain, "1"},
        {Beam::SlotRabbetHoop, "2"},
        {Beam::SlotOtherHoop, "2a"},
        {Beam::SlotTopExtra, "3"},
        {Beam::SlotBottomExtra, "4"},
        {4, "5"},
        {5, "5a"},
        {6, "5b"},
        {7, ""},
        {8, ""},
        {24, "6"},
        {25, "6a"},
        {26, "6b"},
        {27, ""},
        {Beam::SlotSide, "7"},
        {Beam::SlotSideCut, "7a"},
        {Beam::SlotSideMiddle, ""},
        {Beam::SlotFill, "8"},
        {Beam::SlotChannelHeight, "10"},
        {Beam::SlotChannelWidth, "11"},
        {Beam::SlotChannelDiagonal, "12"},
        {Beam::SlotChannelPoint, "13"},
        {Beam::SlotTension, "14"},
        {Beam::SlotMesh, "15"},
    };
    for (const NumberCase& c : cases)
    {
        const CKxSteelMarkTable& marks = Beam().m_SteelMark;
        if (c.code[0] == 0)
        {
            EXPECT_FALSE(marks.Exists(c.slot)) << c.slot;
            continue;
        }
        EXPECT_TRUE(marks.Exists(c.slot)) << c.slot;
        EXPECT_EQ(marks.Code(c.slot).ToUtf8(), c.code) << c.slot;
    }
    // The erection bars are numbered, but left to the sections.
    EXPECT_EQ(Beam().m_SteelMark.Code(Beam::SlotErection).ToUtf8(), "9");
    EXPECT_EQ(Beam().m_SteelMark.Code(Beam::SlotErectionCut).ToUtf8(), "9a");
    EXPECT_EQ(Beam().m_iRabbetHoopTypes, 1);
    EXPECT_EQ(Beam().m_iNonRabbetHoopTypes, 1);
}

// Each stirrup position once: 51 positions, 7 of them cut by the manhole.
TEST_F(CrossBeamTest, StirrupsAreDrawnAndCountedOnce)
{
    ASSERT_TRUE(Draw());
    CArray<double, double> xs;
    Beam().GerXBotStirrup(xs);
    ASSERT_EQ(xs.GetSize(), 51);
    for (int i = 1; i < xs.GetSize(); ++i)
        EXPECT_GT(xs[i] - xs[i - 1], 1e-6) << i;
    EXPECT_EQ(Beam().m_iStirrupCount + Beam().m_iStirrupCutCount, 51);
    EXPECT_EQ(Beam().m_iStirrupCutCount, 7);
    // The outer positions are the bar ends.
    EXPECT_NEAR(xs[0], Beam().m_ptRabbetBot[0].x, 1e-9);
    EXPECT_NEAR(xs[xs.GetSize() - 1], Beam().m_ptRabbetBot[1].x, 1e-9);
}

TEST_F(CrossBeamTest, SideRowsAndTheirCounts)
{
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Beam().m_iSideCount, 14);
    // Six rows beside the manhole's band, one bar on each face.
    EXPECT_EQ(Beam().m_SteelMark.Mark(Beam::SlotSide)->m_iCount1, 12);
    EXPECT_EQ(Beam().m_SteelMark.Mark(Beam::SlotSideCut)->m_iCount1, 32);
    // Left ends of side and fill bars share one x and rise.
    const CKmPointArray& p = Beam().m_arrSideBarPoint;
    ASSERT_GT(p.GetSize(), 1);
    for (int i = 1; i < p.GetSize(); ++i)
    {
        EXPECT_DOUBLE_EQ(p[i].x, p[0].x);
        EXPECT_GT(p[i].y, p[i - 1].y);
    }
    // The pieces beside the manhole end a cover from it.
    EXPECT_GT(Beam().m_dSideMax, 0.0);
    EXPECT_LE(Beam().m_dSideMin, Beam().m_dSideMax);
}

TEST_F(CrossBeamTest, SkeletonDetailBSetsTheOtherHoop)
{
    ASSERT_TRUE(Draw());
    const CKdSteelMark* hoop = Beam().m_SteelMark.Mark(Beam::SlotOtherHoop);
    EXPECT_EQ(hoop->m_iCount1, 9);
    EXPECT_GT(hoop->m_dLength, 0.0);
    // The hoop's vertices hang from the lowest top layer of detail B: its
    // bottom run lies one rabbet depth lower than the facade's.
    const CKmVector3d& bottomLeft = Beam().m_vecMarkDir[2];
    const CKmVector3d& bottomRight = Beam().m_vecMarkDir[3];
    EXPECT_NEAR(bottomLeft.y, bottomRight.y, 1e-9);
    EXPECT_LT(bottomLeft.y, 0.0);
}

// The mesh: 12 x 12 bars 24 units long at 1:50, chains of 14 points.
TEST_F(CrossBeamTest, BearingMeshPlan)
{
    ASSERT_TRUE(Draw());
    const CKmPoint3d& t = Beam().m_ptFabric;
    int along = 0, across = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-预筋"))
    {
        const auto* line = static_cast<const cadhost::LineEntity*>(o);
        const auto a = line->startPoint();
        const auto b = line->endPoint();
        if (std::fabs(a.x - t.x) > 15.0 || a.y > t.y || a.y < t.y - 50.0)
            continue;
        if (std::fabs(a.y - b.y) < 1e-9 && std::fabs(std::fabs(b.x - a.x) - 24.0) < 1e-9)
            ++along;
        if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(std::fabs(b.y - a.y) - 24.0) < 1e-9)
            ++across;
    }
    EXPECT_EQ(along, 12);
    EXPECT_EQ(across, 12);
}

TEST_F(CrossBeamTest, PagesOneAndTwoStayInsideTheirDrawingAreas)
{
    ASSERT_TRUE(Draw());
    ExpectPageInsideArea(0, 300);
    ExpectPageInsideArea(1, 50);
    EXPECT_TRUE(drawcheck::WithinKnownFindings(
        db(), {.overlappingTexts = 0, .outsideDrawingArea = 0, .duplicateEntities = 0, .chainsNotAddingUp = 0}));
    SaveDrawing("HLGJ_pages");
}

// Where a chain's spans are too short for their texts (the facade's height
// chains under the cantilevers), the texts stand clear of the chain's
// extension lines, ticks and dots: no stroke of a dimension runs through a
// dimension's text on page 1. The right chain's "9.64" once stood between
// its own extension lines, the left chain's "3.72" across two of them.
TEST_F(CrossBeamTest, NoDimensionStrokeRunsThroughADimensionTextOfTheFacade)
{
    ASSERT_TRUE(Draw());
    for (const std::string& crossing : DimensionStrokesThroughTexts(db(), 0.0, -1e9, 630.0, 1e9))
        ADD_FAILURE() << crossing;
}

// The box outline keeps out of the facade's dimension texts: the
// cantilevers' undersides ran through the height chains' texts under them,
// the right chain's top "15" and the left chain's "3.72", and the right
// flange's thickening line through the right chain's "9.64".
TEST_F(CrossBeamTest, OutlineLinesKeepOutOfTheFacadesDimensionTexts)
{
    ASSERT_TRUE(Draw());
    for (const std::string& crossing : LayerLinesThroughDimensionTexts(db(), L"KW-轮廓", 0.0, -1e9, 630.0, 1e9))
        ADD_FAILURE() << "facade: " << crossing;
}

// The facade's height chains run under the cantilevers, where the parts at
// their tops are short: "9.64" stood on the left flange's underside, "3.72"
// stacked behind it, and the top "15"s over the cantilevers' bars. Every
// chain text now keeps clear of the outline and the bars and stands beside
// its own part or on a leader from it.
TEST_F(CrossBeamTest, FacadeChainTextsStandClearByTheirParts)
{
    ASSERT_TRUE(Draw());
    for (const wchar_t* layer : {L"KW-轮廓", L"KW-预筋"})
        for (const std::string& crossing : LayerLinesThroughDimensionTexts(db(), layer, 0.0, -1e9, 630.0, 1e9, 0.3))
            ADD_FAILURE() << "facade: " << crossing;
    for (const std::string& away : VerticalDimensionTextsAwayFromTheirParts(db(), L"KW-标注", 0.0, -1e9, 630.0, 1e9))
        ADD_FAILURE() << "facade: " << away;
}

// The cut stirrups' upper label "5a" stands right of the right web, where
// the cantilever's thickening line ran through its circle: every code circle
// of the facade keeps clear of the outline's lines.
TEST_F(CrossBeamTest, FacadeCodeCirclesKeepOffTheOutline)
{
    ASSERT_TRUE(Draw());
    std::vector<std::pair<cadhost::Point3, cadhost::Point3>> lines;
    for (const cadhost::ObjectType type : {cadhost::ObjectType::Line, cadhost::ObjectType::Polyline})
        for (const cadhost::DbObject* o : entities(type, L"KW-轮廓"))
        {
            if (const auto* line = dynamic_cast<const cadhost::LineEntity*>(o))
                lines.emplace_back(line->startPoint(), line->endPoint());
            else if (const auto* pl = dynamic_cast<const cadhost::PolylineEntity*>(o))
                for (int i = 0; i < pl->numVerts(); ++i)
                    if (i + 1 < pl->numVerts() || pl->isClosed())
                        lines.emplace_back(pl->pointAt(i), pl->pointAt((i + 1) % pl->numVerts()));
        }
    ASSERT_FALSE(lines.empty());
    const auto distance = [](const cadhost::Point3& p, const cadhost::Point3& a, const cadhost::Point3& b)
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
    };
    const CKrBoxSection& box = Beam().m_boxSection;
    int circles = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注"))
    {
        const auto* c = static_cast<const cadhost::CircleEntity*>(o);
        // The facade: from the deck's left end to its right end, the title's height down to below the soffit.
        if (c->center().x < box.ptTopLeft.x || c->center().x > box.ptTopRight.x || c->center().y > box.ptCrown.y + 40.0 ||
            c->center().y < box.ptBotLeft.y - 40.0)
            continue;
        ++circles;
        for (const auto& [a, b] : lines)
            EXPECT_GT(distance(c->center(), a, b), c->radius())
                << "circle at (" << c->center().x << ", " << c->center().y << ") on a line from (" << a.x << ", "
                << a.y << ") to (" << b.x << ", " << b.y << ")";
    }
    EXPECT_GE(circles, 10);
}

} // namespace
} // namespace plottest
