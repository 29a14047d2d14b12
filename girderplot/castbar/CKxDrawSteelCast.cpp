#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "CastBarText.h"
#include "KxPlotConstants.h"
#include "SegmentBarSection.h"
#include "SegmentBarText.h"

#include "KxRebarViewFit.h"

#include "CKrBoxSection.h"
#include "CKxProjectSteel.h"
#include "CKxTrigidContour.h"

#include "CKmStringOperator.h"

#include <algorithm>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{

// A long schedule keeps this far above the title strip.
constexpr double kScheduleAboveStrip = 5.0;
// A lifted check-hole detail keeps this far under the half plan.
constexpr double kHoleDetailGap = 4.0;

// Bars c+1 and c+2 of the web-width transition come before the chamfer bar;
// the closed bottom loop is a quadrilateral mark.
CKxBoxSectionMarkSet::Options CastOptions()
{
    CKxBoxSectionMarkSet::Options options;
    options.m_iFreeNumbers = 2;
    options.m_eClosedLoopKind = CKxSteelMarkTable::KindTrapezoid;
    return options;
}
} // namespace

CKxDrawSteelCast::CKxDrawSteelCast() = default;

CKxDrawSteelCast::~CKxDrawSteelCast() = default;

std::unique_ptr<CKxDrawSteelCast> CKxDrawSteelCast::CreateObject()
{
    return std::make_unique<CKxDrawSteelCast>();
}

bool CKxDrawSteelCast::CheckDrawable() const
{
    return segmentbar::ScalesPositive({m_dViewScale[kFacadeView], m_dViewScale[kPlanView], m_dViewScale[kSectionView]},
                                      L"现浇段钢筋");
}

bool CKxDrawSteelCast::DrawWorking(const CKmPoint3d& origin)
{
    const KxDrawnMark sheet;
    if (!DrawSectionPage(origin))
        return false;
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double SX = m_dFrameMarginX;
    const double SY = m_dFrameMarginY;
    auto page = [&](int k) { return PageOrigin(origin, k); };

    DrawNoteDim(origin + CKmVector3d(W / 2.0 - 2.0 * SX, 2.2 * SY, 0.0), 0);
    // The preview shows the cross sections only.
    if constexpr (KxPlotBuild::kPreview)
        return true;

    LoadFrame(page(1));
    m_dPageLeft = page(1).x + SX;
    const CKxTrigidContour& rigid = m_Contour.m_TrigidContour[m_TrigidIndex];
    m_FacadeSpacing = 40.0 + rigid.m_BeamDepth.m_dMidHeigh + 30.0;
    const CKmPoint3d P2 = MainViewPoint(page(1));
    DrawOuterSectFacade(P2);
    DrawInnerSectFacade(P2);
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const CKmPoint3d Pf =
        P2 + CKmVector3d(rigid.m_LongitudinalStag.m_dSideCastLength / 2.0 + 2.0 * lap + 20.0, -10.0, 0.0);
    DrawFlangeSide(Pf);
    DrawFlangeFacade(Pf);

    LoadFrame(page(2));
    DrawNoteDim(CKmPoint3d(Pf.x - 40.0, origin.y + 3.0 * SY, 0.0), 1);
    DrawNoteDim(page(2) + CKmVector3d(W - 3.5 * SX, 3.0 * SY, 0.0), 1);
    const CKmPoint3d P3 = MainViewPoint(page(2));
    const KxDrawnMark planMark;
    DrawSectPlan(P3);
    CKdObjectIdArray plan;
    planMark.Drawn(plan);
    const CKmPoint3d Q(P3.x - W / 5.0, m_PlanKeyPoints[2].y - H / 8.0, 0.0);
    DrawHoleDetail(Q, plan, page(2).y + SY);

    SetSteelLenCount();
    SetAllSteelPara();
    DrawAllSteel(origin + CKmVector3d(SX + W / 2.0, 0.0, 0.0), 1.0);

    LoadFrame(page(3));
    DrawNoteDim(page(3) + CKmVector3d(W / 2.0 - 4.5 * SX, 3.5 * SY, 0.0), 1);
    // The schedule first: it turns bar c+8's length into metres for the quantities.
    const CKmPoint3d T1 = ScheduleAnchor(page(3));
    DrawCastDetailTable(T1, 1.0);
    DrawTotalTable(T1 + CKmVector3d(-0.33 * W, -0.7 * H, 0.0), 1.0);
    KeepHoleShapesOnPages(sheet, origin);
    return true;
}

#if !KXPLOT_PREVIEW_BUILD
void CKxDrawSteelCast::DrawHoleDetail(const CKmPoint3d& origin, const CKdObjectIdArray& plan, double foot)
{
    CKmExtents3d above;
    const bool under = plan.GetSize() > 0 && GetEntityGeomExtents(plan, above) && !above.ExtentsNull();
    const double room = above.MinPoint().y - kHoleDetailGap - foot;
    const double given = m_dViewScale[kFacadeView];
    std::vector<double> scales{0.0};
    for (double s : KxRebarViewFit::StandardScales())
        if (s > given)
            scales.push_back(s);
    for (std::size_t i = 0; i < scales.size(); ++i)
    {
        m_dCheckHoleScale = scales[i];
        m_CheckHoleFacadePoints.RemoveAll();
        m_CheckHoleBarPoints.RemoveAll();
        const KxDrawnMark holeDetail;
        DrawCheckHoleFacade(origin);
        DrawCheckHolePlan(origin + CKmVector3d(m_dFrameWidth / 9.0, 0.0, 0.0));
        m_HoleDetail.RemoveAll();
        holeDetail.Drawn(m_HoleDetail);
        CKmExtents3d detail;
        if (!under || i + 1 == scales.size() || m_HoleDetail.GetSize() == 0 ||
            !GetEntityGeomExtents(m_HoleDetail, detail) || detail.ExtentsNull() ||
            detail.MaxPoint().y - detail.MinPoint().y <= room)
            break;
        // Too high: drawn again at the next scale.
        holeDetail.Cut({}, {CKmVector3d(0.0, 0.0, 0.0)}, CKdObjectIdArray(), m_HoleDetail);
    }
    LiftHoleDetail(plan, foot);
}
#else
void CKxDrawSteelCast::DrawHoleDetail(const CKmPoint3d&, const CKdObjectIdArray&, double) {}
#endif

void CKxDrawSteelCast::LiftHoleDetail(const CKdObjectIdArray& plan, double foot)
{
    CKmExtents3d detail;
    CKmExtents3d above;
    if (m_HoleDetail.GetSize() == 0 || !GetEntityGeomExtents(m_HoleDetail, detail) || detail.ExtentsNull() ||
        plan.GetSize() == 0 || !GetEntityGeomExtents(plan, above) || above.ExtentsNull())
        return;
    const double lift =
        std::min(foot - detail.MinPoint().y, above.MinPoint().y - kHoleDetailGap - detail.MaxPoint().y);
    if (lift <= 0.0)
        return;
    const CKmVector3d up(0.0, lift, 0.0);
    EditEntMove(m_HoleDetail, up);
    m_CheckHoleOrigin += up;
    m_CheckHolePlanPoint += up;
    for (CKmPoint3d& k : m_CheckHoleKeyPoints)
        k += up;
    for (CKmPointArray* points : {&m_CheckHoleFacadePoints, &m_CheckHoleBarPoints})
        for (int i = 0; i < points->GetSize(); ++i)
            (*points)[i] += up;
}

CKmPoint3d CKxDrawSteelCast::ScheduleAnchor(const CKmPoint3d& page) const
{
    CKmPoint3d at = page + CKmVector3d(m_dFrameWidth - 20.0, m_dFrameHeight, 0.0);
    const double height = m_SteelMark.DetailTableSize(*this, [this](int slot) { return LeftOutOfTables(slot); }).y;
    const double foot = page.y + m_dFrameMarginY + kScheduleAboveStrip;
    if (at.y - height < foot)
        at.y = std::min(foot + height, page.y + m_dFrameMarginY + m_dFrameHeight);
    return at;
}

bool CKxDrawSteelCast::DrawSection(const CKmPoint3d& p)
{
    const CKxProjectContour contour = m_Contour;
    m_CantiSectNum = contour.m_TrigidContour[m_TrigidIndex].m_LongitudinalStag.m_iSegmentCount;
    CString title;
    title.Format(L"E—E（%d#截面）", GetTranSectNum());
    OpenView(p, title, m_dViewScale[kSectionView]);
    const CKmPoint3d q = p - CKmVector3d(0.0, 40.0, 0.0);

    CKrBoxSectionData data;
    SegmentSectionData(contour, data);
    if (!RunSection(contour, data, m_CantiSectNum, 2, q))
        return false;

    const CKrBoxSection& s = *m_SteelSection.m_pBoxSection;
    const CKmPoint3d& LB = s.ptBotLeft;
    const CKmPoint3d& RB = s.ptBotRight;
    DrawWebCuts(25.0, 25.0, true);
    const CKmPoint3d c0(RB.x + 50.0, LB.y, 0.0);
    DrawSectionSymbol(c0, CKmPoint3d(LB.x - 50.0, LB.y, 0.0), L"C", 1, c0);
    m_SectionCornerPoints[0] = LB;
    m_SectionCornerPoints[1] = RB;
    m_SectionCornerPoints[2] = s.ptTopLeft;
    m_SectionCornerPoints[3] = s.ptTopRight;
    HoldSectionAtFacadeScale(q);
    return true;
}

void CKxDrawSteelCast::SegmentSectionData(const CKxProjectContour& contour, CKrBoxSectionData& data) const
{
    segmentbar::FillSegmentSection(contour, m_TrigidIndex, data);
    const CKxBoxGriderSection& box = contour.m_BoxGriderSection;
    const int cells = data.iRoomNum;
    if (cells >= 2) {
        for (int i = 0; i < cells && i < 10; ++i)
            data.dRoomWid[i] = (i == 0 || i == cells - 1) ? box.GetSideBoxWidth() : box.GetMiddleBoxWidth();
    }
}

int CKxDrawSteelCast::AnalyseBoxCenterLine(CKmPointArray& points) const
{
    points = segmentbar::BoxCenterLine(m_SteelSection.m_pBoxSection, m_Contour.BoxCount());
    return 1;
}

bool CKxDrawSteelCast::InitSteelMark()
{
    m_SteelMark.Clear();
    CKxBoxSectionMarkSet::Create(m_SteelMark, m_Steel, m_Contour.BoxCount(), m_BottomClosed != 0, CastOptions());
    const auto line = CKxSteelMarkTable::KindLine;
    const auto hoop = CKxSteelMarkTable::KindHoop;
    auto make = [this](int slot, CKxSteelMarkTable::Kind kind, const CKxSteelDiameter& bar) {
        m_SteelMark.Create(slot, kind, bar.iGrade, bar.iDiameter);
    };
    const CKxCantaThickenSteel& thicken = m_Steel.m_CantaThickenSteel;
    const CKxCheckHoleSteel& hole = m_Steel.m_CheckHoleSteel;
    const CKxSteelDiameter& topTop = m_Steel.m_TransverseSteel.m_Bars[CKxTransverseSteel::TopTopBar];
    const CKxSteelDiameter& armChop = m_Steel.m_ChopSteel.m_ArmChopBar;
    const CKxSteelDiameter& stirrup = m_Steel.m_Stirrup.m_Bar;
    make(SlotThickenTrans, line, thicken.m_TransverseBar);
    make(SlotThickenTransA, line, thicken.m_TransverseBar);
    make(SlotThickenLong, line, thicken.m_LongitudinalBar);
    make(SlotHoleRing, CKxSteelMarkTable::KindCircle, hole.m_RingBar);
    make(SlotHoleVertical, line, hole.m_VertBar);
    make(SlotHoleRadial, line, hole.m_VertBar);
    for (int slot = SlotTransTopTopA; slot <= SlotTransTopTopC; ++slot)
        make(slot, line, topTop);
    for (int slot = SlotHaunchDots; slot <= SlotWebSlopeBar; ++slot)
        make(slot, line, armChop);
    make(SlotTransitStirrupLeft, hoop, stirrup);
    make(SlotTransitStirrupRight, hoop, stirrup);
    make(SlotTransitStraight, line, stirrup);
    // Middle webs' transition stirrups; SetSteelNum switches on those of the cells.
    for (int j = 1; j <= CKxBoxSectionMarkSet::kMaxMidWebs; ++j) {
        make(SlotTransitStraight + j, hoop, stirrup);
        m_SteelMark.Mark(SlotTransitStraight + j)->SetExist(0);
    }
    return true;
}

bool CKxDrawSteelCast::SetSteelNum()
{
    const bool mode3 = m_Contour.m_BoxGriderSection.GetArmChopMode() == CKrEnum::ChopTwoStep;
    CKxBoxSectionMarkSet::Number(m_SteelMark, m_BottomClosed != 0, mode3, CastOptions());
    const int c = CKxBoxSectionMarkSet::StirrupNumber(m_BottomClosed != 0);
    auto code = [this](int slot, int number, char letter = ' ') {
        if (CKdSteelMark* mark = m_SteelMark.Mark(slot))
            mark->SetSteelCode(number, letter);
    };
    code(SlotThickenTrans, c + 7);
    if (mode3)
        code(SlotThickenTransA, c + 7, 'a');
    if (CKdSteelMark* mark = m_SteelMark.Mark(SlotThickenTransA))
        mark->SetExist(mode3 ? 1 : 0);
    for (int k = 0; k < 4; ++k)
        code(SlotThickenLong + k, c + 8 + k);
    // A refused check hole has no bars: no shapes, no schedule rows.
    const bool hole = CheckHoleDetail().Refusal().IsEmpty();
    for (int slot = SlotHoleRing; slot <= SlotHoleRadial; ++slot)
        if (CKdSteelMark* mark = m_SteelMark.Mark(slot))
            mark->SetExist(hole ? 1 : 0);
    code(SlotTransTopTopA, 8, 'a');
    code(SlotTransTopTopB, 8, 'b');
    code(SlotTransTopTopC, 8, 'c');
    for (int k = 0; k < 3; ++k)
        code(SlotHaunchDots + k, c + 12 + k);
    code(SlotTransitStirrupLeft, c + 1);
    code(SlotTransitStirrupRight, c + 1, 'a');
    code(SlotTransitStraight, c + 2);
    const int cells = m_Contour.BoxCount();
    for (int j = 1; j <= CKxBoxSectionMarkSet::kMaxMidWebs; ++j) {
        code(SlotTransitStraight + j, c + 1, static_cast<char>('a' + j));
        if (j < cells)
            m_SteelMark.Mark(SlotTransitStraight + j)->SetExist(1);
    }
    return true;
}

CStringArray CKxDrawSteelCast::NoteLines() const
{
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const CKdSteelMark* erection = m_SteelMark.Mark(CKxBoxSectionMarkSet::SlotAuxiliary);
    const int number = erection ? erection->m_iCode : 0;
    CStringArray lines = castbar::CommonNotes(number, aux.m_dTransSpace, aux.m_dLongSpace, m_dViewScale[kFacadeView]);
    lines.Add(L"[*]翼缘加厚段应设置架立钢筋N" + CKmStringOperator::GetRealString(number, 0) + L"，图中未示，数量已计入。");
    lines.Add(L"[*]底板底层钢筋N4和悬臂下缘钢筋N5有两种钢筋长度，相差搭接长度。");
    return lines;
}

void CKxDrawSteelCast::DrawNoteDim(const CKmPoint3d& point, int mode)
{
    DrawNote(point, NoteLines(), 1000.0, mode == 0 ? 5 : 1000);
}

GIRDERPLOT_END_NAMESPACE
