#include "CKxDrawPierTop.h"
#include "KxBoxSection.h"
#include "KxCantileverSections.h"
#include "CKxDrawBoxSection.h"
#include "CKxDrawZeroBlock.h"
#include "KxDrawLines.h"
#include "KxHaunchFit.h"
#include "KxPlotConstants.h"
#include "KxRefusal.h"
#include "KxViewScale.h"

#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace KxDrawLines;

namespace
{
// An opening lower than this (drawing units) has no room in its cell; a face
// this short is none.
constexpr double kOpeningRoom = 1e-6;
} // namespace

CKxDrawPierTop::CKxDrawPierTop() = default;
CKxDrawPierTop::~CKxDrawPierTop() = default;

void CKxDrawPierTop::InitData()
{
    CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    CKrBoxSection box;
    KxBoxSection::Fill(m_objWork, box);
    frame.InitModulus();
    // The pier section and the end of segment 1: all the pier top draws.
    const int n = std::min(frame.m_LongitudinalStag.UsedSegmentCount(), kSectionCount - 1);
    const std::vector<KxCantileverSections::Section> sections = KxCantileverSections::AtJoints(frame, n);
    for (int i = 0; i <= n; ++i) {
        m_dSectDepth[i] = sections[i].depth;
        m_dSectBottomThick[i] = sections[i].bottomThick;
        box.dDepth = m_dSectDepth[i];
        box.dBotThick = m_dSectBottomThick[i];
        box.dSideWebWid = sections[i].sideWeb;
        box.dMidWebWid = sections[i].midWeb;
        box.AnalyseSectionPoint(CKmPoint3d());
        m_dSectBottomWidth[i] = box.GetBasePlatWid();
    }
}

int CKxDrawPierTop::DrawAllPierTopFacade(const CKmPoint3d& pt)
{
    const double s1 = m_dViewScale[kFacadeView];
    if (!KxViewScale::Usable(s1, L"墩顶立面"))
        return 0;
    const CKxLongitudinalStag& stag = m_objContour.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const double d = (stag.m_dZeroBlockLength / 2.0 + stag.m_adSegmentLength[0]) * 1000.0 / s1;
    m_objWork = m_objContour;
    m_objWork.ParamScale(1000.0 / s1);
    m_bReady = true;
    m_bPierLeft = m_bMidSpan = 1;
    DrawTitle(pt, L"A-A", s1);
    DrawHalfPierTopFacade(At(pt.x + d, pt.y - 30.0));
    m_bPierLeft = m_bMidSpan = 0;
    DrawHalfPierTopFacade(At(pt.x - d, pt.y - 30.0));
    return 1;
}

int CKxDrawPierTop::DrawHalfPierTopFacade(const CKmPoint3d& pt)
{
    m_dDir = m_bPierLeft ? -1.0 : 1.0;
    SetCurDimstyle(m_dViewScale[kFacadeView]);
    InitData();
    AnalyseFacadeFrame(pt);
    DrawFacadeFrame();
    DrawFacadePertain();
    DimFacade();
    CKxDrawZeroBlock zero;
    zero.InitByDocument(this);
    zero.m_dViewScale[kFacadeView] = m_dViewScale[kFacadeView];
    zero.m_objContour = m_objContour;
    zero.m_bOutline = m_bOutline;
    zero.m_bShareDim = 1;
    zero.m_pDimPoint = &m_arrZeroDimPoints;
    zero.DrawZeroFacade(m_ptPierAxis[0], m_ptPierHaunch[3], m_bPierLeft);
    zero.DimFacade(m_bPierLeft);
    return 0;
}

int CKxDrawPierTop::AnalyseFacadeFrame(const CKmPoint3d& pt)
{
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const double d = m_dDir, L0 = stag.m_dZeroBlockLength, a1 = stag.m_adSegmentLength[0];
    const double H = frame.m_BeamDepth.m_dPierHeigh, Lm = m_objWork.m_SpanLayout.m_dMidSpan;
    m_ptPierAxis[0] = At(pt.x + d * (L0 / 2.0 + a1), pt.y);
    m_ptPierAxis[1] = At(m_ptPierAxis[0].x, pt.y - H);
    m_ptFacadeEnd[0] = pt;
    m_ptFacadeEnd[1] = At(pt.x, pt.y - frame.GetBeamDepth(Lm / 2.0 - L0 / 2.0 - a1));
    m_ptSectBottom[0] = At(m_ptPierAxis[0].x - d * L0 / 2.0, pt.y - H);
    m_ptSectBottom[1] = At(m_ptSectBottom[0].x - d * a1, pt.y - m_dSectDepth[1]);
    return 1;
}

int CKxDrawPierTop::DrawFacadeFrame()
{
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    const CKxBoxGriderSection& s = m_objWork.m_BoxGriderSection;
    const CKmPoint3d* A = m_ptPierAxis;
    const CKmPoint3d* E = m_ptFacadeEnd;
    CKmPoint3d* Hc = m_ptPierHaunch;
    const double d = m_dDir;
    const double xF = A[0].x - d * z.m_dCrossBeamWidth / 2.0;
    const double xM = A[0].x - d * m_objWork.m_SpanLayout.m_dMidSpan / 2.0;

    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, A[0], E[0]);
    CKmPointArray soffit;
    CKmPoint3d p;
    soffit.Add(p = A[1]);
    soffit.Add(m_ptSectBottom[0]);
    if (!m_bMidSpan && frame.m_BeamDepth.m_iVaryStart == 10 &&
        stag.m_dSideClosureLength > stag.m_dMidClosureLength)
        soffit.Add(p = At(E[1].x + d * (stag.m_dSideClosureLength - stag.m_dMidClosureLength) / 2.0, E[1].y));
    soffit.Add(p = E[1]);
    Polyline(*this, soffit);

    CKmPointArray slab;
    for (int i = 0; i < soffit.GetSize(); ++i)
        slab.Add(p = At(soffit[i].x, soffit[i].y + frame.GetPlateThick(std::abs(soffit[i].x - xM))));
    CKmCurrency::TrimPolyline(slab, xF, 1, 0);
    Hc[2] = slab[0];
    // A cell lower at the face than its two haunches (a shallow girder):
    // they shrink in proportion, slopes kept, until they meet.
    const double topY = E[0].y - s.m_dTopThick;
    // The bottom one stands on the slab at its foot, which moves as it shrinks.
    double f = KxHaunchFit::Shrink(topY - slab[0].y, z.m_adOneBotChop[1], z.m_adOneTopChop[1]);
    for (int pass = 0; pass < 10 && f < 1.0; ++pass) {
        CKmPointArray foot = slab;
        CKmCurrency::TrimPolyline(foot, xF - d * z.m_adOneBotChop[0] * f, 1, 0);
        f = KxHaunchFit::Shrink(topY - foot[0].y, z.m_adOneBotChop[1], z.m_adOneTopChop[1]);
    }
    CKmCurrency::TrimPolyline(slab, slab[0].x - d * z.m_adOneBotChop[0] * f, 1, 0);
    Hc[3] = slab[0];
    CKmPointArray kept = slab;
    Hc[0] = At(A[0].x - d * (z.m_dCrossBeamWidth / 2.0 + z.m_adOneTopChop[0] * f), topY);
    Hc[1] = At(xF, topY - z.m_adOneTopChop[1] * f);
    Hc[2].y = std::min(Hc[3].y + z.m_adOneBotChop[1] * f, Hc[1].y);
    CKmPointArray chamber;
    chamber.Add(p = At(E[0].x, topY));
    for (int i = 0; i < 3; ++i)
        if (i < 2 || Hc[2].DistanceTo(Hc[1]) > kOpeningRoom)
            chamber.Add(Hc[i]);
    chamber.Append(slab);
    Polyline(*this, chamber);

    SetCurLayer(CKdEnum::LayerChamfer);
    for (int i = 0; i < kept.GetSize(); ++i)
        kept[i].y += s.m_dRoomBotChopHeigh;
    Polyline(*this, kept);
    const CKmPoint3d T = At(E[0].x, E[0].y - s.m_dTopThick - s.m_dRoomTopChopHeigh);
    Line(*this, T, At(Hc[0].x, T.y));
    Line(*this, Hc[0], Hc[3]);
    Line(*this, At(Hc[0].x, T.y), Hc[1]);
    Line(*this, kept[0], Hc[2]);
    return 1;
}

int CKxDrawPierTop::DrawFacadePertain()
{
    const CKmPoint3d* A = m_ptPierAxis;
    if (m_bPierLeft) {
        SetCurLayer(CKdEnum::LayerCenter);
        Line(*this, At(A[0].x, A[0].y + 3.0), At(A[1].x, A[1].y - 6.0));
    }
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, At(m_ptSectBottom[1].x, A[0].y), m_ptSectBottom[1]);
    SetCurLayer(CKdEnum::LayerStruct);
    if (!m_bOutline)
        CKdDraw::CreateEntCircle(At((m_ptSectBottom[0].x + m_ptSectBottom[1].x) / 2.0,
                                    A[0].y - m_objWork.m_AirVent.m_dDistance),
                                 m_objWork.m_AirVent.m_dDiameter / 2.0, static_cast<CKdObjectId*>(nullptr));
    return 1;
}

int CKxDrawPierTop::DimFacade()
{
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    const double L0 = frame.m_LongitudinalStag.m_dZeroBlockLength;
    const CKmPoint3d* A = m_ptPierAxis;
    const CKmPoint3d* E = m_ptFacadeEnd;
    const double d = m_dDir;
    SetCurLayer(CKdEnum::LayerDim);
    auto dim = [this](const CKmPoint3d& a, const CKmPoint3d& b, int mode, double first, double second) {
        CKdDraw::CreateEntAlignDimension(a, b, CKdEnum::DimMode(mode), first, second, L"",
                                         static_cast<CKdObjectId*>(nullptr));
    };
    if (!m_bPierLeft)
        dim(A[1], A[0], 2, d, 4.0 * d);
    dim(E[0], E[1], 2, -2.0 * d, -4.0 * d);
    if (m_bPierLeft) {
        dim(E[0], At(2.0 * A[0].x - E[0].x, E[0].y), 1, 3.0, 9.0);
        dim(m_ptSectBottom[0], At(A[0].x - L0 / 2.0, A[0].y), 1, 1.0, 5.0);
    }
    dim(At(m_ptSectBottom[0].x, A[0].y), At(m_ptSectBottom[1].x, A[0].y), 1, 1.0, 5.0);
    if (m_bPierLeft && z.m_iZeroBlockType != 1) {
        dim(A[0], At(A[0].x, A[0].y - z.m_dTopThick), 2, 0.0, 0.0);
        dim(A[1], At(A[1].x, A[1].y + z.m_dBotThick), 2, 0.0, 0.0);
    }
    DrawFacadeSymbol();
    return 1;
}

void CKxDrawPierTop::DrawFacadeSymbol()
{
    if (!m_bPierLeft)
        return;
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const CKmPoint3d* A = m_ptPierAxis;
    const CKmPoint3d* E = m_ptFacadeEnd;
    auto cut = [this](const CKmPoint3d& a, const CKmPoint3d& b, const wchar_t* name, bool stubs = true) {
        DrawSectionSymbol(a, b, name, 1, b, nullptr, stubs);
    };
    cut(At(A[1].x, A[0].y + 17.0), At(A[1].x, A[1].y - 5.0), L"D");
    cut(At(E[1].x, A[0].y + 17.0), At(E[1].x, A[1].y - 5.0), L"E");
    const CKmPoint3d P = At((E[0].x + E[1].x) / 2.0 + 10.0, (E[0].y + E[1].y) / 2.0);
    const CKmPoint3d Q = At(P.x - 2.0 * (stag.m_dZeroBlockLength / 2.0 + stag.m_adSegmentLength[0]) - 20.0, P.y);
    // C runs back along B's line: B's stubs serve both.
    cut(P, Q, L"B");
    cut(Q, P, L"C", false);
}

bool CKxDrawPierTop::CellsFit(int cells, const wchar_t* view)
{
    if (cells >= 1 && cells <= kMaxCells)
        return true;
    CString text;
    text.Format(L"箱室数%d超出绘图范围（1至%d），无法绘制%s！\n", cells, kMaxCells, view);
    KxRefusal::Refuse(text);
    return false;
}

CKrBoxSectionData CKxDrawPierTop::StandardRecord() const
{
    CKrBoxSectionData record;
    KxBoxSection::Standard(m_objContour, record);
    return record;
}

void CKxDrawPierTop::DrawBox(const CKmPoint3d& pt, const CKrBoxSectionData& record)
{
    CKxDrawBoxSection box;
    box.InitByDocument(this);
    box.m_SectionData = record;
    box.m_dViewScale[kSectionView] = m_dViewScale[kSectionView];
    box.m_bDimVar = 0;
    box.m_bReducedMark = 0;
    box.m_bObliqueWebWidth = m_objContour.m_TrigidContour[m_iTFrame].m_WebWidth.ObliqueVerWid();
    box.DrawSection(pt, true);
    if (box.m_pBoxSection)
        m_BoxSection = *box.m_pBoxSection;
}

int CKxDrawPierTop::DrawPierTopSect(const CKmPoint3d& pt)
{
    const CKxTrigidContour& frame = m_objContour.m_TrigidContour[m_iTFrame];
    const int n = m_objContour.m_BoxGriderSection.m_iBoxCount;
    if (!CellsFit(n, L"墩顶断面"))
        return 0;
    CKrBoxSectionData record = StandardRecord();
    KxBoxSection::ZeroBlock(frame, -1, record);
    if (frame.m_WebWidth.m_iWebWidthMode == 1)
        record.iWebWidMode = 1;
    static_cast<CKrBoxSectionData&>(m_BoxSection) = record;
    SetCurDimstyle(m_dViewScale[kSectionView]);
    DrawBox(pt, record);

    m_objChannels = m_objContour.m_GirderChannels[1];
    if (!m_objChannels.m_iExist)
        return 1;
    CKmPoint3d left[kMaxCells][4], right[kMaxCells][4];
    AnalyseChannels(left, right);
    SetCurLayer(CKdEnum::LayerStruct);
    bool refused = false;
    for (int j = 0; j < n; ++j) {
        if (left[j][3].y - left[j][0].y <= kOpeningRoom) {
            if (!refused)
                KxRefusal::Refuse(L"墩顶断面：人洞底高于箱室顶板（梁高不足），未绘制人洞！\n");
            refused = true;
            continue;
        }
        const CKmPoint3d outline[8] = {right[j][0], left[j][0], left[j][1], left[j][2],
                                       left[j][3], right[j][3], right[j][2], right[j][1]};
        CKdDraw::CreateEntPolyline(outline, 8, true, static_cast<CKdObjectId*>(nullptr));
    }
    return 1;
}

int CKxDrawPierTop::AnalyseChannels(CKmPoint3d (*ptLeft)[4], CKmPoint3d (*ptRight)[4])
{
    m_objChannels.ParamScale(1000.0 / m_dViewScale[kSectionView]);
    m_objChannels.m_iTopStyle = m_objChannels.m_iBotStyle = CKxGirderChannels::StyleChamfer;
    const double w = m_objChannels.m_dWidth, h = m_objChannels.m_dHeigh;
    const double ch = m_objChannels.m_dChopWidth, cv = m_objChannels.m_dChopHeigh;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    for (int j = 0; j < centres.GetSize() && j < kMaxCells; ++j) {
        const CKmPoint3d c = centres[j];
        // An opening taller than its cell ends under the top slab, its
        // chamfers no higher than half the room; without room its top lies
        // on its sill.
        const double top = std::max(c.y, std::min(c.y + h, TopSlabUnderside(c.x - w / 2.0, c.x + w / 2.0)));
        const double v = std::min(cv, (top - c.y) / 2.0);
        ptLeft[j][0] = At(c.x - w / 2.0 + ch, c.y);
        ptLeft[j][1] = At(c.x - w / 2.0, c.y + v);
        ptLeft[j][2] = At(c.x - w / 2.0, top - v);
        ptLeft[j][3] = At(c.x - w / 2.0 + ch, top);
        ptRight[j][0] = At(c.x + w / 2.0 - ch, c.y);
        ptRight[j][1] = At(c.x + w / 2.0, c.y + v);
        ptRight[j][2] = At(c.x + w / 2.0, top - v);
        ptRight[j][3] = At(c.x + w / 2.0 - ch, top);
    }
    return 1;
}

double CKxDrawPierTop::TopSlabUnderside(double x0, double x1) const
{
    const CKrBoxSection& s = m_BoxSection;
    // The deck: two straight slopes meeting at the crown; the slab's lower
    // edge runs parallel to it.
    auto deck = [&s](double x) {
        const CKmPoint3d& a = x <= s.ptCrown.x ? s.ptTopLeft : s.ptCrown;
        const CKmPoint3d& b = x <= s.ptCrown.x ? s.ptCrown : s.ptTopRight;
        return std::fabs(b.x - a.x) < 1e-9 ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
    const double thick = deck(s.ptTopChopLeft.x) - s.ptTopChopLeft.y;
    double lowest = std::min(deck(x0), deck(x1));
    if (s.ptCrown.x > x0 && s.ptCrown.x < x1)
        lowest = std::min(lowest, s.ptCrown.y);
    return lowest - thick;
}

int CKxDrawPierTop::AnalyseBoxCenterLine(CArray<CKmPoint3d, CKmPoint3d&>& arrCenter) const
{
    arrCenter.RemoveAll();
    const CKrBoxSection& s = m_BoxSection;
    CKxProjectContour contour = m_objContour;
    const double y = s.ptBotLeft.y + contour.CaculateZeroChannels() * 1000.0 / m_dViewScale[kSectionView];
    const int n = s.iRoomNum;
    for (int i = 0; i < n && i < kMaxCells; ++i) {
        const double left = i == 0 ? s.ptBotChopLeft.x : s.ptMidWebRight[i - 1][0].x;
        const double right = i == n - 1 ? s.ptBotChopRight.x : s.ptMidWebLeft[i][0].x;
        CKmPoint3d c = At((left + right) / 2.0, y);
        arrCenter.Add(c);
    }
    return 1;
}

int CKxDrawPierTop::DrawOneSect(const CKmPoint3d& pt)
{
    CKxProjectContour contour = m_objContour;
    CKxTrigidContour& frame = contour.m_TrigidContour[m_iTFrame];
    CKrBoxSectionData record = StandardRecord();
    frame.InitModulus();
    const double x = frame.GetCantileverSectX(1);
    record.dDepth = frame.GetBeamDepth(x);
    record.dBotThick = frame.GetPlateThick(x);
    record.dSideWebWid = frame.GetWebWidth(x, 1, -1);
    record.dMidWebWid = frame.GetWebWidth(x, 0, 1);
    record.iWebWidMode = m_BoxSection.iWebWidMode;
    DrawBox(pt, record);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
