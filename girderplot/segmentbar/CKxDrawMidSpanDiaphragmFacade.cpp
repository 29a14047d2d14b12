// Elevations A-A (at the outer web face) and B-B (through the manholes) of
// the mid-span diaphragm: outline F0..F15, legs, end-on horizontal bars,
// chamfer bars, erection bars, dimensions and the E—E cut. Elevation drawing
// units; heights from E—E are converted by the ratio of the scales.
#include "CKxDrawMidSpanDiaphragm.h"

#include "DiaphragmGeometry.h"
#include "KxDimRows.h"
#include "KxLabelRow.h"
#include "KxPlotConstants.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <optional>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace diaphragm;

namespace
{
// Least gap between a label and a circle it keeps clear of, paper units.
constexpr double kLabelGap = 0.5;
// Between the circles of a column of codes set aside, from the view's end
// to the column, and between a code below a view and the view's length
// text, paper units.
constexpr double kColumnGap = 1.0;

// The bar levels' chain beside a section: a cover's text too long for its
// part steps out past the extension lines.
CKdContinueDimInfo LevelChainInfo()
{
    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    info.m_bStaggerPastExtensions = 1;
    return info;
}
} // namespace

int CKxDrawMidSpanDiaphragm::DrawFacadeOuterFrame(const CKmPoint3d& pt)
{
    const double x0 = pt.x;
    const double y0 = pt.y;
    const double W = Rigid().m_LongitudinalStag.m_dMidClosureLength;
    const double yb = y0 - MidDepth();
    const double S = MidBottomThick();
    const double T = m_Contour.m_BoxGriderSection.m_dTopThick;
    const CKxMidSpanDiaphragm& dia = m_Contour.m_MidSpanDiaphragm;
    const double a = dia.m_dWidth;
    const double b = dia.m_adTopChop[0];
    const double c = dia.m_adTopChop[1];
    const double d = dia.m_adBotChop[0];
    const double e = dia.m_adBotChop[1];
    SetCurLayer(CKdEnum::LayerOutline);
    const CKmPoint3d left[] = {At(x0 - W / 2.0, y0 - T),     At(x0 - a / 2.0 - b, y0 - T), At(x0 - a / 2.0, y0 - T - c),
                               At(x0 - a / 2.0, yb + S + e), At(x0 - a / 2.0 - d, yb + S), At(x0 - W / 2.0, yb + S)};
    for (CKmPoint3d p : {At(x0 - W / 2.0, y0), At(x0 + W / 2.0, y0), At(x0 + W / 2.0, yb), At(x0 - W / 2.0, yb)})
        m_FacadeFramePoints.Add(p);
    Line(*this, m_FacadeFramePoints[0], m_FacadeFramePoints[1]);
    Line(*this, m_FacadeFramePoints[2], m_FacadeFramePoints[3]);
    CKmPointArray side;
    for (CKmPoint3d p : left)
    {
        m_FacadeFramePoints.Add(p);
        side.Add(p);
    }
    Polyline(*this, side, false);
    side.RemoveAll();
    for (CKmPoint3d p : left)
    {
        CKmPoint3d q = At(2.0 * x0 - p.x, p.y);
        m_FacadeFramePoints.Add(q);
        side.Add(q);
    }
    Polyline(*this, side, false);

    const CKmPointArray& F = m_FacadeFramePoints;
    if (HasChannels())
    {
        const double X = m_Contour.m_GirderChannels[2].m_dHeigh;
        Line(*this, F[7], F[13]);
        Line(*this, At(F[7].x, F[7].y + X), At(F[13].x, F[13].y + X));
        if (Greater(F[7].y + X, F[6].y))
        {
            Line(*this, At(F[7].x, F[7].y + X), F[6]);
            Line(*this, At(F[13].x, F[13].y + X), F[12]);
        }
    }
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, F[1], F[2]);
    Line(*this, F[0], F[3]);
    return 1;
}

bool CKxDrawMidSpanDiaphragm::DrawOuterSectStirrupSteel()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double c2 = m_Steel.m_DiaphragmSteel.m_dBottomDistance;
    const double xL = F[6].x + c1 - 0.4;
    const double xR = F[12].x - c1 + 0.4;
    const double yT = F[0].y - 1.2;
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray hoop;
    for (CKmPoint3d p : {At(xL, yT), At(xR, yT), At(xR, F[3].y + c2), At(xL, F[3].y + c2)})
        hoop.Add(p);
    Polyline(*this, hoop, true);
    DrawLegCode(At(xR, yT - 1.2), At(xL, yT - 1.2), At(F[5].x + (F[6].x - F[5].x) / 2.0, yT - 1.2), SlotLeg);
    DrawArrow(At(xR, yT - 1.2), 0.0, 1);
    DrawArrow(At(xL, yT - 1.2), 0.0, 1);
    return true;
}

int CKxDrawMidSpanDiaphragm::DrawOuterSectTransSteel()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double k = SectionToFacade();
    const double yRef = m_BoxSection.ptBotLeft.y;
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray left[3];
    CKmPointArray right[3];
    const bool channels = HasChannels();
    const double X = m_Contour.m_GirderChannels[2].m_dHeigh;
    for (int i = 0; i < m_SectTransPoints.GetSize(); ++i)
    {
        const double y = F[3].y + (m_SectTransPoints[i].y - yRef) * k;
        CKmPoint3d l = At(F[6].x + c1, y);
        CKmPoint3d r = At(F[12].x - c1, y);
        SetCurLayer(CKdEnum::LayerBundle);
        DrawPointBar(l, 1.0);
        DrawPointBar(r, 1.0);
        int group = 0;
        if (channels)
            group = Less(y, F[7].y) ? 0 : (Greater(y, F[7].y + X) ? 2 : 1);
        left[group].Add(l);
        right[group].Add(r);
    }
    if (!channels)
    {
        FacadeRow(left[0], 4.0, 4.0, SlotBar, false, true);
        FacadeRow(right[0], -4.0, -4.0, SlotBar, true, true);
        return 1;
    }
    FacadeRow(left[0], -4.0, 7.0, SlotBar, false, true);
    FacadeRow(left[2], -4.0, 7.0, SlotBar, false, true);
    FacadeRow(left[1], 4.0, 4.0, SlotSideBar, false, true);
    FacadeRow(right[0], 4.0, -7.0, SlotBar, true, true);
    FacadeRow(right[1], -4.0, -4.0, SlotSideBar, true, true);
    FacadeRow(right[2], 4.0, -7.0, SlotBar, true, true);
    return 1;
}

void CKxDrawMidSpanDiaphragm::AnalyseChopLine(CKmPointArray& out) const
{
    out.RemoveAll();
    const CKmPointArray& F = m_FacadeFramePoints;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double Lt = AnchorLength(m_SteelMark.Mark(SlotTopChop)->GetSteelDiam());
    const double Lb = AnchorLength(m_SteelMark.Mark(SlotBotChop)->GetSteelDiam());
    auto at = [&](int a, int b, double x, double dy)
    {
        CKmPoint3d p = CKmCurrency::GetLinePointByCoordinate(F[a], F[b], x, 1);
        p.y += dy;
        out.Add(p);
    };
    at(5, 6, F[4].x + (F[5].x - F[4].x) / 2.0, c1);
    at(5, 6, F[6].x + Lt, c1);
    at(12, 11, F[12].x - Lt, c1);
    at(12, 11, F[11].x + (F[10].x - F[11].x) / 2.0, c1);
    at(8, 7, F[8].x - (F[8].x - F[9].x) / 2.0, -c1);
    at(7, 8, F[7].x + Lb, -c1);
    at(13, 14, F[13].x - Lb, -c1);
    at(13, 14, F[15].x - (F[15].x - F[14].x) / 2.0, -c1);
}

int CKxDrawMidSpanDiaphragm::DrawOuterSectChopLine()
{
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray p;
    AnalyseChopLine(p);
    for (int i = 0; i < 8; i += 2)
        Line(*this, p[i], p[i + 1]);
    const double halfTop = AnchorLength(m_SteelMark.Mark(SlotTopChop)->GetSteelDiam()) * 0.5;
    const double halfBot = AnchorLength(m_SteelMark.Mark(SlotBotChop)->GetSteelDiam()) * 0.5;
    const CString top = L"N" + Code(SlotTopChop);
    const CString bottom = L"N" + Code(SlotBotChop);
    auto label = [&](int a, int b, double x, const CString& text, int toward, int side)
    {
        const CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(p[a], p[b], x, 1);
        CKdObjectId id;
        DrawAlignSteelCode(q, p[toward], text, side, &id);
        m_FacadeTexts.push_back(FacadeText{id, CKmCurrency::GetLineAngle(q, p[toward]), a == 2 || a == 6});
        if (side != 0)
            LiftLegCodeClearOf(id, CKmCurrency::GetLineAngle(q, p[toward]));
    };
    label(0, 1, p[0].x + halfTop, top, 1, 1);
    label(2, 3, p[3].x - halfTop, top, 3, 1);
    label(4, 5, p[4].x + halfBot, bottom, 5, 0);
    label(6, 7, p[7].x - halfBot, bottom, 7, 0);
    return 1;
}

int CKxDrawMidSpanDiaphragm::DrawOuterSectChopPoint()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double sv = m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
    const double theta = CKmCurrency::GetLineAngle(F[5], F[6]);
    const double off = c1 * std::cos(theta) - 0.4;
    // One haunch row from A to B, its bars moved off the haunch by the normal
    // turned by `turn`; returns the bar count.
    auto row = [&](int a, int b, double turn, double la, double lb, int slot, bool right)
    {
        const double l = CKmCurrency::GetDistance(F[a], F[b]);
        const double q = l / sv;
        const int n = Equal(q - std::trunc(q), 0.0) ? static_cast<int>(std::round(q)) : static_cast<int>(q) + 1;
        const double step = l / n;
        CKmPointArray bars;
        for (int j = 0; j < n; ++j)
        {
            CKmPoint3d p = CKmCurrency::GetLinePointByRoate(F[a], F[b], (j + 0.5) * step, off, turn);
            SetCurLayer(CKdEnum::LayerBundle);
            DrawPointBar(p, 1.0);
            bars.Add(p);
        }
        FacadeRow(bars, la, lb, slot, right, false);
        return n;
    };
    const int topLeft = row(5, 6, kPi / 2.0, -4.0, -4.0, SlotTopChopPoint, false);
    const int topRight = row(11, 12, -kPi / 2.0, 4.0, 4.0, SlotTopChopPoint, true);
    const int botLeft = row(7, 8, kPi / 2.0, -4.0, -4.0, SlotBotChopPoint, false);
    const int botRight = row(13, 14, -kPi / 2.0, 4.0, 4.0, SlotBotChopPoint, true);
    m_TopChopBarCount = topLeft + topRight;
    m_BottomChopBarCount = botRight + botLeft;
    return 1;
}

int CKxDrawMidSpanDiaphragm::DrawOuterSectAuxiliary()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    const int levels = m_SectTransPoints.GetSize();
    if (levels < 2)
        return 1;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const double step = aux.m_iQuincunx == 0 ? aux.m_dVertSpace : 2.0 * aux.m_dVertSpace;
    const double xL = F[6].x + c1 - 0.4;
    const double xR = F[12].x - c1 + 0.4;
    const double xm = (xL + xR) / 2.0;
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray lines;
    double y = F[3].y + (m_SectTransPoints[levels - 2].y - m_BoxSection.ptBotLeft.y) * SectionToFacade() - 0.4;
    while (Greater(y, F[8].y) && Greater(y, F[14].y))
    {
        Line(*this, At(xL, y), At(xR, y));
        CKmPoint3d p = At(xm, y);
        lines.Add(p);
        y -= step;
    }
    if (lines.GetSize() == 0)
        return 1;
    m_AuxCode.RemoveAll();
    DrawSteelCode(lines[lines.GetSize() - 1], At(xm, F[0].y + 5.0), Code(SlotAux), &m_AuxCode);
    for (int i = 0; i < lines.GetSize(); ++i)
        DrawArrow(lines[i], -kPi / 2.0, 0);
    return 1;
}

int CKxDrawMidSpanDiaphragm::DimOuterSect()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    SetCurLayer(CKdEnum::LayerDim);
    const double off = 250.0 / m_dViewScale[2];
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double yo = F[0].y + off;
    m_TopDims.RemoveAll();
    CreateEntAlignDimension(At(F[6].x, yo), At(F[12].x, yo), CKdEnum::DimHorizontal, 0.0, 9.0, CString(), &m_TopDims);
    CKmPointArray chain;
    for (double x : {F[6].x, F[6].x + c1, F[12].x - c1, F[12].x})
    {
        CKmPoint3d p = At(x, yo);
        chain.Add(p);
    }
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, 4.0, nullptr, &m_TopDims);
    CreateEntAlignDimension(At(F[3].x, F[3].y - off), At(F[2].x, F[3].y - off), CKdEnum::DimHorizontal, 0.0, -4.0,
                            CString(), static_cast<CKdObjectId*>(nullptr));
    chain.RemoveAll();
    chain.Add(At(F[3].x - off, F[3].y));
    for (int i = 0; i < m_SectTransPoints.GetSize(); ++i)
        chain.Add(At(F[3].x - off, F[3].y + (m_SectTransPoints[i].y - m_BoxSection.ptBotLeft.y) * SectionToFacade()));
    chain.Add(const_cast<CKmPoint3d&>(F[0]));
    LevelChainAndDepth(chain, At(F[3].x - off, F[3].y), At(F[3].x - off, F[0].y));
    return 1;
}

void CKxDrawMidSpanDiaphragm::ForgetFacadeCodes() const
{
    m_FacadeCodes.clear();
    m_FacadeTexts.clear();
    m_AuxCode.RemoveAll();
}

void CKxDrawMidSpanDiaphragm::FacadeRow(const CKmPointArray& row, double a, double b, int slot, bool right,
                                        bool alongFace) const
{
    FacadeCode code{row, slot, right, alongFace, a, CKdObjectIdArray()};
    if (row.GetSize() < 2 || !DrawMirrorSteelCode(row, a, b, Code(slot), &code.ids))
        return;
    m_FacadeCodes.push_back(code);
}

void CKxDrawMidSpanDiaphragm::SetFacadeCodesAside([[maybe_unused]] const KxDrawnMark& mark) const
{
#if !KXPLOT_PREVIEW_BUILD
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double height = m_pParamDocument->m_Steel.m_dTextHeight;
    KxLabelRoom room;
    for (const FacadeText& text : m_FacadeTexts)
        room.AddText(*this, text.id, text.rotation, height);
    KxCircle circle;
    if (m_LegCode.ids.GetSize() == 3)
        room.AddCircle(KxCircle{m_LegCode.centre, r});
    if (m_AuxCode.GetSize() >= 2 && KxLabelRoom::MeasureCircle(*this, m_AuxCode[m_AuxCode.GetSize() - 2], circle))
        room.AddCircle(circle);
    bool crowded = false;
    for (const FacadeCode& code : m_FacadeCodes)
    {
        if (!KxLabelRoom::MeasureCircle(*this, code.ids[code.ids.GetSize() - 2], circle))
            continue;
        crowded = crowded || !room.IsFree(circle, kLabelGap);
        room.AddCircle(circle);
    }
    if (!crowded)
        return;

    // Each right row's common line: the Part's for a haunch row, beside the
    // face for a row up the face (its bars a cover inside the face), so that
    // the leader to the column leaves the wall's bars behind it.
    const CKmPointArray& F = m_FacadeFramePoints;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    struct Aside
    {
        const FacadeCode* code;
        double a;
        double y; // the common line's middle
    };
    std::vector<Aside> aside;
    CKdObjectIdArray drop;
    for (const FacadeText& text : m_FacadeTexts)
    {
        if (text.right)
            drop.Add(text.id);
    }
    for (const FacadeCode& code : m_FacadeCodes)
    {
        for (int i = 0; i < code.ids.GetSize(); ++i)
            drop.Add(code.ids[i]);
        if (!code.right)
            continue;
        const int n = code.row.GetSize();
        const CKmVector3d along = (code.row[n - 1] - code.row[0]).GetNormal();
        const double a = code.alongFace ? (along.y > 0.0 ? -2.0 * c1 : 2.0 * c1) : code.a;
        // The left normal of the row, as the common line's offset reads it.
        const double y = (code.row[0].y + code.row[n - 1].y) / 2.0 + along.x * a;
        aside.push_back(Aside{&code, a, y});
    }
    std::stable_sort(aside.begin(), aside.end(), [](const Aside& p, const Aside& q) { return p.y < q.y; });
    std::vector<double> wanted, lengths;
    for (const Aside& s : aside)
    {
        wanted.push_back(s.y);
        lengths.push_back(2.0 * r);
    }
    std::optional<std::vector<double>> ys =
        KxRowCentres(wanted, lengths, F[3].y - 2.0 * r, F[0].y + 2.0 * r, kColumnGap);
    if (!ys)
        ys = KxRowCentres(wanted, lengths, -1e12, 1e12, kColumnGap);
    mark.Cut({}, {CKmVector3d(0.0, 0.0, 0.0)}, CKdObjectIdArray(), drop);
    const double x = F[2].x + kColumnGap + r;
    for (size_t i = 0; i < aside.size(); ++i)
        DrawMirrorSteelCodeAt(aside[i].code->row, aside[i].a, At(x, (*ys)[i]), Code(aside[i].code->slot));
    m_FacadeCodes.clear();
#endif
}

void CKxDrawMidSpanDiaphragm::DrawLegCode(const CKmPoint3d& start, const CKmPoint3d& bend, const CKmPoint3d& centre,
                                          int slot) const
{
    m_LegCode = LegCode{CKdObjectIdArray(), start, bend, centre};
    DrawSteelCode(start, centre, Code(slot), &m_LegCode.ids);
}

void CKxDrawMidSpanDiaphragm::LiftLegCodeClearOf(const CKdObjectId& label, double rotation) const
{
    LegCode& code = m_LegCode;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double height = m_pParamDocument->m_Steel.m_dTextHeight;
    KxLabelRoom room;
    if (code.ids.GetSize() != 3 || !room.AddText(*this, label, rotation, height))
        return;
    // Where it stands, else above the top edge, its right side a gap short
    // of the wall face's dimension line.
    const CKmPointArray& F = m_FacadeFramePoints;
    const CKmPoint3d lifted = At(F[6].x - r - kLabelGap, F[0].y + r + kLabelGap);
    if (room.Seat(L"Leg code", std::vector<KxCircle>{{code.centre, r}, {lifted, r}}, kLabelGap).index == 0)
        return;
    CKdObjectIdArray mark;
    mark.Add(code.ids[1]);
    mark.Add(code.ids[2]);
    EditEntMove(mark, lifted - code.centre);
    // The leader now ends at the other leg, and turns there to the circle.
    const double drawn = code.start.DistanceTo(code.centre) - r;
    if (drawn > 0.0)
        EditEntTransform(code.ids[0], CKmMatrix3d::Scaling(code.start.DistanceTo(code.bend) / drawn, code.start));
    SetCurLayer(CKdEnum::LayerDim);
    Line(*this, code.bend, CKmCurrency::GetLinePointByDistance(lifted, code.bend, r));
    code.centre = lifted;
}

void CKxDrawMidSpanDiaphragm::DrawSymbol()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    const CKmPoint3d b = At(F[3].x, F[0].y + 10.0);
    CKdObjectIdArray ids;
    DrawSectionSymbol(At(F[3].x, F[3].y - 10.0), b, L"E", 1, b, &ids);
#if !KXPLOT_PREVIEW_BUILD
    // The top end (its stub, stroke, arrow and name) rises clear of the
    // texts of the dimensions over the view, which the narrow views of
    // small scales push out beside their extension lines.
    CKdObjectIdArray top;
    CKmExtents3d reach;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        CKmExtents3d e;
        if (!GetEntityGeomExtents(ids[i], e) || e.ExtentsNull() || e.MinPoint().y < b.y - kLabelGap)
            continue;
        top.Add(ids[i]);
        // The stub stands on the cut line, left of every text.
        if (e.MaxPoint().x > b.x + kLabelGap)
            reach.AddExtents(e);
    }
    if (reach.ExtentsNull())
        return;
    double rise = 0.0;
    for (int i = 0; i < m_TopDims.GetSize(); ++i)
    {
        CKmExtents3d t;
        if (!GetDimTextBox(m_TopDims[i], t) || t.ExtentsNull())
            continue;
        const bool apart =
            t.MaxPoint().x + kLabelGap <= reach.MinPoint().x || reach.MaxPoint().x + kLabelGap <= t.MinPoint().x ||
            t.MaxPoint().y + kLabelGap <= reach.MinPoint().y || reach.MaxPoint().y + kLabelGap <= t.MinPoint().y;
        if (!apart)
            rise = std::max(rise, t.MaxPoint().y + kLabelGap - reach.MinPoint().y);
    }
    if (rise > 0.0)
        EditEntMove(top, CKmVector3d(0.0, rise, 0.0));
#endif
}

bool CKxDrawMidSpanDiaphragm::DrawInnerSectStirrupSteel()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double c2 = m_Steel.m_DiaphragmSteel.m_dBottomDistance;
    const double mc = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double X = m_Contour.m_GirderChannels[2].m_dHeigh;
    const double xL = F[6].x + c1 - 0.4;
    const double xR = F[12].x - c1 + 0.4;
    const double yT = F[0].y - 1.2;
    const double yU = F[7].y + X + mc;
    const double xLabel = F[5].x + (F[6].x - F[5].x) / 2.0;
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray hoop;
    for (CKmPoint3d p : {At(xL, yT), At(xR, yT), At(xR, yU), At(xL, yU)})
        hoop.Add(p);
    Polyline(*this, hoop, true);
    DrawLegCode(At(xR, yT - 1.2), At(xL, yT - 1.2), At(xLabel, yT - 1.2), SlotUpperLeg);
    DrawArrow(At(xR, yT - 1.2), 0.0, 1);
    DrawArrow(At(xL, yT - 1.2), 0.0, 1);

    SetCurLayer(CKdEnum::LayerBundle);
    hoop.RemoveAll();
    for (CKmPoint3d p : {At(xL, F[7].y - mc), At(xR, F[7].y - mc), At(xR, F[3].y + c2), At(xL, F[3].y + c2)})
        hoop.Add(p);
    Polyline(*this, hoop, true);
    // The lower hoop's label hangs below the view from its bottom leg, left of
    // the width's text: beside the bars, its circle would sit on the lower
    // chamfer's bar label and the bar rows' circles.
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CKmPoint3d leg = At(xL + 1.2, F[3].y + c2);
    DrawLowerLegCode(leg, At(xL - 1.0, F[3].y - 1.0 - r));
    return true;
}

void CKxDrawMidSpanDiaphragm::DrawLowerLegCode(const CKmPoint3d& leg, const CKmPoint3d& centre) const
{
    m_LowerLegCode = LowerLegCode{CKdObjectIdArray(), leg, centre};
    DrawSteelCode(leg, centre, Code(SlotLowerLeg), &m_LowerLegCode.ids);
    CKdObjectId arrow;
    CreateEntReference(GetBlockId(L"KW-ARROW"), leg, m_pParamDocument->m_Steel.m_dArrowSize,
                       std::atan2(leg.y - centre.y, leg.x - centre.x), 0, &arrow);
    m_LowerLegCode.ids.Add(arrow);
}

void CKxDrawMidSpanDiaphragm::SetLowerLegCodeClear([[maybe_unused]] const KxDrawnMark& mark) const
{
#if !KXPLOT_PREVIEW_BUILD
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    CKmExtents3d text;
    if (m_LowerLegCode.ids.GetSize() == 0 || m_WidthDim.IsNull() || !GetDimTextBox(m_WidthDim, text) ||
        text.ExtentsNull())
        return;
    const CKmPoint3d c = m_LowerLegCode.centre;
    const double gap = kColumnGap;
    const bool apart = c.x + r + gap <= text.MinPoint().x || text.MaxPoint().x + gap <= c.x - r ||
                       c.y + r + gap <= text.MinPoint().y || text.MaxPoint().y + gap <= c.y - r;
    if (apart)
        return;
    const CKmPoint3d leg = m_LowerLegCode.leg;
    mark.Cut({}, {CKmVector3d(0.0, 0.0, 0.0)}, CKdObjectIdArray(), m_LowerLegCode.ids);
    DrawLowerLegCode(leg, At(text.MinPoint().x - gap - r, c.y));
#endif
}

int CKxDrawMidSpanDiaphragm::DrawInnerSectTransSteel()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double mc = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double X = m_Contour.m_GirderChannels[2].m_dHeigh;
    const double k = SectionToFacade();
    CKmPointArray left[2];
    CKmPointArray right[2];
    for (int i = 0; i < m_SectTransPoints.GetSize(); ++i)
    {
        const double y = F[3].y + (m_SectTransPoints[i].y - m_BoxSection.ptBotLeft.y) * k;
        CKmPoint3d l = At(F[6].x + c1, y);
        CKmPoint3d r = At(F[12].x - c1, y);
        if (!Greater(y, F[7].y - mc) || !Less(y, F[7].y + X + mc))
        {
            SetCurLayer(CKdEnum::LayerBundle);
            DrawPointBar(l, 1.0);
            DrawPointBar(r, 1.0);
        }
        if (Less(y, F[7].y))
        {
            left[0].Add(l);
            right[0].Add(r);
        }
        else if (Greater(y, F[7].y + X))
        {
            left[1].Add(l);
            right[1].Add(r);
        }
    }
    for (int g = 0; g < 2; ++g)
    {
        FacadeRow(left[g], -4.0, 7.0, SlotBar, false, true);
        FacadeRow(right[g], 4.0, -7.0, SlotBar, true, true);
    }
    return 1;
}

int CKxDrawMidSpanDiaphragm::DrawInnerSectAuxiliary()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    const int levels = m_SectTransPoints.GetSize();
    if (levels < 2)
        return 1;
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double mc = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double X = m_Contour.m_GirderChannels[2].m_dHeigh;
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const double step = aux.m_iQuincunx == 0 ? aux.m_dVertSpace : 2.0 * aux.m_dVertSpace;
    const double xL = F[6].x + c1 - 0.4;
    const double xR = F[12].x - c1 + 0.4;
    const double xm = (xL + xR) / 2.0;
    const double bottom = F[7].y;
    const double top = F[7].y + X;
    CKmPointArray lines;
    double y = F[3].y + (m_SectTransPoints[levels - 2].y - m_BoxSection.ptBotLeft.y) * SectionToFacade() - 0.4;
    for (; Greater(y, F[8].y) && Greater(y, F[14].y); y -= step)
    {
        if (!(!Greater(y, bottom) || !Less(y, top)))
            continue;
        double at = y;
        if (std::fabs(at - bottom) < mc)
            at -= mc;
        else if (std::fabs(at - top) < mc)
            at += mc;
        SetCurLayer(CKdEnum::LayerBundle);
        Line(*this, At(xL, at), At(xR, at));
        CKmPoint3d p = At(xm, at);
        lines.Add(p);
    }
    if (lines.GetSize() == 0)
        return 1;
    m_AuxCode.RemoveAll();
    DrawSteelCode(lines[lines.GetSize() - 1], At(xm, F[0].y + 250.0 / m_dViewScale[2]), Code(SlotAux), &m_AuxCode);
    for (int i = 0; i < lines.GetSize(); ++i)
        DrawArrow(lines[i], -kPi / 2.0, 0);
    return 1;
}

int CKxDrawMidSpanDiaphragm::DimInnerSect()
{
    const CKmPointArray& F = m_FacadeFramePoints;
    SetCurLayer(CKdEnum::LayerDim);
    const double off = 250.0 / m_dViewScale[2];
    const double c1 = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double X = m_Contour.m_GirderChannels[2].m_dHeigh;
    const double yo = F[0].y + off;
    CreateEntAlignDimension(At(F[6].x, yo), At(F[12].x, yo), CKdEnum::DimHorizontal, 0.0, 9.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
    CKmPointArray chain;
    for (double x : {F[6].x, F[6].x + c1, F[12].x - c1, F[12].x})
    {
        CKmPoint3d p = At(x, yo);
        chain.Add(p);
    }
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, 4.0);
    m_WidthDim = CKdObjectId();
    CreateEntAlignDimension(At(F[3].x, F[3].y - off), At(F[2].x, F[3].y - off), CKdEnum::DimHorizontal, 0.0, -4.0,
                            CString(), &m_WidthDim);

    CKmPointArray A;
    A.Add(At(F[3].x - off, F[3].y));
    for (int i = 0; i < m_SectTransPoints.GetSize(); ++i)
        A.Add(At(F[3].x - off, F[3].y + (m_SectTransPoints[i].y - m_BoxSection.ptBotLeft.y) * SectionToFacade()));
    A.Add(const_cast<CKmPoint3d&>(F[0]));
    int first = -1;
    int q = -1;
    for (int i = 0; i < A.GetSize(); ++i)
    {
        if (first < 0 && Greater(A[i].y, F[7].y))
            first = i;
        if (q < 0 && Greater(A[i].y, F[7].y + X))
            q = i;
    }
    if (first < 1 || q < 0) {
        CreateEntAlignDimension(At(F[3].x - off, F[3].y), At(F[3].x - off, F[0].y), CKdEnum::DimVertical, 0.0, -9.0,
                                CString(), static_cast<CKdObjectId*>(nullptr));
        return 1;
    }
    const int p = first - 1;
    chain.RemoveAll();
    for (int i = 0; i < p; ++i)
        chain.Add(A[i]);
    for (int i = q + 1; i < A.GetSize(); ++i)
        chain.Add(A[i]);
    chain.Add(A[p]);
    chain.Add(A[q]);
    chain.Add(const_cast<CKmPoint3d&>(F[7]));
    chain.Add(At(F[7].x, F[7].y + X));
    for (int i = 0; i < chain.GetSize(); ++i)
    {
        for (int j = 0; j + 1 < chain.GetSize() - i; ++j)
        {
            if (chain[j].y > chain[j + 1].y)
            {
                const CKmPoint3d t = chain[j];
                chain[j] = chain[j + 1];
                chain[j + 1] = t;
            }
        }
    }
    LevelChainAndDepth(chain, At(F[3].x - off, F[3].y), At(F[3].x - off, F[0].y));
    return 1;
}

void CKxDrawMidSpanDiaphragm::LevelChainAndDepth(const CKmPointArray& chain, const CKmPoint3d& foot,
                                                 const CKmPoint3d& head) const
{
    CKdObjectIdArray depth;
    depth.Add(CKdObjectId());
    CreateEntAlignDimension(foot, head, CKdEnum::DimVertical, 0.0, -9.0, CString(), &depth[0]);
    CKdContinueDimInfo info = LevelChainInfo();
    CKdObjectIdArray parts;
    CreateEntContinueDimension(chain, CKdEnum::DimVertical, 0.0, -4.0, &info, &parts);
    // A text too long for its part that found no place past the extension
    // lines short of the depth's line stands among them: it steps out past
    // them, and the depth moves out past it.
    KxDimRows rows(*this, CKdEnum::DimVertical, foot.x, -1.0);
    rows.Add(parts);
    rows.Add(depth);
}

GIRDERPLOT_END_NAMESPACE
