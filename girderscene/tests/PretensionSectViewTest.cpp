// The tendon section view: the box section at a key section with a duct at
// every candidate place of the linked families' bundles, and a record per
// duct (family, row, position) in drawing order.
#include "CKxDrawPretensionSectView.h"

#include "CKxProject.h"
#include "CKxStrandSheet.h"

#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"
#include "SceneRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

CKxTopBundle TopBundle(double depth, double offset)
{
    CKxTopBundle b;
    b.SetVParamLine(depth);
    b.SetPParamLine(offset);
    return b;
}

// A view whose middle-web finder fails at one middle web.
class FailingMiddleWeb : public CKxDrawPretensionSectView
{
public:
    int m_iFailingWeb = 1;

protected:
    int GetTopMiddleWebPoint(double a, double b, CKmPoint3d& left, CKmPoint3d& right, int web) const override
    {
        return web == m_iFailingWeb ? 0 : CKxDrawPretensionSectView::GetTopMiddleWebPoint(a, b, left, right, web);
    }
};

class PretensionSectView : public testing::Test
{
protected:
    void Bind(CKxDrawPretensionSectView& view)
    {
        view.AttachDatabase(&m_db);
        ASSERT_EQ(view.InitDocumentCondition(), 1);
    }

    // The project's standard section with this many cells.
    void Cells(int n) { m_project.m_Contour.m_BoxGriderSection.m_iBoxCount = n; }

    static std::vector<int> Positions(const CKxDrawPretensionSectView& view)
    {
        std::vector<int> out;
        for (int i = 0; i < view.m_aDuct.GetSize(); ++i)
            out.push_back(view.m_aDuct[i].m_iItem3);
        return out;
    }

    // Every record's circle is one of the database's, with the duct radius;
    // each pair lies left then right, mirrored about the crown.
    void ExpectPairs(const CKxDrawPretensionSectView& view) const
    {
        std::vector<CKgEntity*> circles(m_db.GetEntityCountByClass(CKgEnum::kCircle));
        circles.resize(m_db.GetEntityPointerByClass(CKgEnum::kCircle, circles.data(),
                                                    static_cast<int>(circles.size())));
        ASSERT_EQ(static_cast<int>(circles.size()), view.m_aDuct.GetSize());
        for (int i = 0; i < view.m_aDuct.GetSize(); ++i) {
            const CKgCircle* c = view.m_aDuct[i].m_pCircle;
            ASSERT_NE(c, nullptr);
            EXPECT_NE(std::find(circles.begin(), circles.end(), c), circles.end());
            EXPECT_DOUBLE_EQ(c->Radius(), 0.05);
            if (i % 2 == 1) {
                const CKmPoint3d l = view.m_aDuct[i - 1].m_pCircle->CenterPoint(), r = c->CenterPoint();
                EXPECT_LT(l.x, r.x) << "pair " << i / 2;
            }
        }
    }

    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_db{m_font.c_str()};
    CKxProject m_project;
    CKxTopStrandSheet m_top;
    CKxTopStrandSheet* m_pTop = &m_top;
    CKxWebStrandSheet m_web;
    CKxWebStrandSheet* m_pWeb = &m_web;
};

TEST_F(PretensionSectView, OneCellStraightTopBundleAtThePierTop)
{
    Cells(1);
    CKxDrawPretensionSectView view;
    Bind(view);
    view.InitPierTop(&m_project);
    m_top.RemoveAll();
    m_top.Add(TopBundle(0.15, 0.3));
    view.m_ppTopSheet = &m_pTop;
    view.Draw();
    EXPECT_EQ(Positions(view), (std::vector<int>{0, 0, 1, 1, 3, 3}));
    ExpectPairs(view);
    for (int i = 0; i < view.m_aDuct.GetSize(); ++i) {
        EXPECT_EQ(view.m_aDuct[i].m_iItem1, 0);
        EXPECT_EQ(view.m_aDuct[i].m_iItem2, 0);
    }
    // The cell's pair lies about the middle of the cell bottom (the crown's x).
    EXPECT_NEAR(view.m_aDuct[4].m_pCircle->CenterPoint().x + view.m_aDuct[5].m_pCircle->CenterPoint().x, 0.0, 1e-9);
    // The flange pair lies outside the webs' outer faces, 0.15 below the deck.
    EXPECT_LT(view.m_aDuct[0].m_pCircle->CenterPoint().x, view.m_objSection.ptArmRootLeft.x);
}

TEST_F(PretensionSectView, ThreeCellsGiveFourteenDuctsLeftThenRight)
{
    Cells(3);
    CKxDrawPretensionSectView view;
    Bind(view);
    view.InitPierTop(&m_project);
    m_top.RemoveAll();
    m_top.Add(TopBundle(0.15, 0.3));
    view.m_ppTopSheet = &m_pTop;
    view.Draw();
    EXPECT_EQ(Positions(view), (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3}));
    ExpectPairs(view);
}

TEST_F(PretensionSectView, GuideLineBeyondTheDeckEdgeDropsTheBundle)
{
    Cells(1);
    CKxDrawPretensionSectView view;
    Bind(view);
    view.InitPierTop(&m_project);
    m_top.RemoveAll();
    m_top.Add(TopBundle(0.15, 50.0));
    m_top.Add(TopBundle(0.15, 0.3));
    view.m_ppTopSheet = &m_pTop;
    view.Draw();
    ASSERT_EQ(view.m_aDuct.GetSize(), 6);
    for (int i = 0; i < view.m_aDuct.GetSize(); ++i)
        EXPECT_EQ(view.m_aDuct[i].m_iItem2, 1);
}

TEST_F(PretensionSectView, FailedMiddleWebLetsTopCellsFollowButEndsAWebBundle)
{
    Cells(3);
    FailingMiddleWeb view;
    Bind(view);
    view.InitPierTop(&m_project);
    m_top.RemoveAll();
    m_top.Add(TopBundle(0.15, 0.3));
    view.m_ppTopSheet = &m_pTop;
    view.Draw();
    // Middle web 1 fails: middle web 2 is skipped as well, the three cells follow.
    EXPECT_EQ(Positions(view), (std::vector<int>{0, 0, 1, 1, 3, 3, 3, 3, 3, 3}));

    m_db.RemoveAllEntity();
    CKxWebBundle web;
    web.SetVStrandStyle(2);
    web.SetVParamDown1Bend(0.5, 3.0, 8.0, 7.0);
    web.SetPParamLine(0.2);
    m_web.RemoveAll();
    m_web.Add(web);
    view.m_ppTopSheet = nullptr;
    view.m_ppWebSheet = &m_pWeb;
    view.m_iFailingWeb = 2;
    view.Draw();
    // Web tendons: middle web 1 drawn, the failing middle web 2 ends the bundle.
    EXPECT_EQ(Positions(view), (std::vector<int>{0, 0, 1, 1, 2, 2}));
    for (int i = 0; i < view.m_aDuct.GetSize(); ++i)
        EXPECT_EQ(view.m_aDuct[i].m_iItem1, 1);
}

TEST_F(PretensionSectView, SecondDrawHoldsOnlyItsOwnDucts)
{
    Cells(1);
    CKxDrawPretensionSectView view;
    Bind(view);
    view.InitPierTop(&m_project);
    view.m_ppTopSheet = &m_pTop;
    view.m_ppWebSheet = &m_pWeb;
    view.Draw();
    const int first = view.m_aDuct.GetSize();
    ASSERT_GT(first, 0);
    m_db.RemoveAllEntity(); // the page empties its sketch window before a redraw
    view.Draw();
    EXPECT_EQ(view.m_aDuct.GetSize(), first);
    ExpectPairs(view);
}

TEST_F(PretensionSectView, SectionThatFailsAnalysisDrawsNothing)
{
    CKxDrawPretensionSectView view;
    Bind(view);
    view.InitPierTop(&m_project);
    view.m_ppTopSheet = &m_pTop;
    view.Draw();
    ASSERT_GT(view.m_aDuct.GetSize(), 0);
    for (int cells : {0, 11}) {
        m_db.RemoveAllEntity();
        view.m_objSection.iRoomNum = cells;
        view.Draw();
        EXPECT_EQ(m_db.GetEntityCount(), 0) << cells;
        EXPECT_EQ(view.m_aDuct.GetSize(), 0) << cells;
    }
}

TEST_F(PretensionSectView, UnlinkedOrEmptyLinksDrawOnlyTheOutline)
{
    Cells(1);
    CKxDrawPretensionSectView view;
    Bind(view);
    view.InitPierTop(&m_project);
    CKxTopStrandSheet* none = nullptr;
    view.m_ppTopSheet = &none;
    view.Draw();
    EXPECT_EQ(view.m_aDuct.GetSize(), 0);
    EXPECT_EQ(m_db.GetEntityCount(), 2); // outline and cell
}

// The closure families put every bundle at the first bundle's reserve.
TEST_F(PretensionSectView, BeamEndBundlesLieAtTheFirstBundlesReserve)
{
    Cells(1);
    CKxDrawPretensionSectView view;
    Bind(view);
    view.InitBeamEnd(&m_project);
    CKxSideTStrandSheet top;
    top.RemoveAll();
    CKxSideTBundle a, b;
    a.SetTopReserved(0.2);
    a.SetPParamLine(0.3);
    b.SetTopReserved(0.5);
    b.SetPParamLine(0.8);
    top.Add(a);
    top.Add(b);
    CKxSideTStrandSheet* pTop = &top;
    view.m_ppSideTSheet = &pTop;
    view.Draw();
    ASSERT_EQ(Positions(view), (std::vector<int>{3, 3, 3, 3}));
    // Each duct 0.2 below the deck over it (the first bundle's reserve).
    const CKrBoxSection& s = view.m_objSection;
    for (int i = 0; i < 4; ++i) {
        const CKmPoint3d c = view.m_aDuct[i].m_pCircle->CenterPoint();
        const CKmPoint3d& edge = c.x <= s.ptCrown.x ? s.ptTopLeft : s.ptTopRight;
        const double deck = s.ptCrown.y + (edge.y - s.ptCrown.y) * (c.x - s.ptCrown.x) / (edge.x - s.ptCrown.x);
        EXPECT_NEAR(deck - c.y, 0.2, 1e-9) << i;
    }
}

// The default project's three key sections with their two families each,
// rendered for a look.
TEST_F(PretensionSectView, DefaultProjectSections)
{
    struct Section
    {
        const char* name;
        void (CKxDrawPretensionSectView::*init)(const CKxProject*);
    };
    CKxPretensionBundle& p = m_project.m_Pretension;
    CKxTopStrandSheet* top = &p.m_TopStrandSheet;
    CKxWebStrandSheet* web = &p.m_WebStrandSheet;
    CKxSideTStrandSheet* sideT = &p.m_SideTStrandSheet;
    CKxSideBStrandSheet* sideB = &p.m_SideBStrandSheet;
    CKxMidTStrandSheet* midT = &p.m_MidTStrandSheet;
    CKxMidBStrandSheet* midB = &p.m_MidBStrandSheet;
    for (const Section& s : {Section{"tendon_section_pier_top", &CKxDrawPretensionSectView::InitPierTop},
                             Section{"tendon_section_beam_end", &CKxDrawPretensionSectView::InitBeamEnd},
                             Section{"tendon_section_mid_span", &CKxDrawPretensionSectView::InitSpanMid}}) {
        m_db.RemoveAllEntity();
        CKxDrawPretensionSectView view;
        Bind(view);
        (view.*s.init)(&m_project);
        view.m_ppTopSheet = &top;
        view.m_ppWebSheet = &web;
        view.m_ppSideTSheet = &sideT;
        view.m_ppSideBSheet = &sideB;
        view.m_ppMidTSheet = &midT;
        view.m_ppMidBSheet = &midB;
        if (std::string(s.name) != "tendon_section_pier_top")
            view.m_ppTopSheet = nullptr, view.m_ppWebSheet = nullptr;
        if (std::string(s.name) != "tendon_section_beam_end")
            view.m_ppSideTSheet = nullptr, view.m_ppSideBSheet = nullptr;
        if (std::string(s.name) != "tendon_section_mid_span")
            view.m_ppMidTSheet = nullptr, view.m_ppMidBSheet = nullptr;
        view.Draw();
        EXPECT_GT(view.m_aDuct.GetSize(), 0) << s.name;
        ExpectPairs(view);
        // Every duct inside the outline's extents.
        CKmExtents3d all;
        m_db.GetGeomExtents(all);
        const double w = view.m_objSection.ptTopRight.x - view.m_objSection.ptTopLeft.x;
        EXPECT_NEAR(all.Width(), w, 1e-6) << s.name;
        EXPECT_GT(RenderToPng(m_db, s.name), 1000u) << s.name;
    }
}

} // namespace
