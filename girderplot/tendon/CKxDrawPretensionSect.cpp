#include "CKxDrawPretensionSect.h"

#if !KXPLOT_PREVIEW_BUILD

#include "KxPlotConstants.h"
#include "KxRefusal.h"

#include "CKxTrigidContour.h"

#include "KdDrawBackEnd.h"
#include "CKdGetInput.h"
#include "CKdStatusBarProgress.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <limits>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr double kOutlineDrop = 40.0;
// Between a page title and the code tables below it.
constexpr double kTitleClearance = 1.5;
// Between the notes and a code table above them.
constexpr double kNoteClearance = 3.0;
// How much larger a duct is drawn for each other tendon's duct beneath it.
constexpr double kClashGrowth = 0.2;
constexpr double kRowGap = 100.0;
constexpr double kNoteRight = 100.0;

// Restores the status bar however DrawSect leaves.
struct MeterGuard
{
    ~MeterGuard() { CKdStatusBarProgress::RestoreStatusBar(); }
};
} // namespace

CKxDrawPretensionSect::CKxDrawPretensionSect() = default;

double CKxDrawPretensionSect::Scale() const { return m_dViewScale[KxPlot::kSectionView]; }

const CKxTrigidContour& CKxDrawPretensionSect::Frame() const { return m_work.m_TrigidContour[m_iContour]; }

CString CKxDrawPretensionSect::Title(int a, int b) const
{
    CString title;
    title.Format(L"%d-%d", a, b);
    return title;
}

void CKxDrawPretensionSect::GetPierTopSectNum(int& a, int& b) const
{
    a = b = m_contour.m_TrigidContour[m_iContour].m_LongitudinalStag.UsedSegmentCount() + 6;
}

int CKxDrawPretensionSect::GetZeroEndSectNum(int& a, int& b) const
{
    int c = 0;
    GetPierTopSectNum(c, c);
    a = c - 1;
    b = c + 1;
    return b;
}

int CKxDrawPretensionSect::GetCantiSectNum(int& a, int& b, int k) const
{
    int c = 0;
    GetPierTopSectNum(c, c);
    a = c - k;
    b = c + k;
    return b;
}

std::vector<CString> CKxDrawPretensionSect::GetSectTitles() const
{
    std::vector<CString> titles;
    int a = 0, b = 0;
    GetPierTopSectNum(a, b);
    titles.push_back(Title(a, b));
    GetZeroEndSectNum(a, b);
    CString zero;
    zero.Format(L"%d-%d，%d-%d", a, a, b, b);
    titles.push_back(zero);
    const int n = m_contour.m_TrigidContour[m_iContour].m_LongitudinalStag.UsedSegmentCount();
    for (int i = 1; i <= n + 1; ++i) {
        GetCantiSectNum(a, b, i + 1);
        titles.push_back(Title(a, a));
    }
    titles.push_back(Title(1, 1));
    for (int i = 1; i <= n; ++i) {
        GetCantiSectNum(a, b, i + 1);
        titles.push_back(Title(b, b));
    }
    return titles;
}

void CKxDrawPretensionSect::Fail(const CString& title) const
{
    CString line;
    line.Format(L"预应力断面图：断面%s的钢束未能全部绘制！\n", static_cast<const wchar_t*>(title));
    CKdGetInput::PrintError(line);
}

int CKxDrawPretensionSect::PrepareData()
{
    const double scale = Scale();
    if (!KxRefusal::ScalesPositive({scale}, L"预应力断面图"))
        return 0;
    const double k = 1000.0 / scale;
    // m_contour and m_bundle stay in project units.
    m_work = m_contour;
    m_tendons = m_bundle;
    m_tendons.ParamScale(k);
    m_tendons.SetContourData(&m_work);
    m_tendons.SetSpecifications(&m_tendons.m_StrandSpecifications);
    m_places = CKxSectPlaces();
    m_placeCache.clear();
    m_work.ParamScale(k);
    for (CKxTrigidContour& frame : m_work.m_TrigidContour)
        frame.InitModulus();
    return 1;
}

int CKxDrawPretensionSect::DrawSect(const CKmPoint3d& origin)
{
    // 1. Scaled copies.
    if (PrepareData() == 0)
        return 0;

    const CKxTrigidContour& frame = Frame();
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const int n = stag.UsedSegmentCount();

    // 2. Progress.
    MeterGuard guard;
    CKdStatusBarProgress::SetStatusBarProgressMeter(L"预应力断面图", 0, 2 * n + 4);
    int p = 0;
    const auto step = [&p]() { CKdStatusBarProgress::SetStatusBarProgressMeterPos(p++); };

    // 3. Page constants.
    const double W = m_dFrameWidth, H = m_dFrameHeight, a = m_dFrameMarginX, b = m_dFrameMarginY;
    const CKmVector3d T(W / 2.0 + a, H + b - kTitleDrop, 0.0);
    const double D = W + a + kRowGap;
    const CKmVector3d N(a + W - kNoteRight, kNoteHeight, 0.0);
    CKmPoint3d P = origin;
    const std::vector<CString> titles = GetSectTitles();
    size_t page = 0;
    int result = 1;
    // A section's shift: down into the middle of the free height.
    const auto lift = [&](double depth) {
        const double d = (H - kNoteHeight - 83.0 - depth - 5.0) / 2.0;
        return CKmVector3d(0.0, std::min(0.0, 5.0 - d), 0.0);
    };
    const auto settle = [&]() { SettlePage(P.y + T.y, P.y + b, P.y + b + H); };
    const auto finish = [&](int drawn) {
        if (drawn == 0) {
            Fail(titles[page]);
            DrawWaitingTables(1, 0.0);
            DrawWaitingTables(-1, 0.0);
            result = 0;
        }
        ClearTexts();
        settle();
        DrawSectNote(P + N);
        P.x += D;
        step();
        ++page;
    };

    // 4, 5. Pier top and zero-block end.
    const double Z = stag.m_dZeroBlockLength;
    StartPage(P, W, H, a, b);
    DrawPierTopSect(0.0, P + T);
    ClearTexts();
    settle();
    P.x += D;
    step();
    ++page;
    StartPage(P, W, H, a, b);
    DrawZeroEndSect(Z / 2.0, P + T);
    ClearTexts();
    settle();
    P.x += D;
    step();
    ++page;
    P.y -= H + kRowGap;
    P.x = origin.x;

    // 6. Side-span joints, the last at the side closure.
    double x = Z / 2.0;
    for (int i = 1; i <= n + 1; ++i) {
        const double h = frame.GetBeamDepth(frame.GetCantileverSectX(std::min(i, n)));
        x += i - 1 < n ? stag.m_adSegmentLength[i - 1] : stag.m_dSideClosureLength;
        StartPage(P, W, H, a, b);
        finish(DrawCantiSect(i, x, P + T + lift(h), i + 1, 0));
    }

    // 7. Girder end.
    StartPage(P, W, H, a, b);
    finish(DrawBeamEndSect(P + T + lift(frame.m_BeamDepth.m_dMidHeigh)));
    P.y -= H + kRowGap;
    P.x = origin.x;

    // 8. Mid-span joints.
    x = Z / 2.0;
    for (int i = 1; i <= n; ++i) {
        const double h = frame.GetBeamDepth(frame.GetCantileverSectX(i));
        x += stag.m_adSegmentLength[i - 1];
        StartPage(P, W, H, a, b);
        finish(DrawCantiSect(i, x, P + T + lift(h), i + 1, 1));
    }
    return result;
}

// ---------- pages ----------

void CKxDrawPretensionSect::StartPage(const CKmPoint3d& origin, double W, double H, double a, double b)
{
    LoadFrame(origin);
    m_pageArea = CKmExtents3d(origin + CKmVector3d(a, b, 0.0), origin + CKmVector3d(a + W, b + H, 0.0));
}

void CKxDrawPretensionSect::BeginPage(const CKmPoint3d& t)
{
    m_ptTitle = t;
    m_pageMark = CKdStripCut();
    m_titleIds.RemoveAll();
    DrawTitle(t, m_strTitle, Scale(), &m_titleIds);
    m_topTables.clear();
    m_waitingTables.clear();
    m_bottomTables.clear();
    m_waitingBottomTables.clear();
    m_webTables.clear();
    m_waitingWebTables.clear();
    m_outsideWebTables.clear();
    m_outsideSeats.clear();
    m_tableEdges.clear();
    m_tableLeaders.clear();
    m_tableCells.clear();
    m_pageDims.clear();
    m_widthDim = CKdObjectId();
    m_depthDims.clear();
    m_ductChain.RemoveAll();
    m_webTopChains.RemoveAll();
    m_bottomChain.RemoveAll();
    m_widthsBelow.RemoveAll();
    m_captionIds.RemoveAll();
    m_centreLine = CKdObjectId();
    m_noteBox = CKmExtents3d();
    m_markIds.RemoveAll();
    m_webSlopeIds[0].RemoveAll();
    m_webSlopeIds[1].RemoveAll();
    m_slopeIds[0].RemoveAll();
    m_slopeIds[1].RemoveAll();
    m_ductSymbols.clear();
    CreateDimstyleByScale(Scale(), 1, CKdEnum::UnitCM);
    SetCurDimstyle(Scale());
}

void CKxDrawPretensionSect::SettlePage(double ceiling, double areaBottom, double areaTop)
{
    CKmExtents3d title;
    double need = 0.0;
    if (m_titleIds.GetSize() > 0 && CKdDraw::GetEntityGeomExtents(m_titleIds, title) != 0 && !title.ExtentsNull()) {
        const double left = std::min(title.MinPoint().x, title.MaxPoint().x);
        const double right = std::max(title.MinPoint().x, title.MaxPoint().x);
        const double bottom = std::min(title.MinPoint().y, title.MaxPoint().y);
        for (const auto& table : m_topTables)
            if (table[0] < right && table[2] > left)
                need = std::max(need, table[3] + kTitleClearance - bottom);
        const double rise = std::clamp(ceiling - m_ptTitle.y, 0.0, need);
        if (rise > 0.0)
            CKdDraw::EditEntMove(m_titleIds, CKmVector3d(0.0, rise, 0.0));
        need -= rise;
    }
    CKdObjectIdArray drawn, page;
    m_pageMark.Drawn(drawn);
    for (int i = 0; i < drawn.GetSize(); ++i)
        if (std::none_of(m_titleIds.begin(), m_titleIds.end(),
                         [&](const CKdObjectId& id) { return id == drawn[i]; }))
            page.Add(drawn[i]);
    CKmExtents3d box;
    if (page.GetSize() == 0 || CKdDraw::GetEntityGeomExtents(page, box) == 0 || box.ExtentsNull())
        return;
    const double top = std::max(box.MinPoint().y, box.MaxPoint().y);
    const double bottom = std::min(box.MinPoint().y, box.MaxPoint().y);
    const double drop = std::min(std::max(need, top - areaTop), bottom - areaBottom);
    if (drop > 0.0)
        CKdDraw::EditEntMove(page, CKmVector3d(0.0, -drop, 0.0));
}

int CKxDrawPretensionSect::DrawPierTopSect(double x, const CKmPoint3d& t)
{
    int a = 0, b = 0;
    GetPierTopSectNum(a, b);
    m_strTitle = Title(a, b);
    BeginPage(t);
    DrawPierTopOutline(t - CKmVector3d(0.0, kOutlineDrop, 0.0));

    CKxPointArray all, topLeft, topRight, webLeft, webRight;
    std::vector<CKxPointArray> midWeb(static_cast<size_t>(std::max(0, Cells() - 1)));
    CKxPointArray codePoints[kCodeGroups];
    CStringArray codeTexts[kCodeGroups];
    DrawCantiBundle(-1, x, all, topLeft, topRight, webLeft, webRight, midWeb, codePoints, codeTexts);
    FitAnchors();
    DrawSectDim();
    DimWebWidth(0);
    DimBundleChain(all);
    DimTopBundle(topLeft, 1);
    DimTopBundle(topRight, 0);
    DimSideWebBundle(webLeft, 1);
    DimSideWebBundle(webRight, 0);
    DimMidWebBundle(midWeb);
    StackRows(1);
    StackRows(-1);
    DrawNoteUnderSection();
    return 1;
}

int CKxDrawPretensionSect::DrawZeroEndSect(double x, const CKmPoint3d& t)
{
    int a = 0, b = 0;
    GetZeroEndSectNum(a, b);
    m_strTitle.Format(L"%d-%d，%d-%d", a, a, b, b);
    BeginPage(t);
    DrawZeroEndOutline(t - CKmVector3d(0.0, kOutlineDrop, 0.0));

    CKxPointArray all, topLeft, topRight, webLeft, webRight;
    std::vector<CKxPointArray> midWeb(static_cast<size_t>(std::max(0, Cells() - 1)));
    CKxPointArray codePoints[kCodeGroups];
    CStringArray codeTexts[kCodeGroups];
    DrawCantiBundle(0, x, all, topLeft, topRight, webLeft, webRight, midWeb, codePoints, codeTexts);
    FitAnchors();
    DrawSectDim();
    DimWebWidth(1);
    DimBundleChain(all);
    DimTopBundle(topLeft, 1);
    DimTopBundle(topRight, 0);
    DimSideWebBundle(webLeft, 1);
    DimSideWebBundle(webRight, 0);
    DimMidWebBundle(midWeb);
    StackRows(1);
    StackRows(-1);
    DrawNoteUnderSection();
    return 1;
}

int CKxDrawPretensionSect::DrawCantiSect(int i, double x, const CKmPoint3d& t, int k, int span)
{
    int m = 0, p = 0;
    GetCantiSectNum(m, p, k);
    m_strTitle = span == 1 ? Title(p, p) : Title(m, m);
    BeginPage(t);
    DrawCantiOutline(t - CKmVector3d(0.0, kOutlineDrop, 0.0), k);

    CKxPointArray all, topLeft, topRight, webLeft, webRight;
    std::vector<CKxPointArray> midWeb(static_cast<size_t>(std::max(0, Cells() - 1)));
    CKxPointArray codePoints[kCodeGroups];
    CStringArray codeTexts[kCodeGroups];
    if (DrawCantiBundle(i, x, all, topLeft, topRight, webLeft, webRight, midWeb, codePoints, codeTexts) == 0)
        return 0;
    CKxPointArray closureTop, bottom;
    if (span == 0) {
        if (DrawSideTBundle(x, closureTop) == 0 || DrawSideBBundle(x, bottom) == 0)
            return 0;
    } else {
        if (DrawMidTBundle(x, closureTop) == 0 || DrawMidBBundle(x, bottom) == 0)
            return 0;
    }
    FitAnchors();
    DrawSectDim();
    DimWebWidth(k);
    all.Append(closureTop);
    DimBundleChain(all);
    DimTopBundle(topLeft, 1);
    DimTopBundle(topRight, 0);
    DimSideWebBundle(webLeft, 1);
    DimSideWebBundle(webRight, 0);
    DimMidWebBundle(midWeb);
    StackRows(1);
    DimBottomBundle(bottom);
    StackRows(-1);
    return 1;
}

int CKxDrawPretensionSect::DrawBeamEndSect(const CKmPoint3d& t)
{
    m_strTitle = Title(1, 1);
    BeginPage(t);
    DrawBeamEndOutline(t - CKmVector3d(0.0, kOutlineDrop, 0.0));
    const double x = m_work.m_SpanLayout.m_dSideSpan;
    CKxPointArray top, bottom;
    if (DrawBeamEndSideT(x, top) == 0 || DrawBeamEndSideB(x, bottom) == 0)
        return 0;
    FitAnchors();
    DimBeamEndSect();
    DimBundleChain(top);
    StackRows(1);
    DimBottomBundle(bottom);
    StackRows(-1);
    return 1;
}

// ---------- notes and the anchored-duct symbol ----------

int CKxDrawPretensionSect::AnchorSize(int diameter)
{
    static constexpr int kSizes[] = {12, 12, 15, 15, 17, 21, 28};
    if (diameter < 0 || diameter >= static_cast<int>(std::size(kSizes)))
        return kSizes[0];
    return kSizes[diameter];
}

CString CKxDrawPretensionSect::AnchorType(const CKxStrandSpecifications& strands)
{
    return CKmStringOperator::GetRealString(AnchorSize(static_cast<int>(strands.GetDiameter())), -3) + L"-" +
           CKmStringOperator::GetRealString(strands.GetDefaultProngNum(), -3);
}

int CKxDrawPretensionSect::NewDuctSymbol(const CKmPoint3d& c, int kind, const CString& code)
{
    const auto at = [&](const DuctSymbol& s) {
        return CKmRealOperator::RealEqual(s.centre.x, c.x, -1.0, -1.0) &&
               CKmRealOperator::RealEqual(s.centre.y, c.y, -1.0, -1.0);
    };
    int beneath = 0;
    for (const DuctSymbol& s : m_ductSymbols) {
        if (!at(s))
            continue;
        if (s.code == code && s.kind == kind)
            return -1;
        if (s.code != code && (s.kind == 2) == (kind == 2))
            ++beneath;
    }
    m_ductSymbols.push_back({c, kind, code, 0.0, 1.0, {}});
    return beneath;
}

void CKxDrawPretensionSect::DrawAnchorDuct(const CKmPoint3d& c, const CString& code)
{
    const int beneath = NewDuctSymbol(c, 2, code);
    if (beneath < 0)
        return;
    const double r = 100.0 / Scale() * (1.0 + kClashGrowth * beneath);
    CKdObjectIdArray ids;
    SetCurLayer(CKdEnum::LayerBundle);
    CKdDraw::CreateEntCircle(c, r, &ids);
    SetCurLayer(CKdEnum::LayerDashed);
    CKdDraw::CreateEntLine(CKmPoint3d(c.x - 1.8 * r, c.y, c.z), CKmPoint3d(c.x + 1.8 * r, c.y, c.z), &ids);
    CKdDraw::CreateEntLine(CKmPoint3d(c.x, c.y + 1.8 * r, c.z), CKmPoint3d(c.x, c.y - 1.8 * r, c.z), &ids);
    SetCurLayer(CKdEnum::LayerText);
    CKxPointArray square;
    for (const auto& [dx, dy] : {std::pair{-1.5, 1.5}, {1.5, 1.5}, {1.5, -1.5}, {-1.5, -1.5}}) {
        CKmPoint3d q(c.x + dx * r, c.y + dy * r, c.z);
        square.Add(q);
    }
    CKdDraw::CreateEntPolyline(square, nullptr, true, &ids);
    SetCurLayer(CKdEnum::LayerBundle);
    m_ductSymbols.back().radius = r;
    m_ductSymbols.back().ids = ids;
}

void CKxDrawPretensionSect::FitAnchors()
{
    // The cross's arms, 1.8 radii out (past the square's 1.5), keep this
    // part of the pitch to the next anchor's clear, so that two never meet.
    constexpr double kClear = 0.1;
    constexpr double kReach = 1.8;
    constexpr double kGrid = 1e-6;
    const auto same = [](const CKmPoint3d& a, const CKmPoint3d& b) {
        return CKmRealOperator::RealEqual(a.x, b.x, -1.0, -1.0) && CKmRealOperator::RealEqual(a.y, b.y, -1.0, -1.0);
    };
    // One factor per place: the symbols of several tendons anchored there
    // keep their steps of size; squares are upright, so the pitch that
    // counts is the larger of the offsets across and up.
    std::vector<double> factors(m_ductSymbols.size(), 1.0);
    for (size_t i = 0; i < m_ductSymbols.size(); ++i) {
        const DuctSymbol& a = m_ductSymbols[i];
        if (a.kind != 2)
            continue;
        double pitch = std::numeric_limits<double>::infinity(), largest = 0.0;
        for (const DuctSymbol& b : m_ductSymbols) {
            if (b.kind != 2)
                continue;
            if (same(a.centre, b.centre))
                largest = std::max(largest, b.radius);
            else
                pitch = std::min(pitch,
                                 std::max(std::fabs(a.centre.x - b.centre.x), std::fabs(a.centre.y - b.centre.y)));
        }
        // The radius on a grid of a millionth, and a symbol that fits within
        // one unchanged, so that a page drawn anywhere on the sheet gets the
        // same sizes.
        const double room = (1.0 - kClear) * pitch / 2.0;
        if (largest > 0.0 && kReach * largest > room + kGrid)
            factors[i] = std::round(room / kReach / kGrid) * kGrid / largest;
    }
    // One size for the section's anchors: the tightest pitch sets it, so a
    // group does not come out in as many sizes as it has neighbours.
    const double fit = factors.empty() ? 1.0 : *std::min_element(factors.begin(), factors.end());
    for (size_t i = 0; i < m_ductSymbols.size(); ++i)
        if (m_ductSymbols[i].kind == 2)
            factors[i] = fit;
    for (size_t i = 0; i < m_ductSymbols.size(); ++i) {
        DuctSymbol& a = m_ductSymbols[i];
        if (factors[i] >= 1.0)
            continue;
        CKdDraw::EditEntTransform(a.ids, CKmMatrix3d::Scaling(factors[i], a.centre));
        a.radius *= factors[i];
        a.fit = factors[i];
    }
}

std::vector<CKxDrawPretensionSect::DuctRing> CKxDrawPretensionSect::FittedRings(std::vector<DuctRing> rings) const
{
    for (DuctRing& ring : rings)
        for (const DuctSymbol& d : m_ductSymbols)
            if (d.kind == 2 && d.fit < 1.0 && CKmRealOperator::RealEqual(d.centre.x, ring.centre.x, -1.0, -1.0) &&
                CKmRealOperator::RealEqual(d.centre.y, ring.centre.y, -1.0, -1.0) &&
                std::fabs(ring.radius - d.radius / d.fit) <= 1e-9 * ring.radius) {
                ring.radius = d.radius;
                break;
            }
    return rings;
}

CStringArray CKxDrawPretensionSect::GetNoteLines() const
{
    const CKxStrandSpecifications& strands = m_bundle.m_StrandSpecifications;
    CStringArray lines;
    lines.Add(L"[*]图中尺寸均以厘米为单位。");
    lines.Add(L"[*]图中断面号的具体位置详见《主桥箱梁纵向预应力钢束构造（一）～（二）》。");
    lines.Add(CString(L"[*]图中符号         表示群锚") + AnchorType(strands) + L"型张拉锚具。");
    lines.Add(L"                    表示截面通过钢束。");
    lines.Add(L"                    表示截面备用钢束预留孔道。");
    return lines;
}

int CKxDrawPretensionSect::DrawSectNote(const CKmPoint3d& p)
{
    m_pParamDocument->m_Note.m_dLineSpace = 5.5;
    const double h = m_pParamDocument->m_Note.m_dHeight;
    const CKmPoint3d s1 = p + CKmVector3d(6.0 * h, -5.0 * h, 0.0);
    DrawAnchorDuct(s1);
    const CKmPoint3d s2 = s1 - CKmVector3d(0.0, 6.0, 0.0);
    SetCurLayer(CKdEnum::LayerBundle);
    CKdDraw::CreateEntCircle(s2, 1.0);
    const CKmPoint3d s3 = s2 - CKmVector3d(0.0, 5.0, 0.0);
    HatchCircle(s3, 1.0);
    DrawNote(p, GetNoteLines(), 10.0, 10);
    return 1;
}

void CKxDrawPretensionSect::DrawNoteUnderSection()
{
    const CKdStripCut mark;
    DrawSectNote(m_section.ptBotRight + CKmVector3d(-20.0, -30.0, 0.0));
    CKdObjectIdArray ids;
    mark.Drawn(ids);
    CKmExtents3d box;
    if (ids.GetSize() == 0 || CKdDraw::GetEntityGeomExtents(ids, box) == 0 || box.ExtentsNull())
        return;
    const double left = box.MinPoint().x, right = box.MaxPoint().x, height = box.MaxPoint().y - box.MinPoint().y;
    double top = box.MaxPoint().y;
    // Down past every table it would run into, one after the other.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto* tables : {&m_webTables, &m_bottomTables})
            for (const auto& t : *tables)
                if (t[0] < right && left < t[2] && t[1] < top && top - height < t[3]) {
                    top = t[1] - kNoteClearance;
                    moved = true;
                }
    }
    if (top < box.MaxPoint().y)
        CKdDraw::EditEntMove(ids, CKmVector3d(0.0, top - box.MaxPoint().y, 0.0));
    m_noteBox = CKmExtents3d(box.MinPoint() + CKmVector3d(0.0, top - box.MaxPoint().y, 0.0),
                             CKmPoint3d(box.MaxPoint().x, top, 0.0));
}

void CKxDrawPretensionSect::HatchCircle(const CKmPoint3d& c, double radius)
{
    SetCurLayer(CKdEnum::LayerBundle);
    CKdObjectId circle;
    CKdDraw::CreateEntCircle(c, radius, &circle);
    SetCurLayer(CKdEnum::LayerText);
    CKdDraw::CreateEntHatch(circle, 1.0, L"JIS_WOOD");
    SetCurLayer(CKdEnum::LayerBundle);
}

std::vector<CKxDrawPretensionSect::DuctRing> CKxDrawPretensionSect::DrawnRings(const CKxPointArray& points,
                                                                                const CStringArray& codes,
                                                                                double dx, const double* axis) const
{
    std::vector<DuctRing> out;
    for (int i = 0; i < points.GetSize() && i < codes.GetSize(); ++i) {
        CKmPoint3d target = points[i] + CKmVector3d(dx, 0.0, 0.0);
        if (axis != nullptr)
            target.x = 2.0 * *axis - target.x;
        const DuctSymbol* nearest = nullptr;
        size_t at = 0;
        for (size_t k = 0; k < m_ductSymbols.size(); ++k) {
            const DuctSymbol& d = m_ductSymbols[k];
            if (d.code == codes[i] &&
                (nearest == nullptr || d.centre.DistanceTo(target) < nearest->centre.DistanceTo(target))) {
                nearest = &d;
                at = k;
            }
        }
        if (nearest == nullptr)
            continue;
        // Its circle grows with each symbol of another tendon drawn there before it.
        int beneath = 0;
        for (size_t k = 0; k < at; ++k) {
            const DuctSymbol& d = m_ductSymbols[k];
            if (CKmRealOperator::RealEqual(d.centre.x, nearest->centre.x, -1.0, -1.0) &&
                CKmRealOperator::RealEqual(d.centre.y, nearest->centre.y, -1.0, -1.0) && d.code != nearest->code &&
                (d.kind == 2) == (nearest->kind == 2))
                ++beneath;
        }
        out.push_back({nearest->centre,
                       nearest->kind == 2 ? nearest->radius : DuctRadius() * (1.0 + kClashGrowth * beneath)});
    }
    return out;
}

void CKxDrawPretensionSect::Duct(const CKmPoint3d& c, bool anchored, bool spare, const CString& code)
{
    if (anchored) {
        DrawAnchorDuct(c, code);
        return;
    }
    const int beneath = NewDuctSymbol(c, spare ? 1 : 0, code);
    if (beneath < 0)
        return;
    const double r = DuctRadius() * (1.0 + kClashGrowth * beneath);
    if (spare)
        HatchCircle(c, r);
    else {
        SetCurLayer(CKdEnum::LayerBundle);
        CKdDraw::CreateEntCircle(c, r);
    }
}

void CKxDrawPretensionSect::Line(const CKmPoint3d& a, const CKmPoint3d& b) const
{
    if (!(a == b))
        CKdDraw::CreateEntLine(a, b);
}

void CKxDrawPretensionSect::Polyline(const CKxPointArray& points, bool closed) const
{
    if (points.GetSize() >= 2)
        CKdDraw::CreateEntPolyline(points, nullptr, closed);
}

GIRDERPLOT_END_NAMESPACE

#endif
