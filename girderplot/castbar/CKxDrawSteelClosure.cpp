#include "CKxDrawSteelClosure.h"

#include "CKxBoxSectionMarkSet.h"
#include "CastBarText.h"
#include "KxPlotConstants.h"
#include "SegmentBarSection.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKxContourInfo.h"
#include "CKxTrigidContour.h"

#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

CKxDrawSteelClosure::CKxDrawSteelClosure() = default;

CKxDrawSteelClosure::~CKxDrawSteelClosure() = default;

std::unique_ptr<CKxDrawSteelClosure> CKxDrawSteelClosure::CreateObject()
{
    return std::make_unique<CKxDrawSteelClosure>();
}

CString CKxDrawSteelClosure::Code(int slot) const
{
    return m_SteelMark.Code(slot);
}

bool CKxDrawSteelClosure::LeftOutOfTables(int slot) const
{
    return CKxBoxSectionMarkSet::LeftOut(slot, m_BottomClosed != 0);
}

int CKxDrawSteelClosure::GetTranSectNum(bool side) const
{
    return side ? 5 : 2 * Rigid().m_LongitudinalStag.m_iSegmentCount + 7;
}

bool CKxDrawSteelClosure::CheckDrawable() const
{
    const CString sheet = L"合拢段钢筋";
    // Both spacings step the transverse positions and the erection-bar
    // columns along the segment; zero would never reach its end.
    return segmentbar::ScalesPositive({m_dViewScale[kFacadeView], m_dViewScale[kPlanView], m_dViewScale[kSectionView]},
                                      sheet) &&
           segmentbar::Positive(m_Steel.m_TransverseSteel.m_dSpace, sheet, L"横向钢筋间距") &&
           segmentbar::Positive(m_Steel.m_AuxiliarySteel.m_dLongSpace, sheet, L"架立钢筋纵向间距");
}

bool CKxDrawSteelClosure::DrawWorking(const CKmPoint3d& origin, bool side)
{
    m_Side = side;
    if (!DrawSectionPage(origin))
        return false;
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double SX = m_dFrameMarginX;
    const double SY = m_dFrameMarginY;
    const CKmPoint3d O1 = PageOrigin(origin, 1);

    const CKxLongitudinalStag& stag = Rigid().m_LongitudinalStag;
    m_CloseLength = side ? stag.m_dSideClosureLength : stag.m_dMidClosureLength;

    const double noteX = CellCount() > 1 ? W - 2.0 * SX : W - 3.0 * SX;
    m_SectionNotes.RemoveAll();
    DrawNoteDim(origin + CKmVector3d(noteX, 3.5 * SY, 0.0), &m_SectionNotes);
    m_SectionNotesBox = CKmExtents3d();
    GetEntityGeomExtents(m_SectionNotes, m_SectionNotesBox);

    LoadFrame(O1);
    m_FacadeOuterOrigin = O1 + CKmVector3d(SX + W / 5.0, SY + H - 10.0, 0.0);
    DrawFacadeOuter(m_FacadeOuterOrigin);
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    const double y0 = web.GetSize() > 0 ? web[0].y : m_FacadeOuterOrigin.y;
    m_FacadeInnerOrigin = CKmPoint3d(m_FacadeOuterOrigin.x, y0 - 30.0, 0.0);
    DrawFacadeInner(m_FacadeInnerOrigin);
    m_PlanOrigin = m_FacadeOuterOrigin + CKmVector3d(0.3 * W, 0.0, 0.0);
    DrawPlan(m_PlanOrigin);

    SetSteelLenCount();
    SetAllSteelPara();
    DrawAllSteel(origin, 1.0);

    const CKmPoint3d t1 = m_PlanOrigin + CKmVector3d(0.3 * W, 0.0, 0.0);
    DrawCloseDetailTable(t1, 1.0);
    const CKmPoint3d t2 = t1 - CKmVector3d(0.0, 8.0 * m_SteelMark.ExistingCount(), 0.0);
    DrawCloseTotalTable(t2, 1.0, side);
    // Page 2's notes under the tables; a long schedule would push them past
    // the drawing area's bottom, where they rise to keep a gap above it.
    CKdObjectIdArray notes2;
    DrawNoteDim(t2 + CKmVector3d(-1.5 * SX, -2.5 * SY, 0.0), &notes2);
    CKmExtents3d box;
    constexpr double kGap = 3.0;
    if (GetEntityGeomExtents(notes2, box) && !box.ExtentsNull() && box.MinPoint().y < O1.y + SY + kGap)
        EditEntMove(notes2, CKmVector3d(0.0, O1.y + SY + kGap - box.MinPoint().y, 0.0));
    return true;
}

// ---------- page 1 ----------

bool CKxDrawSteelClosure::DrawSection(const CKmPoint3d& p, bool side)
{
    const CKxProjectContour contour = m_Contour;
    m_CantiSectNum = contour.m_TrigidContour[m_TrigidIndex].m_LongitudinalStag.m_iSegmentCount + 1;
    CString title;
    title.Format(L"E—E（%d#截面）", GetTranSectNum(side));
    OpenView(p, title, m_dViewScale[kSectionView]);
    const CKmPoint3d q = p - CKmVector3d(0.0, 30.0, 0.0);
    segmentbar::FillSegmentSection(contour, m_TrigidIndex, m_SectionData);
    if (!RunSection(contour, m_SectionData, m_CantiSectNum, 1, q))
        return false;

    const CKrBoxSection& s = *m_SteelSection.m_pBoxSection;
    const CKmPoint3d& LB = s.ptBotLeft;
    const CKmPoint3d& RB = s.ptBotRight;
    const CKmPoint3d& K = s.ptCrown;
    DrawWebCuts(25.0, 20.0, m_SectionData.iRoomNum >= 1);
    const CKmPoint3d c0(s.ptTopLeft.x - 10.0, K.y + 20.0, 0.0);
    const CKmPoint3d c1(s.ptTopRight.x + 10.0, K.y + 20.0, 0.0);
    DrawSectionSymbol(c0, c1, L"C", 1, c1);
    const CKmPoint3d d0(RB.x + 40.0, LB.y, 0.0);
    const CKmPoint3d d1(LB.x - 40.0, LB.y, 0.0);
    DrawSectionSymbol(d0, d1, L"D", 1, d1);

    m_SectionCornerPoints[0] = LB;
    m_SectionCornerPoints[1] = RB;
    HoldSectionAtFacadeScale(q);
    return true;
}

int CKxDrawSteelClosure::AnalyseBoxCenterLine(CKmPointArray& points) const
{
    points = segmentbar::BoxCenterLine(m_SteelSection.m_pBoxSection, CellCount());
    return 1;
}

// ---------- notes and tables ----------

CStringArray CKxDrawSteelClosure::NoteLines() const
{
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const CKdSteelMark* erection = m_SteelMark.Mark(CKxBoxSectionMarkSet::SlotAuxiliary);
    return castbar::CommonNotes(erection ? erection->m_iCode : 0, aux.m_dTransSpace, aux.m_dLongSpace,
                                m_dViewScale[kFacadeView]);
}

void CKxDrawSteelClosure::DrawNoteDim(const CKmPoint3d& point, CKdObjectIdArray* ids)
{
    DrawNote(point, NoteLines(), 1000.0, 1000, ids);
}

bool CKxDrawSteelClosure::DrawCloseDetailTable(const CKmPoint3d& p, double)
{
    return m_SteelMark.DrawDetailTable(*this, p, L"本梁段钢筋明细表",
                                       [this](int slot) { return LeftOutOfTables(slot); });
}

int CKxDrawSteelClosure::ClosureCount(bool side) const
{
    const int midSpans = m_Contour.m_SpanLayout.m_iMidSpanCount;
    if (m_CloseKindCount != 0)
        return midSpans + 2;
    return side ? 2 : midSpans;
}

double CKxDrawSteelClosure::CloseConcreteVolume(bool side) const
{
    CKxContourInfo info;
    info.SetContour(m_Contour);
    return info.GetCantileverCloseVolume(side ? 1 : 0);
}

bool CKxDrawSteelClosure::DrawCloseTotalTable(const CKmPoint3d& p, double, bool side)
{
    // Back to metres for the volume; nothing after the table reads the contour.
    m_Contour /= 1000.0 / m_dViewScale[kFacadeView];
    return m_SteelMark.DrawTotalTable(*this, p, ClosureCount(side), m_Steel.m_Concrete.GetConcreteGrade(),
                                      CloseConcreteVolume(side),
                                      [this](int slot) { return LeftOutOfTables(slot); });
}

GIRDERPLOT_END_NAMESPACE
