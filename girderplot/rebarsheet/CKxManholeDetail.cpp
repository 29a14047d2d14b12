#include "CKxManholeDetail.h"

#include "CKxSteelMarkTable.h"
#include "KxChainParts.h"
#include "KxPlotConstants.h"
#include "KxRefusal.h"

#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"

#include "CKdContinueDimInfo.h"
#include "CKdSteelMark.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using KxPlot::kCountTolerance;
using KxPlot::kPi;
// Drawing units between the two break lines of a wall cut short.
constexpr double kSectionCutGap = 3.0;

CKmPoint3d At(double x, double y)
{
    return CKmPoint3d(x, y, 0.0);
}

bool Equal(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1, -1) == 0;
}

int Floor(double q)
{
    return static_cast<int>(std::floor(q + kCountTolerance));
}

// Count points from a to b (both ends included), at least the two ends.
void EvenPoints(const CKmPoint3d& a, const CKmPoint3d& b, int count, CKmPointArray& out)
{
    count = count < 2 ? 2 : count;
    for (int i = 0; i < count; ++i)
    {
        CKmPoint3d p = CKmCurrency::GetLinePointByFactor(a, b, static_cast<double>(i) / (count - 1));
        out.Add(p);
    }
}

CString Evenly(const CKmPointArray& row)
{
    CString label;
    label.Format(L"均布%s根", static_cast<const wchar_t*>(CKmStringOperator::GetRealString(row.GetSize(), 0)));
    return label;
}

} // namespace

CKxManholeDetail::CKxManholeDetail(const CKxDocument& owner, const Record& record, const CKxSteelMarkTable& marks)
    : CKxDocument(owner), m_Record(record), m_pMarks(&marks)
{
}

CKxManholeDetail::Record CKxManholeDetail::MidSpanRecord(const CKxProjectContour& contour, const CKxProjectSteel& steel,
                                                         double facadeScale, double planScale)
{
    Record r;
    const CKxGirderChannels& hole = contour.m_GirderChannels[2];
    r.m_dWidth = hole.m_dWidth;
    r.m_dHeight = hole.m_dHeigh;
    r.m_dChamferH = hole.m_dChopWidth;
    r.m_dChamferV = hole.m_dChopHeigh;
    r.m_dCover = steel.m_SteelCross.m_Protection.m_dChannelCover;
    r.m_dSpace = steel.m_SteelCross.m_Channels.m_dSpace;
    r.m_dThickness = contour.m_MidSpanDiaphragm.m_dWidth;
    r.m_dExtension = 250.0 / facadeScale;
    r.m_iVertSlot = 12;
    r.m_iHorizSlot = 13;
    r.m_iChamferSlot = 14;
    r.m_iPointSlot = 15;
    r.m_strFacadeTitle = L"立 面";
    r.m_strSectionTitle = L"平 面";
    r.m_dFacadeScale = facadeScale;
    r.m_dSectionScale = planScale;
    // At small scales the elevation keeps room under its title for the
    // "均布" dimension, 4 + 4 above the top row of point bars, and its text.
    r.m_dFacadeDrop = std::max(1150.0 / facadeScale, r.m_dCover + r.m_dSpace + 18.0);
    r.m_dSectionDrop = 1150.0 / planScale;
    r.m_dVertCodeGap = 2.0 * r.m_dSpace;
    r.m_dHorizCodeGap = 2.0 * r.m_dSpace;
    return r;
}

CKxManholeDetail::Record CKxManholeDetail::CrossBeamRecord(const CKxProjectContour& contour,
                                                           const CKxProjectSteel& steel, double drawScale)
{
    Record r;
    const CKxGirderChannels& hole = contour.m_GirderChannels[0];
    r.m_dWidth = hole.m_dWidth;
    r.m_dHeight = hole.m_dHeigh;
    r.m_dChamferH = hole.m_dChopWidth;
    r.m_dChamferV = hole.m_dChopHeigh;
    r.m_dCover = steel.m_SteelCross.m_Protection.m_dChannelCover;
    r.m_dSpace = steel.m_SteelCross.m_Channels.m_dSpace;
    r.m_dThickness = contour.m_SideSpanCast.m_dCrossBeamWidth;
    r.m_dExtension = 5.0;
    r.m_iVertSlot = 51;
    r.m_iHorizSlot = 52;
    r.m_iChamferSlot = 53;
    r.m_iPointSlot = 54;
    r.m_strFacadeTitle = L"人洞加强钢筋（立面）";
    r.m_strSectionTitle = L"C-C";
    r.m_dFacadeScale = drawScale;
    r.m_dSectionScale = drawScale;
    r.m_dFacadeDrop = 40.0;
    r.m_dSectionDrop = 20.0;
    r.m_strCut = L"C";
    r.m_dFrameGap = 20.0 - r.m_dExtension;
    // The vertical bars' circle midway between their ends and the frame;
    // the horizontal bars' midway between the inner lower bar and the frame.
    r.m_dVertCodeGap = r.m_dFrameGap / 2.0;
    r.m_dHorizCodeGap = 10.0 - r.m_dSpace / 2.0 - r.m_dExtension;
    r.m_bBothSides = true;
    return r;
}

CString CKxManholeDetail::Refusal() const
{
    const Record& r = m_Record;
    struct Value
    {
        double value;
        const wchar_t* name;
    };
    const Value values[] = {
        {r.m_dWidth, L"人洞宽度"},        {r.m_dHeight, L"人洞高度"},
        {r.m_dSpace, L"人洞钢筋间距"},    {r.m_dFacadeScale, L"绘图比例"},
        {r.m_dSectionScale, L"绘图比例"}, {r.m_dThickness - 2.0 * r.m_dCover, L"横梁宽度减两倍人洞保护层"},
    };
    for (const Value& v : values)
    {
        if (!KxRefusal::IsPositive(v.value))
        {
            CString text;
            text.Format(L"人洞加强钢筋：%s必须大于0，未绘制！\n", v.name);
            return text;
        }
    }
    return CString();
}

CString CKxManholeDetail::Code(int slot) const
{
    return m_pMarks->Code(slot);
}

void CKxManholeDetail::Line(const CKmPoint3d& a, const CKmPoint3d& b) const
{
    CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr));
}

void CKxManholeDetail::Arrow(const CKmPoint3d& at, double rotation, int mirror) const
{
    CreateEntReference(GetBlockId(L"KW-ARROW"), at, m_pParamDocument->m_Steel.m_dArrowSize, rotation, mirror,
                       static_cast<CKdObjectId*>(nullptr));
}

void CKxManholeDetail::Outline(const CKmPoint3d& o, CKmPointArray& frame) const
{
    const double W = m_Record.m_dWidth;
    const double H = m_Record.m_dHeight;
    const double c = m_Record.m_dChamferH;
    const double d = m_Record.m_dChamferV;
    for (CKmPoint3d p : {At(o.x - W / 2.0 + c, o.y - H), At(o.x - W / 2.0, o.y - H + d), At(o.x - W / 2.0, o.y - d),
                         At(o.x - W / 2.0 + c, o.y), At(o.x + W / 2.0 - c, o.y), At(o.x + W / 2.0, o.y - d),
                         At(o.x + W / 2.0, o.y - H + d), At(o.x + W / 2.0 - c, o.y - H)})
        frame.Add(p);
}

CKxManholeDetail::Bars CKxManholeDetail::Count() const
{
    Bars b;
    if (!Refusal().IsEmpty())
        return b;
    const Record& r = m_Record;
    const double s = r.m_dSpace;
    const double cm = r.m_dCover;
    const double lo = cm + 0.4 + s;
    const double e = r.m_dExtension;
    b.m_iWidthBars = std::max(2, Floor((r.m_dWidth - 2.0 * r.m_dChamferH) / s));
    b.m_iHeightBars = std::max(2, Floor((r.m_dHeight - 2.0 * r.m_dChamferV) / s));
    CKmPointArray F;
    Outline(At(0.0, 0.0), F);
    // Along each chamfer from the inner top bar to the inner side bar, a bar every s at most.
    const double D = CKmCurrency::GetDistance(At(F[3].x, F[3].y + cm), At(F[2].x - cm, F[2].y));
    const double q = D / s;
    b.m_iChamferBars = Equal(q - std::trunc(q), 0.0) ? static_cast<int>(std::round(q)) + 1 : Floor(q) + 2;
    const double T = r.m_dThickness - 2.0 * cm;
    b.m_iThroughBars = Floor(T / s);
    if (!Equal(T - b.m_iThroughBars * s, 0.0))
        ++b.m_iThroughBars;
    b.m_dVertLength = r.m_dHeight + 2.0 * (lo + e);
    b.m_dHorizLength = r.m_dWidth + 2.0 * (lo + e);
    const double theta = std::atan2(r.m_dChamferV, r.m_dChamferH);
    const double dy = lo / std::cos(theta);
    const CKmPoint3d p2 = At(F[2].x, F[2].y + dy);
    const CKmPoint3d p3 = At(F[3].x, F[3].y + dy);
    const CKmPoint3d a = CKmCurrency::GetLinePointByCoordinate(p2, p3, F[1].x - lo - e, 1);
    const CKmPoint3d c = CKmCurrency::GetLinePointByCoordinate(p2, p3, F[3].y + lo + e, 0);
    b.m_dChamferLength = CKmCurrency::GetDistance(a, c);
    b.m_dPointLength = T;
    return b;
}

void CKxManholeDetail::SetSteelLenCount(CKxSteelMarkTable& marks, int cells, double m) const
{
    if (!Refusal().IsEmpty())
        return;
    const Bars b = Count();
    auto set = [&marks](int slot, int count, double length)
    {
        CKdSteelMark* mark = marks.Mark(slot);
        if (mark == nullptr)
            return;
        mark->SetSteelCount1(count);
        mark->m_dLength = length;
    };
    const int straight = 4 * b.m_iThroughBars * cells;
    set(m_Record.m_iVertSlot, straight, b.m_dVertLength * m);
    set(m_Record.m_iHorizSlot, straight, b.m_dHorizLength * m);
    set(m_Record.m_iChamferSlot, 2 * straight, b.m_dChamferLength * m);
    set(m_Record.m_iPointSlot, cells * (8 * b.m_iChamferBars + 4 * b.m_iWidthBars + 4 * b.m_iHeightBars),
        b.m_dPointLength * m);
}

int CKxManholeDetail::DrawFacade(const CKmPoint3d& tp, CKmPoint3d& below)
{
    const CString refusal = Refusal();
    if (!refusal.IsEmpty())
    {
        KxRefusal::Refuse(refusal);
        return 0;
    }
    const Record& r = m_Record;
    DrawTitle(tp, r.m_strFacadeTitle, r.m_strFacadeSide);
    SetCurLayer(CKdEnum::LayerOutline);
    CreateDimstyleByScale(r.m_dFacadeScale, 1, CKdEnum::UnitCM);
    SetCurDimstyle(r.m_dFacadeScale);
    const CKmPoint3d o = At(tp.x, tp.y - r.m_dFacadeDrop);
    CKmPointArray F;
    Outline(o, F);
    CreateEntPolyline(F, nullptr, true, static_cast<CKdObjectId*>(nullptr));
    const double lo = r.m_dCover + 0.4 + r.m_dSpace;
    const double ext = lo + r.m_dExtension + r.m_dFrameGap;
    const double xL = F[1].x;
    const double xR = F[6].x;
    const double yT = F[3].y;
    const double yB = F[0].y;
    below = At(o.x, yB - ext);
    if (!r.m_strCut.IsEmpty())
    {
        struct Edge
        {
            CKmPoint3d a;
            CKmPoint3d b;
        };
        Edge edges[] = {
            {At(xL - ext - 5.0, yT + ext), At(xR + ext + 5.0, yT + ext)},
            {At(xL - ext - 5.0, yB - ext), At(xR + ext + 5.0, yB - ext)},
            {At(xL - ext, yT + ext + 5.0), At(xL - ext, yB - ext - 5.0)},
            {At(xR + ext, yT + ext + 5.0), At(xR + ext, yB - ext - 5.0)},
        };
        for (Edge& edge : edges)
            DrawBreakLine(edge.a, edge.b, 1, static_cast<CKdObjectId*>(nullptr));
        const double ym = (F[1].y + F[2].y) / 2.0;
        const CKmPoint3d a = At(xL - ext - 5.0, ym);
        DrawSectionSymbol(a, At(xR + ext + 5.0, ym), r.m_strCut, 1, a);
    }
    DrawOpeningBars(o);
    LabelFacade(o);
    return 1;
}

void CKxManholeDetail::DrawOpeningBars(const CKmPoint3d& o)
{
    const Record& r = m_Record;
    const double cm = r.m_dCover;
    const double s = r.m_dSpace;
    const double a = cm + 0.4;
    const double e = r.m_dExtension;
    const double lo = a + s;
    CKmPointArray F;
    Outline(o, F);
    SetCurLayer(CKdEnum::LayerBundle);
    const double yLo = F[0].y - lo - e;
    const double yHi = F[3].y + lo + e;
    const double xLo = F[2].x - lo - e;
    const double xHi = F[5].x + lo + e;
    for (double x : {F[1].x - a, F[1].x - a - s, F[6].x + a, F[6].x + a + s})
        Line(At(x, yLo), At(x, yHi));
    for (double y : {F[3].y + a, F[3].y + a + s, F[0].y - a, F[0].y - a - s})
        Line(At(xLo, y), At(xHi, y));
    // Chamfer bars: parallel to each chamfer at distances a and lo, between
    // the outer limits of the vertical and horizontal bars.
    const double theta = std::atan2(r.m_dChamferV, r.m_dChamferH);
    struct Chamfer
    {
        CKmPoint3d p;
        CKmPoint3d q;
        double sy;
        double xLimit;
        double yLimit;
    };
    const Chamfer chamfers[] = {
        {F[2], F[3], 1.0, xLo, yHi},
        {F[5], F[4], 1.0, xHi, yHi},
        {F[1], F[0], -1.0, xLo, yLo},
        {F[6], F[7], -1.0, xHi, yLo},
    };
    for (const Chamfer& ch : chamfers)
    {
        for (double dist : {lo, a})
        {
            const double dy = ch.sy * dist / std::cos(theta);
            const CKmPoint3d p = At(ch.p.x, ch.p.y + dy);
            const CKmPoint3d q = At(ch.q.x, ch.q.y + dy);
            Line(CKmCurrency::GetLinePointByCoordinate(p, q, ch.xLimit, 1),
                 CKmCurrency::GetLinePointByCoordinate(p, q, ch.yLimit, 0));
        }
    }
    const Bars bars = Count();
    // End-on bars along the straight edges, both layers.
    m_TopRow.RemoveAll();
    m_LeftColumn.RemoveAll();
    EvenPoints(At(F[3].x, F[3].y + cm + s), At(F[4].x, F[4].y + cm + s), bars.m_iWidthBars, m_TopRow);
    EvenPoints(At(F[1].x - cm - s, F[1].y), At(F[2].x - cm - s, F[2].y), bars.m_iHeightBars, m_LeftColumn);
    for (int i = 0; i < m_TopRow.GetSize(); ++i)
    {
        for (double y : {m_TopRow[i].y, m_TopRow[i].y - s, F[0].y - cm, F[0].y - cm - s})
            DrawPointBar(At(m_TopRow[i].x, y), 1.0);
    }
    for (int i = 0; i < m_LeftColumn.GetSize(); ++i)
    {
        for (double x : {m_LeftColumn[i].x, m_LeftColumn[i].x + s, F[5].x + cm, F[5].x + cm + s})
            DrawPointBar(At(x, m_LeftColumn[i].y), 1.0);
    }
    for (const Chamfer& ch : chamfers)
    {
        const double dy = ch.sy * a / std::cos(theta);
        const double sx = ch.xLimit < o.x ? -1.0 : 1.0;
        CKmPoint3d p1 = At(ch.q.x, ch.q.y + dy);
        CKmPoint3d p2 = At(ch.p.x, ch.p.y + dy);
        CKmPointArray dots;
        EvenPoints(p1, p2, bars.m_iChamferBars, dots);
        for (int i = 0; i < dots.GetSize(); ++i)
        {
            DrawPointBar(dots[i], 1.0);
            DrawPointBar(At(dots[i].x + sx * s * std::sin(theta), dots[i].y + ch.sy * s * std::cos(theta)), 1.0);
        }
    }
}

void CKxManholeDetail::LabelFacade(const CKmPoint3d& o)
{
    const Record& r = m_Record;
    const double cm = r.m_dCover;
    const double s = r.m_dSpace;
    const double a = cm + 0.4;
    const double e = r.m_dExtension;
    const double lo = a + s;
    CKmPointArray F;
    Outline(o, F);
    const double xL = F[1].x;
    const double xR = F[6].x;
    const double yT = F[3].y;
    const double yB = F[0].y;
    const double yv = yB - lo - e / 2.0;
    const CKmPoint3d vertCode = At(xL - lo - e - r.m_dVertCodeGap, yv);
    DrawSteelCode(At(xR + lo, yv), vertCode, Code(r.m_iVertSlot));
    for (double x : {xR + lo, xR + a, xL - a, xL - lo})
        Arrow(At(x, yv), 0.0, 0);
    const double xh = xR + lo + e / 2.0;
    DrawSteelCode(At(xh, yT + lo), At(xh, yB - lo - e - r.m_dHorizCodeGap), Code(r.m_iHorizSlot));
    for (double y : {yT + lo, yT + a, yB - a, yB - lo})
        Arrow(At(xh, y), kPi / 2.0, 0);
    // The inner top-right diagonal from its lower to its upper end; the
    // circle square off it, outside, 2/3 of its length away.
    const double theta = std::atan2(r.m_dChamferV, r.m_dChamferH);
    const double dy = a / std::cos(theta);
    const CKmPoint3d p = At(F[5].x, F[5].y + dy);
    const CKmPoint3d q = At(F[4].x, F[4].y + dy);
    const CKmPoint3d g = CKmCurrency::GetLinePointByCoordinate(p, q, F[5].x + lo + e, 1);
    const CKmPoint3d h = CKmCurrency::GetLinePointByCoordinate(p, q, yT + lo + e, 0);
    const CKmPoint3d e1 = CKmCurrency::GetLinePointByFactor(g, h, 2.0 / 3.0);
    const double alpha = CKmCurrency::GetLineAngle(g, h);
    const double nx = std::cos(alpha + kPi / 2.0);
    const double ny = std::sin(alpha + kPi / 2.0);
    const double len = 2.0 / 3.0 * CKmCurrency::GetDistance(g, h);
    DrawSteelCode(e1, At(e1.x - len * nx, e1.y - len * ny), Code(r.m_iChamferSlot));
    Arrow(e1, alpha + kPi / 2.0, 0);
    Arrow(At(e1.x - s * nx, e1.y - s * ny), alpha + kPi / 2.0, 0);
    const CKdParamText& text = m_pParamDocument->m_Text;
    const CString note = L"点筋均为N" + Code(r.m_iPointSlot);
    // The note hangs under the outline, and under the code circles below it
    // that it would reach (its length taken as a full height a character).
    const double height = text.m_dNormalHeight;
    const double halfLength = note.GetLength() * height * text.m_dWidthFactor / 2.0;
    const double radius = m_pParamDocument->m_Steel.m_dCircleSize;
    double yNote = yB - cm - 5.0 * s;
    for (const CKmPoint3d& c : {At(xL - lo - e - r.m_dVertCodeGap, yv), At(xh, yB - lo - e - r.m_dHorizCodeGap)})
        if (std::fabs(c.x - (xL - a)) < halfLength + radius)
            yNote = std::min(yNote, c.y - radius - height);
    CreateEntText(note, At(xL - a, yNote), height, text.m_dWidthFactor, 0.0, CKdObjectId(), CKdEnum::AlignMode(5),
                  static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPointArray& top = m_TopRow;
    const CKmPointArray& side = m_LeftColumn;
    CreateEntAlignDimension(top[0], top[top.GetSize() - 1], CKdEnum::DimHorizontal, 4.0, 4.0, Evenly(top),
                            static_cast<CKdObjectId*>(nullptr));
    CreateEntAlignDimension(side[0], side[side.GetSize() - 1], CKdEnum::DimVertical, -4.0, -4.0, Evenly(side),
                            static_cast<CKdObjectId*>(nullptr));
    CreateEntAlignDimension(CKmCurrency::GetMiddlePoint(F[0], F[7]), CKmCurrency::GetMiddlePoint(F[3], F[4]),
                            CKdEnum::DimVertical, 0.0, 0.0, CString(), static_cast<CKdObjectId*>(nullptr));
}

int CKxManholeDetail::DrawSection(const CKmPoint3d& tp)
{
    const CString refusal = Refusal();
    if (!refusal.IsEmpty())
    {
        KxRefusal::Refuse(refusal);
        return 0;
    }
    const Record& rec = m_Record;
    DrawTitle(tp, rec.m_strSectionTitle, rec.m_strSectionSide);
    CreateDimstyleByScale(rec.m_dSectionScale, 1, CKdEnum::UnitCM);
    SetCurDimstyle(rec.m_dSectionScale);
    const CKmPoint3d o = At(tp.x, tp.y - rec.m_dSectionDrop);
    const double W = rec.m_dWidth;
    const double T = rec.m_dThickness;
    const double cm = rec.m_dCover;
    const double s = rec.m_dSpace;
    const double A = W / 2.0 + cm + 2.0 * s + 10.0;
    // A wall deeper than the record allows is drawn with its middle left
    // out between two break lines: depth t below the face at Y(t).
    const bool cut = !rec.m_bBothSides && rec.m_dMaxSectionDepth > 0.0 && T > rec.m_dMaxSectionDepth;
    const double drawn = cut ? rec.m_dMaxSectionDepth : T;
    const double part = (drawn - kSectionCutGap) / 2.0;
    auto Y = [&](double t) { return cut && t > part ? o.y - t + (T - drawn) : o.y - t; };
    auto inCut = [&](double t) { return cut && t > part && t < T - part; };
    // A line across the depth from t0 down to t1, in two pieces across the cut.
    auto across = [&](double x, double t0, double t1)
    {
        if (!cut || t1 <= part || t0 >= T - part)
        {
            Line(At(x, Y(t0)), At(x, Y(t1)));
            return;
        }
        Line(At(x, Y(t0)), At(x, o.y - part));
        Line(At(x, o.y - part - kSectionCutGap), At(x, Y(t1)));
    };
    SetCurLayer(CKdEnum::LayerOutline);
    Line(At(o.x - A, o.y), At(o.x + A, o.y));
    Line(At(o.x - A, Y(T)), At(o.x + A, Y(T)));
    for (double x : {o.x - A, o.x + A})
    {
        // Each part of a wall cut short broken at its sides on its own.
        const double ends[][2] = {{o.y + 2.5, cut ? o.y - part : Y(T) - 2.5},
                                  {o.y - part - kSectionCutGap, Y(T) - 2.5}};
        for (int k = 0; k < (cut ? 2 : 1); ++k)
        {
            CKmPoint3d p1 = At(x, ends[k][0]);
            CKmPoint3d p2 = At(x, ends[k][1]);
            DrawBreakLine(p1, p2, 1, static_cast<CKdObjectId*>(nullptr));
        }
    }
    if (cut)
    {
        for (double y : {o.y - part, o.y - part - kSectionCutGap})
        {
            CKmPoint3d p1 = At(o.x - A - 2.5, y);
            CKmPoint3d p2 = At(o.x + A + 2.5, y);
            DrawBreakLine(p1, p2, 1, static_cast<CKdObjectId*>(nullptr));
        }
    }
    across(o.x - W / 2.0, 0.0, T);
    across(o.x + W / 2.0, 0.0, T);
    SetCurLayer(CKdEnum::LayerBundle);
    for (double x : {o.x - W / 2.0 - cm, o.x - W / 2.0 - cm - s, o.x + W / 2.0 + cm, o.x + W / 2.0 + cm + s})
        across(x, cm, T - cm);
    const double D = T - 2.0 * cm;
    const int r = Count().m_iThroughBars;
    const double p = Equal(D - Floor(D / s) * s, 0.0) ? s : D / r;
    CKmPointArray left;
    CKmPointArray right;
    for (int i = 0; i < r; ++i)
    {
        const double t = cm + p / 2.0 + p * i;
        if (inCut(t))
            continue;
        const double y = Y(t);
        for (double x : {o.x - W / 2.0 - cm - 0.4, o.x - W / 2.0 - cm - 0.4 - s, o.x + W / 2.0 + cm + 0.4,
                         o.x + W / 2.0 + cm + 0.4 + s})
            DrawPointBar(At(x, y), 1.0);
        // Cut short, the upper part's bars carry the labels.
        if (cut && t > part)
            continue;
        CKmPoint3d l = At(o.x - W / 2.0 - cm - 0.4, y);
        CKmPoint3d rr = At(o.x + W / 2.0 + cm + 0.4, y);
        left.Add(l);
        right.Add(rr);
    }
    SetCurLayer(CKdEnum::LayerDim);
    if (rec.m_bBothSides)
    {
        // The thickness: covers, half pitches at the ends, the pitch between.
        for (double sign : {-1.0, 1.0})
        {
            CKmPointArray chain;
            const double x = o.x + sign * (W / 2.0 + 2.0 * s);
            double y = o.y - T;
            chain.Add(At(x, y));
            y += cm;
            chain.Add(At(x, y));
            y += p / 2.0;
            chain.Add(At(x, y));
            for (int i = 1; i < r; ++i)
            {
                y += p;
                chain.Add(At(x, y));
            }
            y += p / 2.0;
            chain.Add(At(x, y));
            chain.Add(At(x, o.y));
            // The covers and half pitches at the faces are too short for
            // their texts: those step clear of the chain's strokes, and out
            // of the two bar layers between the chain and the opening.
            const double inner = o.x + sign * W / 2.0;
            const double outer = o.x + sign * (W / 2.0 + cm + s + 1.0);
            const std::vector<CKmExtents3d> bars{
                CKmExtents3d(At(std::min(inner, outer), o.y - T), At(std::max(inner, outer), o.y))};
            CKdContinueDimInfo info;
            info.m_bStaggerTexts = 1;
            info.m_bStaggerClearOfStrokes = 1;
            info.m_pStaggerKeepOut = &bars;
            CreateEntContinueDimension(chain, CKdEnum::DimVertical, 0.0, sign * 4.0, &info);
        }
    }
    else
    {
        // Cut short, the dimension gives the whole thickness.
        CString depth;
        if (cut)
        {
            const KxChainStyle style = KxCurrentChainStyle(*this);
            depth = CKmStringOperator::GetRealString(KxPrintedLength(T, style), -std::max(style.decimals, 0));
        }
        CKdObjectId id;
        CreateEntAlignDimension(At(o.x + W / 2.0 + cm + 0.4, o.y), At(o.x + W / 2.0 + cm + 0.4, Y(T)),
                                CKdEnum::DimVertical, 4.0, 4.0, depth, &id);
        // Its text off the cut, in the middle of the lower part.
        if (cut && !id.IsNull())
            CKdDraw::EditDimMoveText(id, 0.0, -(part + kSectionCutGap) / 2.0, 0, 0);
    }
    const double yc = Y(T - cm + 3.0 * s);
    for (double sign : {-1.0, 1.0})
    {
        CKmPointArray chain;
        for (double x : {o.x + sign * W / 2.0, o.x + sign * (W / 2.0 + cm), o.x + sign * (W / 2.0 + cm + s)})
        {
            CKmPoint3d q = At(x, yc);
            chain.Add(q);
        }
        CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0);
    }
    if (rec.m_bBothSides)
    {
        const double y = o.y - cm - 3.0 * s;
        DrawSteelCode(At(o.x - W / 2.0 - cm, y), At(o.x - A - 5.0, y), Code(rec.m_iPointSlot));
        Arrow(At(o.x - W / 2.0 - cm, y), 0.0, 1);
        Arrow(At(o.x - W / 2.0 - cm - s, y), 0.0, 1);
        DrawSteelCode(At(o.x + W / 2.0 + cm, y), At(o.x + A + 5.0, y), Code(rec.m_iPointSlot));
        Arrow(At(o.x + W / 2.0 + cm, y), kPi, 0);
        Arrow(At(o.x + W / 2.0 + cm + s, y), kPi, 0);
    }
    else
    {
        DrawSteelCode(At(o.x + W / 2.0 + cm, o.y - cm - 2.0 * s), At(o.x + A + 5.0, o.y - cm - 2.0 * s),
                      Code(rec.m_iPointSlot));
        Arrow(At(o.x + W / 2.0 + cm, o.y - cm - 2.0 * s), kPi, 0);
        Arrow(At(o.x + W / 2.0 + cm + s, o.y - cm - 2.0 * s), kPi, 0);
    }
    // Both rows' circles stand in the opening, 4 + 4 in from their rows;
    // where the opening is narrower than that, they come closer to their
    // rows, so that the two circles keep apart. An opening too narrow for
    // two circles clear of the side bars' lines (half a millimetre off the
    // lines half a millimetre in from the rows) holds one circle in its
    // middle, both rows led to it.
    const double radius = m_pParamDocument->m_Steel.m_dCircleSize;
    const double half = W / 2.0 + cm + 0.4;
    const double reach = std::min(4.0, (half - radius - 0.5) / 2.0);
    const double step = reach > 1.0 ? reach : 4.0;
    const double shared = std::min(4.0, (half - radius) / 2.0);
    if (2.0 * reach - radius < 0.9 && shared > 0.25 && left.GetSize() >= 2 && right.GetSize() >= 2)
    {
        const CKmPoint3d centre = At(o.x, (left[0].y + left[left.GetSize() - 1].y) / 2.0);
        DrawMirrorSteelCodeAt(left, shared, centre, Code(rec.m_iVertSlot));
        DrawMirrorLeadersTo(right, -shared, centre);
    }
    else
    {
        if (left.GetSize() >= 2)
            DrawMirrorSteelCode(left, step, step, Code(rec.m_iVertSlot));
        if (right.GetSize() >= 2)
            DrawMirrorSteelCode(right, -step, -step, Code(rec.m_iVertSlot));
    }
    CreateEntAlignDimension(At(o.x - W / 2.0, o.y), At(o.x + W / 2.0, o.y), CKdEnum::DimHorizontal, 1.0, 4.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
    return 1;
}

GIRDERPLOT_END_NAMESPACE
