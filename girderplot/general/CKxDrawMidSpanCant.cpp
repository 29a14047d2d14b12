#include "CKxDrawMidSpanCant.h"
#include "KxBoxSection.h"
#include "KxCantileverSections.h"
#include "KxDrawLines.h"
#include "KxHaunchFit.h"
#include "KxLabelRoom.h"
#include "KxOpeningInsets.h"
#include "CKxDrawContourTable.h"
#include "CKxDrawMidSpanCantSymbols.h"
#include "CKxDrawZeroBlock.h"
#include "KxRefusal.h"
#include "KxViewScale.h"

#include "CKxContourOurData.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include "CKrBoxSection.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <optional>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxDrawLines;

namespace
{
// A face between two haunches this short (drawing units) is none.
constexpr double kNoFace = 1e-6;

template <typename Row>
void ReverseRows(CArray<Row, const Row&>& rows)
{
    const int count = rows.GetSize();
    for (int i = 0; i < count / 2; ++i) {
        const Row first = rows[i];
        rows[i] = rows[count - 1 - i];
        rows[count - 1 - i] = first;
    }
}
} // namespace

CKxDrawMidSpanCant::CKxDrawMidSpanCant() = default;
CKxDrawMidSpanCant::~CKxDrawMidSpanCant() = default;

void CKxDrawMidSpanCant::CopyPointsFrom(const PointList& source, PointList& target, int n)
{
    if (n < 0)
        return;
    target.RemoveAll();
    for (int i = n; i < source.GetSize(); ++i)
        target.Add(const_cast<CKmPoint3d&>(source[i]));
}

void CKxDrawMidSpanCant::AdjustLayer() const
{
    SetCurLayer(m_bOutline ? CKdEnum::LayerOutline : CKdEnum::LayerStruct);
}

int CKxDrawMidSpanCant::InitData()
{
    m_bReady = false;
    if (!KxViewScale::Usable(m_dScale, L"悬臂梁段"))
        return 0;
    const KxSpanSymbols metres(m_objContour, m_iTFrame);
    if (metres.n + 1 > kMaxSections || metres.c < 1 || metres.c > kMaxCells) {
        CString text;
        text.Format(L"悬臂梁段数%d或箱室数%d超出绘图范围（至多%d段、%d室），无法绘制！\n", metres.n, metres.c,
                    kMaxSections - 1, kMaxCells);
        KxRefusal::Refuse(text);
        return 0;
    }
    m_objWork = m_objContour;
    m_objWork.ParamScale(1000.0 / m_dScale);
    CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const KxSpanSymbols s(m_objWork, m_iTFrame);

    CKrBoxSection box;
    KxBoxSection::Fill(m_objWork, box);
    box.dBotThick = s.Tm;
    frame.InitModulus();

    const std::vector<KxCantileverSections::Section> sections = KxCantileverSections::AtJoints(frame, s.n);
    for (int k = 0; k <= s.n; ++k) {
        m_dSectDepth[k] = sections[k].depth;
        m_dSectBottomThick[k] = sections[k].bottomThick;
        box.dDepth = m_dSectDepth[k];
        box.dSideWebWid = sections[k].sideWeb;
        box.dMidWebWid = sections[k].midWeb;
        box.dBotThick = m_dSectBottomThick[k];
        box.AnalyseSectionPoint(CKmPoint3d());
        m_dSectBottomWidth[k] = box.GetBasePlatWid();
        m_dSectWebSlant[2 * k] = std::abs(box.ptBotLeft.x - box.ptArmRootLeft.x);
        m_dSectWebSlant[2 * k + 1] = std::abs(box.ptBotRight.x - box.ptArmRootRight.x);
        m_dSectArea[k] = box.GetSectionArea(1);
    }
    m_bReady = true;
    return 1;
}

double CKxDrawMidSpanCant::PierX() const
{
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    const double x0 = m_ptClosureAxis[0].x;
    return m_bMidSpan ? x0 + m_dDir * s.Sm / 2.0 : x0 + m_dDir * (s.Ss - s.Lc - s.Ls / 2.0);
}

double CKxDrawMidSpanCant::SectX(int k) const
{
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    double x = PierX() - m_dDir * s.Lz / 2.0;
    for (int i = 0; i < k; ++i)
        x -= m_dDir * s.L[i];
    return x;
}

double CKxDrawMidSpanCant::EndX() const
{
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    return m_bMidSpan ? SectX(s.n) - m_dDir * s.Lm / 2.0 : SectX(s.n) - m_dDir * (s.Ls + s.Lc - s.J);
}

int CKxDrawMidSpanCant::SectionNumber(int k) const
{
    const int n = KxSpanSymbols(m_objWork, m_iTFrame).n;
    return m_bPierLeft ? m_iStartNum + k + 1 : m_iStartNum + n - k;
}

int CKxDrawMidSpanCant::PierNumber() const
{
    const int n = KxSpanSymbols(m_objWork, m_iTFrame).n;
    return m_bPierLeft ? m_iStartNum : m_iStartNum + n + 1;
}

void CKxDrawMidSpanCant::DrawSectionNumbers(double y0) const
{
    const int n = KxSpanSymbols(m_objWork, m_iTFrame).n;
    const CKdParamText& text = m_pParamDocument->m_Text;
    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    auto number = [&](int value, double x) {
        CString s;
        s.Format(L"%d", value);
        CKdDraw::CreateEntText(s, At(x, y0 + 1.4), text.m_dSmallHeight, text.m_dWidthFactor, 0.0, CKdObjectId(),
                               CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));
    };
    for (int k = 0; k <= n; ++k)
        number(SectionNumber(k), SectX(k));
    number(PierNumber(), PierX() - 2.0 * m_dDir);
}

int CKxDrawMidSpanCant::DrawSpanFacade(const CKmPoint3d& pt)
{
    m_dDir = m_bPierLeft ? -1.0 : 1.0;
    SetCurDimstyle(m_dScale);
    if (!InitData())
        return 0;
    AnalyseFacadeFrame(pt);
    DrawFacadeFrame();
    DrawFacadePertain();
    DimFacade();

    CKxDrawZeroBlock zero;
    zero.InitByDocument(this);
    zero.m_dViewScale[0] = m_dScale;
    zero.m_objContour = m_objContour;
    zero.m_bOutline = m_bOutline;
    zero.DrawZeroFacade(m_ptPierAxis[0], m_ptPierHaunch[3], m_bPierLeft ? 1 : 0);
    // The zero block's chain is drawn after the segments' codes: a narrow
    // span's text and arrows stand outside it, over the next segment.
    CKdObjectIdArray chain;
    zero.DimFacade(m_bPierLeft ? 0 : 1, &chain);
    StepCodesOffDims(chain);
    return 0;
}

int CKxDrawMidSpanCant::AnalyseFacadeFrame(const CKmPoint3d& pt)
{
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const double y0 = pt.y;
    m_ptClosureAxis[0] = pt;
    const double xP = PierX();
    m_ptPierAxis[0] = At(xP, y0);
    m_ptPierAxis[1] = At(xP, y0 - s.Hr);
    const double Hc = (!m_bMidSpan && s.cs == 10) ? frame.GetBeamDepth(s.Lm / 2.0 - s.Ls / 2.0) : s.Hm;
    m_ptClosureAxis[1] = At(pt.x, y0 - Hc);
    for (int k = 0; k <= s.n; ++k)
        m_ptSectBottom[k] = At(SectX(k), y0 - m_dSectDepth[k]);

    if (m_pOurData) {
        const int m = m_bMidSpan ? 1 : 0;
        auto add = [&](double x, double h, double t) {
            CKmPoint3d top = At(x, y0), bottom = At(x, y0 - h), slab = At(x, y0 - h + t);
            m_pOurData->m_arrFacadeTop[m].Add(top);
            m_pOurData->m_arrFacadeBottom[m].Add(bottom);
            m_pOurData->m_arrFacadeSlabTop[m].Add(slab);
        };
        add(xP, s.Hr, s.Tz);
        for (int k = 1; k <= s.n; ++k)
            add(SectX(k), m_dSectDepth[k], m_dSectBottomThick[k]);
        add(EndX(), Hc, m_dSectBottomThick[s.n]);
    }
    return 1;
}

int CKxDrawMidSpanCant::DrawFacadeFrame()
{
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const double d = m_dDir;
    const double x0 = m_ptClosureAxis[0].x, y0 = m_ptClosureAxis[0].y;
    const double xP = m_ptPierAxis[0].x;
    const double xF = xP - d * s.W0 / 2.0;
    const double xm = xP - d * s.Sm / 2.0;
    const bool diaphragm = m_bMidSpan && s.De;
    const double xD = x0 + d * s.Dh, xE = x0 + d * s.Dw / 2.0;
    const double Hc = y0 - m_ptClosureAxis[1].y;

    AdjustLayer();
    Line(*this, m_ptPierAxis[0], m_ptClosureAxis[0]);

    CKmPointArray B;
    B.Add(m_ptPierAxis[1]);
    for (int k = 0; k <= s.n; ++k)
        B.Add(m_ptSectBottom[k]);
    if (!m_bMidSpan && s.cs == 10 && s.Ls > s.Lm) {
        CKmPoint3d level = At(x0 + d * (s.Ls - s.Lm) / 2.0, y0 - Hc);
        B.Add(level);
    }
    B.Add(m_ptClosureAxis[1]);
    Polyline(*this, B);

    CKmPointArray S;
    for (int i = 0; i + 1 < B.GetSize(); ++i) {
        CKmPoint3d p = B[i];
        p.y += frame.GetPlateThick(std::abs(p.x - xm));
        S.Add(p);
    }
    CKmPoint3d last = B[B.GetUpperBound()];
    if (diaphragm) {
        last.x = xD;
        last.y += frame.GetPlateThick(std::abs(xD - xm));
        m_ptMidDiaph[2] = At(xE, last.y + s.DbV);
    } else
        last.y += frame.GetPlateThick(std::abs(x0 - xm));
    S.Add(last);
    m_ptMidDiaph[3] = last;

    CKmCurrency::TrimPolyline(S, xF, 1, 0);
    m_ptPierHaunch[2] = S[0];
    // A cell lower at the face than its two haunches (a shallow girder):
    // they shrink in proportion, slopes kept, until they meet.
    // The bottom one stands on the slab at its foot, which moves as it shrinks.
    double f = KxHaunchFit::Shrink(y0 - s.Tt - S[0].y, s.bV, s.tV);
    for (int pass = 0; pass < 10 && f < 1.0; ++pass) {
        CKmPointArray foot;
        CopyPointsFrom(S, foot, 0);
        CKmCurrency::TrimPolyline(foot, xF - d * s.bL * f, 1, 0);
        f = KxHaunchFit::Shrink(y0 - s.Tt - foot[0].y, s.bV, s.tV);
    }
    CKmCurrency::TrimPolyline(S, S[0].x - d * s.bL * f, 1, 0);
    CKmPointArray S1;
    CopyPointsFrom(S, S1, 0);
    m_ptPierHaunch[3] = S[0];
    m_ptPierHaunch[0] = At(xP - d * (s.W0 / 2.0 + s.tL * f), y0 - s.Tt);
    m_ptPierHaunch[1] = At(xF, y0 - s.Tt - s.tV * f);
    m_ptPierHaunch[2].y = std::min(m_ptPierHaunch[3].y + s.bV * f, m_ptPierHaunch[1].y);
    const CKmPoint3d G = At(diaphragm ? xD : x0, y0 - s.Tt);
    if (diaphragm) {
        m_ptMidDiaph[0] = G;
        m_ptMidDiaph[1] = At(xE, y0 - s.Tt - s.DtV);
    }
    CKmPointArray inner;
    inner.Add(const_cast<CKmPoint3d&>(G));
    for (int i = 0; i < 3; ++i)
        if (i < 2 || m_ptPierHaunch[2].DistanceTo(m_ptPierHaunch[1]) > kNoFace)
            inner.Add(m_ptPierHaunch[i]);
    inner.Append(S);
    AdjustLayer();
    Polyline(*this, inner);

    SetCurLayer(CKdEnum::LayerChamfer);
    for (int i = 0; i < S1.GetSize(); ++i)
        S1[i].y += s.bh;
    if (diaphragm)
        m_ptMidDiaph[4] = S1[S1.GetUpperBound()];
    Polyline(*this, S1);
    const CKmPoint3d Gc = At(diaphragm ? xD : x0, y0 - s.Tt - s.ch);
    if (diaphragm)
        m_ptMidDiaph[5] = Gc;
    const CKmPoint3d F0 = At(m_ptPierHaunch[0].x, Gc.y);
    Line(*this, Gc, F0);
    Line(*this, m_ptPierHaunch[0], m_ptPierHaunch[3]);
    Line(*this, F0, m_ptPierHaunch[1]);
    Line(*this, S1[0], m_ptPierHaunch[2]);

    if (!diaphragm)
        return 1;
    AdjustLayer();
    CKdDraw::CreateEntPolyline(m_ptMidDiaph, 4, false, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerChamfer);
    Line(*this, m_ptMidDiaph[2], m_ptMidDiaph[4]);
    Line(*this, m_ptMidDiaph[1], m_ptMidDiaph[5]);
    Line(*this, m_ptMidDiaph[0], m_ptMidDiaph[3]);
    const CKmPoint3d V = At(-d * s.Dw / 2.0, 0.0);
    auto shifted = [&V](const CKmPoint3d& p) { return At(p.x + V.x, p.y); };
    if (s.Me) {
        double yH = m_ptMidDiaph[2].y + s.Mh;
        if (CKmRealOperator::RealCompare(yH, m_ptMidDiaph[1].y, -1.0, 0.0) > 0)
            yH = m_ptMidDiaph[1].y;
        AdjustLayer();
        Line(*this, m_ptMidDiaph[2], shifted(m_ptMidDiaph[2]));
        Line(*this, At(xE, yH), shifted(At(xE, yH)));
        SetCurLayer(CKdEnum::LayerChamfer);
        const KxOpeningInsets insets(m_ptMidDiaph[2].y, yH, s.Mcv, s.Mcv);
        if (insets.hasTop)
            Line(*this, At(xE, insets.topLine), shifted(At(xE, insets.topLine)));
        if (insets.hasBottom)
            Line(*this, At(xE, insets.bottomLine), shifted(At(xE, insets.bottomLine)));
    }
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPoint3d M = CKmCurrency::GetMiddlePoint(m_ptMidDiaph[1], m_ptMidDiaph[2]);
    CKdObjectId id;
    CKdDraw::CreateEntAlignDimension(M, shifted(M), CKdEnum::DimMode(1), d, 0.0, L"", &id);
    CKdDraw::EditDimMoveText(id, 1, 0, 1, 1);
    // The extension lines start above the row of section numbers on the
    // deck; the dimension line stays 9 above the diaphragm's corner.
    const double numbersTop = y0 + 1.4 + m_pParamDocument->m_Text.m_dSmallHeight / 2.0 + 0.5;
    const double start = std::clamp(numbersTop - m_ptMidDiaph[0].y, 1.0, 8.0);
    CKdObjectId width;
    CKdDraw::CreateEntAlignDimension(m_ptMidDiaph[0], At(x0, m_ptMidDiaph[0].y), CKdEnum::DimMode(1), start,
                                     9.0 - start, L"", &width);
    // A width narrower than its text stands past the closure axis, off the
    // half span's chain that rises from the axis.
    CKdDraw::EditDimMoveText(width, -d, 0, 1, 1);
    return 1;
}

int CKxDrawMidSpanCant::DrawFacadePertain()
{
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    const double d = m_dDir;
    const double x0 = m_ptClosureAxis[0].x, y0 = m_ptClosureAxis[0].y;
    const double xP = m_ptPierAxis[0].x;
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, At(xP, y0 + 3.0), At(xP, y0 - s.Hr - 6.0));
    DrawLeader(At(xP, y0 - s.Hr - 4.0), 5.0 * d, -5.0, L"桥墩中心线", L"", CKdEnum::DirectHorizontal);
    if (m_bMidSpan) {
        SetCurLayer(CKdEnum::LayerCenter);
        Line(*this, At(x0, y0 + 3.0), At(x0, y0 - s.Hr - 6.0));
        DrawLeader(At(x0, y0 - s.Hr - 4.0), -5.0 * d, -5.0, L"跨中中心线", L"", CKdEnum::DirectHorizontal);
    }
    SetCurLayer(CKdEnum::LayerDashed);
    for (int k = 1; k <= s.n; ++k)
        Line(*this, At(SectX(k), y0), m_ptSectBottom[k]);
    AdjustLayer();
    if (!m_bOutline)
        for (int k = 1; k <= s.n; ++k)
            CKdDraw::CreateEntCircle(At((SectX(k - 1) + SectX(k)) / 2.0, y0 - s.At), s.Ad / 2.0,
                                     static_cast<CKdObjectId*>(nullptr));
    DrawSectionNumbers(y0);
    m_SegmentCodes.clear();
    for (int i = 0; i < s.n; ++i) {
        CKmPoint3d M = CKmCurrency::GetMiddlePoint(m_ptSectBottom[i], m_ptSectBottom[i + 1]);
        M.y = (M.y + y0) / 2.0;
        CString code;
        code.Format(L"%d%s", i + 1, m_bMidSpan ? L"" : L"'");
        SegmentCode drawn;
        drawn.centre = M;
        drawn.low = std::max(m_ptSectBottom[i].y, m_ptSectBottom[i + 1].y);
        drawn.high = y0;
        DrawSteelCode(M, M, code, &drawn.ids);
        m_SegmentCodes.push_back(drawn);
    }
    return 1;
}

void CKxDrawMidSpanCant::StepCodesOffDims(const CKdObjectIdArray& dims)
{
    constexpr double kGap = 0.5, kStep = 0.25;
    KxLabelRoom room;
    room.AddDimLines(*this, dims);
    room.AddDimTexts(*this, dims);
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    for (SegmentCode& code : m_SegmentCodes) {
        const CKmPoint3d& c = code.centre;
        if (room.IsFree(KxCircle{c, r}, kGap))
            continue;
        // Nearest first, below before above; the circle stays inside its
        // segment's outline.
        const double low = code.low + r + kGap, high = code.high - r - kGap;
        for (int k = 1; c.y - k * kStep >= low || c.y + k * kStep <= high; ++k) {
            std::optional<CKmPoint3d> to;
            for (const double y : {c.y - k * kStep, c.y + k * kStep})
                if (!to && y >= low && y <= high && room.IsFree(KxCircle{At(c.x, y), r}, kGap))
                    to = At(c.x, y);
            if (to) {
                CKdDraw::EditEntMove(code.ids, *to - c);
                code.centre = *to;
                break;
            }
        }
    }
}

// The preview library's labels the pier depth with the page's symbol.
#if !KXPLOT_PREVIEW_BUILD
int CKxDrawMidSpanCant::DimFacade()
{
    SetCurLayer(CKdEnum::LayerDim);
    CKdDraw::CreateEntAlignDimension(m_ptPierAxis[1], m_ptPierAxis[0], CKdEnum::DimMode(2), m_dDir, 4.0 * m_dDir,
                                     L"", static_cast<CKdObjectId*>(nullptr));
    DimFacadeChains();
    return 1;
}
#endif

void CKxDrawMidSpanCant::DimFacadeChains()
{
    const int n = KxSpanSymbols(m_objWork, m_iTFrame).n;
    const double y0 = m_ptClosureAxis[0].y;
    const double gap = m_bOutline ? 10.0 : 3.0, distance = m_bOutline ? 6.0 : 9.0;
    CKmPointArray chain;
    chain.Add(m_ptPierAxis[0]);
    for (int k = 0; k <= n; ++k) {
        CKmPoint3d p = At(SectX(k), y0);
        chain.Add(p);
    }
    CKdDraw::CreateEntContinueDimension(chain, CKdEnum::DimMode(1), gap, distance);
    if (m_bMidSpan) {
        CKmPointArray half;
        half.Add(m_ptClosureAxis[0]);
        half.Add(m_ptSectBottom[n]);
        CKdContinueDimInfo info;
        info.m_bHalfLastSpan = 1;
        CKdDraw::CreateEntContinueDimension(half, CKdEnum::DimMode(1), gap, distance, &info);
    }
}

void CKxDrawMidSpanCant::GetContourTabeData(
    CArray<CKxDrawContourTableSection, const CKxDrawContourTableSection&>& sections,
    CArray<CKxDrawContourTableBeam, const CKxDrawContourTableBeam&>& beams) const
{
    if (!m_bReady)
        return;
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const double f = m_dScale / 1000.0;
    for (int k = 0; k <= s.n; ++k) {
        CKxDrawContourTableSection row;
        row.m_dDepth = m_dSectDepth[k] * f;
        row.m_dBottomThick = m_dSectBottomThick[k] * f;
        row.m_dSideWeb = frame.m_WebWidth.SideThick(k, -1) * f;
        row.m_dMidWeb = frame.m_WebWidth.m_adMidThick[k] * f;
        row.m_dBottomWidth = m_dSectBottomWidth[k] * f;
        row.m_dB1 = m_dSectWebSlant[2 * k] * f;
        row.m_dB2 = m_dSectWebSlant[2 * k + 1] * f;
        sections.Add(row);
    }
    CKxDrawContourTableSection zeroRow = sections[0];
    zeroRow.m_dBottomThick = s.Tz * f;
    zeroRow.m_dSideWeb = frame.m_ZeroBlock.SideThick(-1) * f;
    zeroRow.m_dMidWeb = frame.m_ZeroBlock.m_dMidWebWidth * f;
    sections.InsertAt(0, zeroRow);
    const CKxDrawContourTableSection closureRow = sections[sections.GetUpperBound()];
    sections.Add(closureRow);

    const wchar_t* suffix = m_bMidSpan ? L"" : L"'";
    const int first = beams.GetSize();
    for (int i = 0; i < s.n; ++i) {
        CKxDrawContourTableBeam row;
        row.m_strNum.Format(L"%d%s", i + 1, suffix);
        row.m_dLength = s.L[i] * f;
        row.m_dVolume = (m_dSectArea[i] + m_dSectArea[i + 1]) / 2.0 * row.m_dLength * f * f;
        beams.Add(row);
    }
    CKxDrawContourTableBeam zeroBeam;
    zeroBeam.m_strNum = L"0";
    zeroBeam.m_dLength = s.Lz * f;
    beams.InsertAt(first, zeroBeam);
    CKxDrawContourTableBeam closure;
    closure.m_strNum.Format(L"%d%s", s.n + 1, suffix);
    closure.m_dLength = (m_bMidSpan ? s.Lm : s.Ls) * f;
    closure.m_dVolume = m_dSectArea[s.n] * closure.m_dLength * f * f;
    beams.Add(closure);

    // Half the segment-side haunches at the pier cross beam reach into
    // segment 1 when the zero block is shorter than the beam with both.
    const double webs = 2.0 * frame.m_WebWidth.SideThick(0, 1) + frame.m_WebWidth.m_adMidThick[0] * (s.c - 1);
    const double haunch = ((s.tL * s.tV + s.bL * s.bV) * (s.W - 2.0 * s.wing - webs) +
                           (s.tL * s.tT + s.bL * s.bT) * (m_dSectDepth[0] - s.Tt - m_dSectBottomThick[0]) * s.c) *
                          f * f * f;
    if (CKmRealOperator::RealCompare(s.Lz, s.W0 + 2.0 * s.tL, -1.0, 0.0) < 0)
        beams[first + 1].m_dVolume += haunch / 2.0;

    CKxDrawZeroBlock zero;
    zero.m_objContour = m_objWork;
    beams[first].m_dVolume = zero.GetCubage() * f * f * f;

    if (!m_bPierLeft) {
        ReverseRows(sections);
        ReverseRows(beams);
    }
    for (int i = 0; i < sections.GetSize(); ++i)
        sections[i].m_strNum.Format(L"%d", m_bPierLeft ? m_iStartNum + i : m_iStartNum + i - 1);
}

GIRDERPLOT_END_NAMESPACE
