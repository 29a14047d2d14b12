#include "CKxPretensionSample.h"

#include "CKxDrawStrandTable.h"
#include "KxDimRows.h"
#include "KxLabelRoom.h"
#include "KxRefusal.h"

#include "CKxStrandBundle.h"
#include "CKxStrandTableRowItem.h"
#include "KxDownBendFit.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>

#include "MessageSink.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdGetInput.h"
#endif

#include <cmath>
#include <utility>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr int kDrawingScale = 2; // view scale 3
constexpr double kRowGap = 15.0;
constexpr double kPageBorder = 10.0;
constexpr double kBandGap = 4.0;
constexpr double kRadiusLeader = 5.0;

bool Coincide(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return CKmRealOperator::RealEqual(a.x, b.x, -1.0, -1.0) && CKmRealOperator::RealEqual(a.y, b.y, -1.0, -1.0);
}
} // namespace

CKxPretensionSample::CKxPretensionSample()
{
    m_dViewScale[0] = 50.0;
    m_dViewScale[1] = 50.0;
}

CKxPretensionSample::~CKxPretensionSample() = default;

// ---------- block sizes ----------

void CKxPretensionSample::GetPParamStepBendRange(double& w, double& h) const { w = 360.0, h = 70.0; }
void CKxPretensionSample::GetPParamTwoBendRange(double& w, double& h) const { w = 360.0, h = 70.0; }
void CKxPretensionSample::GetPParamAntiZLRange(double& w, double& h) const { w = 340.0, h = 56.0; }
void CKxPretensionSample::GetPParamAntiZRRange(double& w, double& h) const { w = 152.0, h = 56.0; }
void CKxPretensionSample::GetPParamLineRange(double& w, double& h) const { w = 140.0, h = 32.0; }
void CKxPretensionSample::GetVParamUpward2BendRange(double& w, double& h) const { w = 376.0, h = 60.0; }
void CKxPretensionSample::GetVParamDown2BendRange(double& w, double& h) const { w = 300.0, h = 60.0; }
void CKxPretensionSample::GetVParamSideDown1BendRange(double& w, double& h) const { w = 170.0, h = 60.0; }
void CKxPretensionSample::GetVParamUpward1BendRange(double& w, double& h) const { w = 210.0, h = 60.0; }
void CKxPretensionSample::GetVParamDown1BendRange(double& w, double& h) const { w = 160.0, h = 50.0; }
void CKxPretensionSample::GetVertLineRange(double& w, double& h) const { w = 160.0, h = 40.0; }
void CKxPretensionSample::GetVParamAntiZRange(double& w, double& h) const { w = 160.0, h = 50.0; }
void CKxPretensionSample::GetNoteRange(double& w, double& h) const { w = 150.0, h = 16.0; }

void CKxPretensionSample::GetRange(Range range, double& w, double& h) const
{
    switch (range) {
    case RangePStepBend: GetPParamStepBendRange(w, h); break;
    case RangePTwoBend: GetPParamTwoBendRange(w, h); break;
    case RangePAntiZL: GetPParamAntiZLRange(w, h); break;
    case RangePAntiZR: GetPParamAntiZRRange(w, h); break;
    case RangePLine: GetPParamLineRange(w, h); break;
    case RangeVUpward2Bend: GetVParamUpward2BendRange(w, h); break;
    case RangeVDown2Bend: GetVParamDown2BendRange(w, h); break;
    case RangeVSideDown1Bend: GetVParamSideDown1BendRange(w, h); break;
    case RangeVUpward1Bend: GetVParamUpward1BendRange(w, h); break;
    case RangeVDown1Bend: GetVParamDown1BendRange(w, h); break;
    case RangeVLine: GetVertLineRange(w, h); break;
    case RangeVAntiZ: GetVParamAntiZRange(w, h); break;
    }
}

const CKxStrandBundle& CKxPretensionSample::GetBundleAt(int index) const
{
    return const_cast<CKxPretensionSample*>(this)->GetBundle(index);
}

int CKxPretensionSample::GetTableRow(int, CKxStrandBundle& bundle, CKxStrandTableRowItem& row)
{
    return bundle.GetStrandRowItem(row);
}

// ---------- the procedure ----------

int CKxPretensionSample::DrawWorking(const CKmPoint3d& origin, int& pages)
{
    const double scale = m_dViewScale[kDrawingScale];
    if (!KxRefusal::ScalesPositive({scale}, GetSheetName()))
        return 0;
    const double f = 1000.0 / scale;

    // 1. Scale.
    ResetParam(f);
    m_Bundle.ParamScale(f);
    m_Bundle.SetContourData(&m_Contour);
    m_Bundle.SetSpecifications(&m_Bundle.m_StrandSpecifications);
    CreateDimstyleByScale(scale, 1, CKdEnum::UnitCM);

    // 2. Collect shapes: first appearance in the elevation walk, then in the
    // plan walk.
    const std::vector<Shape> shapes = GetShapes();
    std::vector<bool> registered(shapes.size(), false);
    CKxPointArray shapeBlocks;
    std::vector<const Shape*> drawn;
    for (int walk = 0; walk < 2; ++walk) {
        const bool plan = walk == 1;
        for (int i = 0; i < GetBundleCount(); ++i) {
            const CKxStrandBundle& bundle = GetBundleAt(i);
            const int style = plan ? bundle.GetPStrandStyle() : bundle.GetVStrandStyle();
            for (size_t s = 0; s < shapes.size(); ++s) {
                if (shapes[s].plan != plan || shapes[s].style != style || registered[s])
                    continue;
                registered[s] = true;
                CKmPoint3d size(shapes[s].width, shapes[s].height, 0.0);
                shapeBlocks.Add(size);
                drawn.push_back(&shapes[s]);
            }
        }
    }
    m_Bundle.ParamScale(1.0 / f);

    // 3. Fill the parameter tables (project units).
    CKxPointArray tableBlocks;
    std::vector<CKxDrawStrandTable> tables(GetTableCount());
#if !KXPLOT_PREVIEW_BUILD
    for (CKxDrawStrandTable& table : tables)
        table.InitByDocument(this);
    for (int t = 0; t < GetTableCount(); ++t) {
        for (int i = 0; i < GetBundleCount(); ++i) {
            CKxStrandTableRowItem row;
            if (GetTableRow(t, GetBundle(i), row) == 0) {
                if (DownBendPastMiddle(GetBundle(i)))
                    ReportRow(L"错误", L"竖弯段超过钢束半长（预留长度过大）", GetBundle(i));
                else
                    ReportRow(L"内部错误", L"参数表行未能生成", GetBundle(i));
                return 0;
            }
            tables[t].AddRow(row);
            if (row.GetSize() < 2) {
                ReportRow(L"错误", L"参数表行不足两格", GetBundle(i));
                return 0;
            }
        }
        CKmPoint3d size;
        tables[t].GetTableSize(size.x, size.y);
        tableBlocks.Add(size);
    }
#endif

    // 4. Lay out.
    bool notes = true;
    CKxPointArray pageOrigins;
    AnalyseLayout(shapeBlocks, tableBlocks, pageOrigins, GetTwoColumns(), notes);
    pages = pageOrigins.GetSize();
    MoveTheArray(origin, shapeBlocks, tableBlocks, pageOrigins);

    // 5. Draw shapes with the tendon set in drawing units.
    m_Bundle.ParamScale(f);
    for (size_t i = 0; i < drawn.size(); ++i) {
        DrawShape(*drawn[i], shapeBlocks[static_cast<int>(i)]);
        LayChainRows();
        SeatRadii();
    }
    m_Bundle.ParamScale(1.0 / f);

#if !KXPLOT_PREVIEW_BUILD
    // 6. Tables.
    for (int t = 0; t < GetTableCount(); ++t)
        tables[t].DrawStrandTable(tableBlocks[t], GetTableTitle(t));

    // 7. Frames and notes, last page first.
    for (int p = pageOrigins.GetSize() - 1; p >= 0; --p) {
        LoadFrame(pageOrigins[p]);
        DrawCurNote(pageOrigins[p], p != 0 || !notes);
    }
#endif
    return 1;
}

void CKxPretensionSample::ReportRow(const CString& box, const CString& what, CKxStrandBundle& bundle) const
{
#if !KXPLOT_PREVIEW_BUILD
    CString line;
    line.Format(L"%s：钢束%s的%s，未绘制！\n", static_cast<const wchar_t*>(GetSheetName()),
                static_cast<const wchar_t*>(bundle.GetBundleCode()), static_cast<const wchar_t*>(what));
    CKdGetInput::PrintError(line);
    AfxMessageBox(box, MB_OK);
#else
    (void)box, (void)what, (void)bundle;
#endif
}

// ---------- notes ----------

CStringArray CKxPretensionSample::GetNoteLines() const
{
    CStringArray lines;
    lines.Add(L"[*]本图尺寸除角度以°为单位外，其余均以厘米为单位。");
    AddFamilyNotes(lines);
    lines.Add(L"[*]单个张拉端工作长度为100厘米，钢束下料长度已经计入工作长度。");
    AddLaterNotes(lines);
    lines.Add(L"[*]预应力张拉采用张拉吨位与伸长量双控，以张拉力控制");
    lines.Add(L"为主，锚下张拉控制应力为0.75fpk=1395MPa。");
    return lines;
}

void CKxPretensionSample::DrawCurNote(CKmPoint3d pageOrigin, bool inBand)
{
    const CStringArray lines = GetNoteLines();
#if !KXPLOT_PREVIEW_BUILD
    double w = 0.0, h = 0.0;
    GetNoteRange(w, h);
    if (inBand) {
        const CKmPoint3d at = pageOrigin + CKmVector3d(m_dFrameMarginX + (m_dFrameWidth - w) / 2.0,
                                                       m_dFrameMarginY + kBandGap + h, 0.0);
        DrawNote(at, lines, 1000.0, 3);
    } else {
        const CKmPoint3d at = pageOrigin + CKmVector3d(m_dFrameMarginX + m_dFrameWidth - w / 2.0 - 40.0,
                                                       m_dFrameMarginY + kBandGap + 2.0 * h + 10.0, 0.0);
        DrawNote(at, lines, 1000.0, 100);
    }
#else
    (void)pageOrigin, (void)inBand;
#endif
}

// ---------- jacking end and code lists ----------

void CKxPretensionSample::DrawAnchorStretch(const CKmPoint3d& point, double angle) const
{
    const double f = GetFactor();
    const double length = 50.0 / f;
    const double width = 10.0 / f;
    SetCurLayer(CKdEnum::LayerAnchor);
    const double d = std::hypot(length / 2.0, width / 2.0);
    const double t = std::atan(width / length);
    CKxPointArray corners;
    for (double a : {angle + t, angle + M_PI - t, angle + t + M_PI, angle - t}) {
        CKmPoint3d corner = point + CKmVector3d(d * std::cos(a), d * std::sin(a), 0.0);
        corner.z = 0.0;
        corners.Add(corner);
    }
    CKdDraw::CreateEntHatch(corners, 1.0, L"SOLID");
}

CString CKxPretensionSample::GetCodeTitle(const CKxIntArray& numbers, const CString& code) const
{
    CString list;
    const wchar_t* c = code;
    int i = 0;
    while (i < numbers.GetSize()) {
        // Tendons that share a number are listed once.
        int j = i;
        while (j + 1 < numbers.GetSize() &&
               (numbers[j + 1] == numbers[j] + 1 || numbers[j + 1] == numbers[j]))
            ++j;
        CString run;
        if (numbers[j] != numbers[i])
            run.Format(L"%s%d~%s%d", c, numbers[i], c, numbers[j]);
        else if (CKxStrandBundle::BundleIsReserved(numbers[i]))
            run.Format(L"%sy", c);
        else
            run.Format(L"%s%d", c, numbers[i]);
        if (!list.IsEmpty())
            list += L"、";
        list += run;
        i = j + 1;
    }
    return list;
}

CString CKxPretensionSample::GetStyleCodes(bool plan, int style) const
{
    CKxIntArray numbers;
    for (int i = 0; i < GetBundleCount(); ++i) {
        const CKxStrandBundle& bundle = GetBundleAt(i);
        if ((plan ? bundle.GetPStrandStyle() : bundle.GetVStrandStyle()) == style)
            numbers.Add(bundle.GetBundleNum());
    }
    return numbers.GetSize() == 0 ? CString(L" ") : GetCodeTitle(numbers, GetCode());
}

CString CKxPretensionSample::GetStyleTitle(bool plan, int style, const wchar_t* pattern) const
{
    const CString codes = GetStyleCodes(plan, style);
    if (codes == L" ")
        return codes;
    CString title;
    title.Format(pattern, static_cast<const wchar_t*>(codes));
    return title;
}

// ---------- layout ----------

void CKxPretensionSample::AnalyseLayout(CKxPointArray& shapes, CKxPointArray& tables, CKxPointArray& pages,
                                        bool twoColumns, bool& notes) const
{
    CKxRealArray heights;
    GetRowHeighArray(shapes, tables, heights, twoColumns);
    CKxPointArray rows;
    AnalyseLayoutV(heights, rows, pages, twoColumns, shapes.GetSize(), notes);
    if (twoColumns)
        RestoreXCoord(shapes, rows);
    const int n = shapes.GetSize();
    for (int k = 0; k < tables.GetSize(); ++k)
        tables[k] = rows[n + k];
    for (int i = 0; i < n; ++i)
        shapes[i] = rows[i];
}

void CKxPretensionSample::GetRowHeighArray(const CKxPointArray& shapes, const CKxPointArray& tables,
                                           CKxRealArray& heights, bool twoColumns) const
{
    const int n = shapes.GetSize();
    if (twoColumns) {
        for (int i = 0; i < n; i += 2)
            heights.Add(i + 1 < n ? std::max(shapes[i].y, shapes[i + 1].y) : shapes[i].y);
    } else {
        for (int i = 0; i < n; ++i)
            heights.Add(shapes[i].y);
    }
    for (int k = 0; k < tables.GetSize(); ++k)
        heights.Add(tables[k].y);
}

void CKxPretensionSample::AnalyseLayoutV(const CKxRealArray& heights, CKxPointArray& rows, CKxPointArray& pages,
                                         bool twoColumns, int shapeCount, bool& notes) const
{
    double noteW = 0.0, noteH = 0.0;
    GetNoteRange(noteW, noteH);
    const double usable = m_dFrameHeight - noteH - kPageBorder - kBandGap;
    CKmPoint3d origin;
    pages.Add(origin);
    CKxIntArray rowPages;
    int page = 0;
    double room = usable;
    bool holdsRow = false;
    bool closed = false; // an over-tall row filled the page
    for (int i = 0; i < heights.GetSize(); ++i) {
        const double h = heights[i];
        if (closed || (holdsRow && CKmRealOperator::RealCompare(room, h, -1.0, -1.0) <= 0)) {
            ++page;
            origin.x += kPagePitch;
            pages.Add(origin);
            room = usable;
            holdsRow = false;
            closed = false;
        }
        // A row taller than an empty page stands alone on it.
        if (CKmRealOperator::RealCompare(room, h, -1.0, -1.0) > 0)
            room -= h + kRowGap;
        else
            closed = true;
        rowPages.Add(page);
        holdsRow = true;
    }
    AnalyseLayoutY(heights, rowPages, rows, pages);

    const int r = (shapeCount + 1) / 2;
    notes = twoColumns && shapeCount % 2 == 1 && r < heights.GetSize() && rowPages[r] != 0 && rowPages[r - 1] == 0;
    if (notes) {
        for (int j = 0; j < r; ++j)
            rows[j].y -= (j + 1) * noteH / r;
    }
}

void CKxPretensionSample::AnalyseLayoutY(const CKxRealArray& heights, const CKxIntArray& rowPages,
                                         CKxPointArray& rows, CKxPointArray&) const
{
    double noteW = 0.0, noteH = 0.0;
    GetNoteRange(noteW, noteH);
    rows.SetSize(heights.GetSize());
    int first = 0;
    while (first < heights.GetSize()) {
        const int p = rowPages[first];
        int last = first;
        while (last + 1 < heights.GetSize() && rowPages[last + 1] == p)
            ++last;
        const int n = last - first + 1;
        double used = 2.0 * kPageBorder + kRowGap * (n - 1);
        for (int i = first; i <= last; ++i)
            used += heights[i];
        const double spare = (m_dFrameHeight - noteH - used) / (n + 1);
        const double x = m_dFrameMarginX + m_dFrameWidth / 2.0 + kPagePitch * p;
        double y = m_dFrameMarginY + m_dFrameHeight - (kPageBorder + spare);
        for (int i = first; i <= last; ++i) {
            if (i > first)
                y -= heights[i - 1] + kRowGap + spare;
            rows[i] = CKmPoint3d(x, y, 0.0);
        }
        first = last + 1;
    }
}

void CKxPretensionSample::RestoreXCoord(const CKxPointArray& shapes, CKxPointArray& rows) const
{
    const int n = shapes.GetSize();
    const int shapeRows = (n + 1) / 2;
    const double side = m_dFrameWidth / 4.0 + 5.0;
    CKxPointArray blocks;
    for (int r = 0; r < shapeRows; ++r) {
        CKmPoint3d left = rows[r] - CKmVector3d(side, 0.0, 0.0);
        blocks.Add(left);
        if (2 * r + 1 < n) {
            CKmPoint3d right = rows[r] + CKmVector3d(side, 0.0, 0.0);
            blocks.Add(right);
        }
    }
    for (int k = shapeRows; k < rows.GetSize(); ++k)
        blocks.Add(rows[k]);
    rows = blocks;
}

void CKxPretensionSample::MoveTheArray(const CKmPoint3d& origin, CKxPointArray& a, CKxPointArray& b,
                                       CKxPointArray& c)
{
    for (CKxPointArray* list : {&a, &b, &c}) {
        for (int i = 0; i < list->GetSize(); ++i) {
            (*list)[i].x += origin.x;
            (*list)[i].y += origin.y;
        }
    }
}

// ---------- drawing steps ----------

double CKxPretensionSample::GetFactor() const
{
    return 1000.0 / m_dViewScale[kDrawingScale];
}

double CKxPretensionSample::DrawnReserve(double value) const
{
    if constexpr (KxPlotBuild::kPreview)
        return value;
    return std::min(value, kMaxDrawnReserve * GetFactor());
}

void CKxPretensionSample::BeginShape(const CKmPoint3d& position, const CString& title, const CString& side,
                                     bool previewTitle)
{
    CreateDimstyleByScale(m_dViewScale[0], 1, CKdEnum::UnitCM);
    if (!KxPlotBuild::kPreview || previewTitle)
        DrawTitle(position, title, side);
}

void CKxPretensionSample::Layer(CKdEnum::Layer layer) const
{
    SetCurLayer(layer);
}

void CKxPretensionSample::Line(const CKmPoint3d& a, const CKmPoint3d& b) const
{
    if (!Coincide(a, b))
        CKdDraw::CreateEntLine(a, b);
}

void CKxPretensionSample::DrawBendPath(const CKmPoint3d& start, const std::vector<KxFillet>& bends,
                                       const CKmPoint3d& end, const std::vector<CString>& radii)
{
    Layer(CKdEnum::LayerAnchor);
    CKmPoint3d from = start;
    for (const KxFillet& bend : bends) {
        Line(from, bend.first);
        if (bend.formed) {
            // Counter-clockwise from one tangent point to the other: the short arc.
            const CKmVector3d a = bend.first - bend.centre;
            const CKmVector3d b = bend.second - bend.centre;
            const bool forward = a.x * b.y - a.y * b.x > 0.0;
            const double r = std::hypot(a.x, a.y);
            CKdDraw::CreateEntArc(bend.centre, forward ? bend.first : bend.second, forward ? bend.second : bend.first,
                                  r);
        }
        from = bend.second;
    }
    Line(from, end);
    Layer(CKdEnum::LayerDim);
    for (size_t i = 0; i < bends.size() && i < radii.size(); ++i) {
        if (bends[i].formed && !radii[i].IsEmpty())
            Radial(bends[i], radii[i]);
    }
    Layer(CKdEnum::LayerDashed);
    for (const KxFillet& bend : bends) {
        if (bend.formed) {
            Line(bend.first, bend.vertex);
            Line(bend.vertex, bend.second);
        }
    }
    Layer(CKdEnum::LayerChamfer);
    for (const KxFillet& bend : bends) {
        if (bend.formed) {
            for (const CKmPoint3d* p : {&bend.first, &bend.vertex, &bend.second})
                CKdDraw::CreateEntCircle(*p, kMarkRadius);
        }
    }
}

void CKxPretensionSample::Radial(const KxFillet& fillet, const CString& text) const
{
    CKmPoint3d middle;
    if (CKmCurrency::GetAngleEqualPoint(fillet.centre, fillet.first, fillet.second, middle) == 0)
        return;
    CKdObjectId id;
    if (CKdDraw::CreateEntRadialDimension(fillet.centre, middle, kRadiusLeader, text, &id) != 0 && !id.IsNull())
        m_radii.push_back({id, fillet.centre, middle, fillet.first, fillet.second});
}

void CKxPretensionSample::Radial(const CKmPoint3d& centre, const CKmPoint3d& onArc, const CString& text) const
{
    // The host draws a leader into the arc as a line from the centre with
    // the text at mid-radius, far off a detail of these radii: the label
    // stands on a leader 5 long outside the arc.
    CKdObjectId id;
    if (CKdDraw::CreateEntRadialDimension(centre, onArc, kRadiusLeader, text, &id) != 0 && !id.IsNull())
        m_radii.push_back({id, centre, onArc, onArc, onArc});
}

#if KXPLOT_PREVIEW_BUILD
// The preview keeps its radius labels where they were drawn.
void CKxPretensionSample::SeatRadii()
{
    m_radii.clear();
    m_dims.clear();
}
#else
void CKxPretensionSample::SeatRadii()
{
    constexpr double kGap = 0.5;
    KxLabelRoom room;
    for (const auto& [id, mode] : m_dims) {
        CKmPoint3d a, b, on;
        if (CKdDraw::GetAlignDimEntPoint(id, &a, &b, &on, nullptr) == 0)
            continue;
        const bool vertical = mode == CKdEnum::DimVertical;
        const CKmPoint3d fa = vertical ? CKmPoint3d(on.x, a.y, 0.0) : CKmPoint3d(a.x, on.y, 0.0);
        const CKmPoint3d fb = vertical ? CKmPoint3d(on.x, b.y, 0.0) : CKmPoint3d(b.x, on.y, 0.0);
        room.AddLine(a, fa);
        room.AddLine(b, fb);
        room.AddLine(fa, fb);
        // An arrow stands on either side of its end: outside a short span,
        // on the line drawn on past it.
        const double h = CKdDraw::GetDimTextHeight(id);
        for (const CKmPoint3d& end : {fa, fb}) {
            KxTextRect arrow;
            arrow.centre = end;
            arrow.along = vertical ? CKmVector3d(0.0, 1.0, 0.0) : CKmVector3d(1.0, 0.0, 0.0);
            arrow.halfLength = 2.0 * h;
            arrow.halfHeight = 0.2 * h;
            room.AddFixed(arrow);
        }
        CKmExtents3d box;
        if (CKdDraw::GetDimTextBox(id, box) != 0)
            room.AddFixed(KxUprightRect(box));
    }
    for (const RadiusLabel& r : m_radii) {
        CKmExtents3d box;
        if (CKdDraw::GetDimTextBox(r.id, box) == 0)
            continue;
        const auto outward = [&r](const CKmPoint3d& chord) {
            CKmVector3d u = chord - r.centre;
            const double l = std::hypot(u.x, u.y);
            return l > 0.0 ? u * (1.0 / l) : u;
        };
        // The text stands beside the leader's end, on the side the leader points to.
        const CKmVector3d u0 = outward(r.chord);
        const CKmPoint3d end0 = r.chord + u0 * kRadiusLeader;
        const CKmPoint3d mid((box.MinPoint().x + box.MaxPoint().x) / 2.0, (box.MinPoint().y + box.MaxPoint().y) / 2.0,
                             0.0);
        const CKmVector3d off = mid - end0;
        const double radius = std::hypot(r.chord.x - r.centre.x, r.chord.y - r.centre.y);
        const double a0 = std::atan2(r.first.y - r.centre.y, r.first.x - r.centre.x);
        const double sweep = std::remainder(std::atan2(r.second.y - r.centre.y, r.second.x - r.centre.x) - a0,
                                            2.0 * M_PI);
        std::vector<std::pair<CKmPoint3d, double>> places;
        for (const double t : {0.5, 0.3, 0.7, 0.15, 0.85}) {
            const CKmPoint3d chord = t == 0.5 ? r.chord
                                              : r.centre + CKmVector3d(radius * std::cos(a0 + t * sweep),
                                                                       radius * std::sin(a0 + t * sweep), 0.0);
            for (const double leader : {kRadiusLeader, kRadiusLeader + 3.0, kRadiusLeader + 6.0})
                places.emplace_back(chord, leader);
            if (sweep == 0.0)
                break;
        }
        std::vector<KxTextRect> rects;
        for (const auto& [chord, leader] : places) {
            const CKmVector3d u = outward(chord);
            const bool flipped = (u.x < -1e-9) != (u0.x < -1e-9);
            KxTextRect rect = KxUprightRect(box);
            rect.centre = chord + u * leader + CKmVector3d(flipped ? -off.x : off.x, off.y, 0.0);
            rects.push_back(rect);
        }
        const KxSeat seat = room.Seat(L"DYT radius", rects, kGap, r.id, 0.0);
        if (seat.index != 0)
            CKdDraw::EditDimRadialChord(r.id, places[seat.index].first, places[seat.index].second);
    }
    m_radii.clear();
    m_dims.clear();
}
#endif

void CKxPretensionSample::Dim(const CKmPoint3d& a, const CKmPoint3d& b, int mode, double offset,
                              const CString& text, double shift) const
{
    CKdObjectId id;
    if (CKdDraw::CreateEntAlignDimension(a, b, static_cast<CKdEnum::DimMode>(mode), shift, offset, text, &id) != 0 &&
        !id.IsNull())
        m_dims.emplace_back(id, mode);
}

void CKxPretensionSample::DimRow(const std::vector<CKmPoint3d>& points, int mode, double offset,
                                 const std::vector<CString>& labels, double shift) const
{
    for (size_t i = 0; i + 1 < points.size(); ++i)
        Dim(points[i], points[i + 1], mode, offset, i < labels.size() ? labels[i] : CString(), shift);
}

void CKxPretensionSample::DimFourBendLengths(const std::vector<CKmPoint3d>& path, double y) const
{
    const CKmPoint3d& start = path.front();
    const CKmPoint3d& end = path.back();
    Dim(CKmPoint3d(start.x, y, 0.0), CKmPoint3d(end.x, y, 0.0), 1, -9.0, L"L");
    DimRow({CKmPoint3d(start.x, y, 0.0), CKmPoint3d(path[2].x, y, 0.0), CKmPoint3d(path[5].x, y, 0.0),
            CKmPoint3d(path[8].x, y, 0.0), CKmPoint3d(path[11].x, y, 0.0), end},
           1, -4.0, {L"L11", L"L12", L"L15", L"L14", L"L13"});
}

void CKxPretensionSample::Chain(const std::vector<CKmPoint3d>& points, int mode, double shift, double offset,
                                CKdContinueDimInfo& info, const std::vector<CString>& labels) const
{
    CKxPointArray chain;
    for (CKmPoint3d p : points)
        chain.Add(p);
#if KXPLOT_PREVIEW_BUILD
    // The preview labels the spans the chain keeps (it drops zero spans).
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(chain, static_cast<CKdEnum::DimMode>(mode), shift, offset, &info, &ids);
    int id = 0;
    for (size_t i = 0; i + 1 < points.size() && id < ids.GetSize(); ++i) {
        const double span = mode == CKdEnum::DimHorizontal ? points[i + 1].x - points[i].x
                                                           : points[i + 1].y - points[i].y;
        if (CKmRealOperator::IsZero(span, -1.0, -1.0))
            continue;
        if (i < labels.size())
            CKdDraw::EditDimText(ids[id], labels[i]);
        ++id;
    }
#else
    // The texts it prints: the labels, one per span (a span without one
    // prints its length), whole; a text that meets the one before it, or
    // stands nearer than the gap, steps across the line beside the chain.
    CStringArray texts;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        texts.Add(i < labels.size() ? labels[i] : CString());
    info.SetRelaceString(&texts);
    info.m_bFitTexts = 0;
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(chain, static_cast<CKdEnum::DimMode>(mode), shift, offset, &info, &ids);
    info.SetRelaceString(nullptr);
    KxLabelRoom room;
    std::vector<CKdObjectId> drawn;
    for (int i = 0; i < ids.GetSize(); ++i) {
        room.SeatDimText(CKdDraw(), L"Chain", ids[i], static_cast<CKdEnum::DimMode>(mode), {KxStagger{1, 1, true}});
        m_dims.emplace_back(ids[i], mode);
        drawn.push_back(ids[i]);
    }
    m_chains.emplace_back(std::move(drawn), mode);
#endif
}

#if KXPLOT_PREVIEW_BUILD
// The preview keeps its dimensions where they were drawn.
void CKxPretensionSample::LayChainRows()
{
    m_chains.clear();
}
#else
void CKxPretensionSample::LayChainRows()
{
    constexpr double kTouch = 1e-6;
    for (const auto& [chain, mode] : m_chains) {
        if (chain.empty() || (mode != CKdEnum::DimVertical && mode != CKdEnum::DimHorizontal))
            continue;
        const bool vertical = mode == CKdEnum::DimVertical;
        const auto across = [vertical](const CKmPoint3d& p) { return vertical ? p.x : p.y; };
        const auto along = [vertical](const CKmPoint3d& p) { return vertical ? p.y : p.x; };
        CKmPoint3d a, b, on;
        if (CKdDraw::GetAlignDimEntPoint(chain.front(), &a, &b, &on, nullptr) == 0)
            continue;
        const double base = across(a);
        const double side = across(on) < base ? -1.0 : 1.0;
        // The chain's reach along its line and how far out its line stands.
        double lo = 1e300, hi = -1e300, out = 0.0;
        for (const CKdObjectId& id : chain) {
            if (CKdDraw::GetAlignDimEntPoint(id, &a, &b, &on, nullptr) == 0)
                continue;
            lo = std::min({lo, along(a), along(b)});
            hi = std::max({hi, along(a), along(b)});
            out = std::max(out, (across(on) - base) * side);
        }
        // The shape's other dimensions along the chain, further out on its side.
        std::vector<std::pair<double, CKdObjectId>> outer;
        for (const auto& [id, m] : m_dims) {
            if (m != mode || std::find(chain.begin(), chain.end(), id) != chain.end() ||
                CKdDraw::GetAlignDimEntPoint(id, &a, &b, &on, nullptr) == 0)
                continue;
            const double distance = (across(on) - base) * side;
            if (distance > out + kTouch && std::max(along(a), along(b)) > lo + kTouch &&
                std::min(along(a), along(b)) < hi - kTouch)
                outer.emplace_back(distance, id);
        }
        if (outer.empty())
            continue;
        std::stable_sort(outer.begin(), outer.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        KxDimRows rows(CKdDraw(), static_cast<CKdEnum::DimMode>(mode), base, side);
        CKdObjectIdArray row;
        for (const CKdObjectId& id : chain)
            row.Add(id);
        rows.Add(row);
        // Dimensions at one distance make one row.
        for (size_t i = 0; i < outer.size();) {
            row.RemoveAll();
            const double distance = outer[i].first;
            for (; i < outer.size() && outer[i].first < distance + kTouch; ++i)
                row.Add(outer[i].second);
            rows.Add(row);
        }
    }
    m_chains.clear();
}
#endif

void CKxPretensionSample::Angle(const CKmPoint3d& vertex, const CKmPoint3d& a, const CKmPoint3d& b,
                                const CString& text, double arrow) const
{
    // A leg point on the vertex (a sharp, collapsed bend) gives no angle.
    if (Coincide(vertex, a) || Coincide(vertex, b))
        return;
    CKdObjectId id;
    if (CKdDraw::CreateEntAngleDimension(vertex, a, b, true, true, text, &id) != 0)
        CKdDraw::EditDimArrowSize(id, arrow);
}

void CKxPretensionSample::Leader(const CKmPoint3d& point, double dx, double dy, const CString& upper,
                                 const CString& lower) const
{
    DrawLeader(point, dx, dy, upper, lower, CKdEnum::DirectHorizontal);
}

void CKxPretensionSample::Jack(const CKmPoint3d& point, double angle, double dx, double dy) const
{
    DrawAnchorStretch(point, angle);
    Leader(point, dx, dy, L"张拉端");
}

void CKxPretensionSample::SlabText(const CKmPoint3d& point, const CString& text) const
{
    const CKdParamText& group = m_pParamDocument->m_Text;
    CKdDraw::CreateEntText(text, point, group.m_dNormalHeight, group.m_dWidthFactor, 0.0, CKdObjectId(),
                           CKdEnum::AlignBottomCenter);
}

void CKxPretensionSample::AlignText(const CKmPoint3d& a, const CKmPoint3d& b, const CString& text) const
{
    DrawAlignSteelCode(a, b, text, 0);
}

void CKxPretensionSample::BottomSlab(const CKmPoint3d* points, int count, double previewLift, int label) const
{
    Layer(CKdEnum::LayerOutline);
    for (int i = 0; i + 1 < count; ++i)
        Line(points[i], points[i + 1]);
    if constexpr (KxPlotBuild::kPreview)
    {
        const CKmVector3d up(0.0, previewLift, 0.0);
        for (int i = 0; i + 1 < count; ++i)
            Line(points[i] + up, points[i + 1] + up);
    }
    AlignText(points[label], points[label + 1], L"箱梁底板底层");
}

CString CKxPretensionSample::LengthText(double value) const
{
    return CKmStringOperator::GetRealString(m_dViewScale[kDrawingScale] / 10.0 * value, -3);
}

CString CKxPretensionSample::CentimetreText(double metres)
{
    return CKmStringOperator::GetRealString(metres * 100.0, -3);
}

GIRDERPLOT_END_NAMESPACE
