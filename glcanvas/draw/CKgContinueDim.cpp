#include "CKgContinueDim.h"

#include "CKgDatabase.h"
#include "CKgDraw.h"

#include "CKmPolyline.h"

#include <cmath>

CKgContinueDim::CKgContinueDim(const std::vector<CKmPoint3d>& points, CKgEnum::DimMode mode, double gap,
                               double distance, const CKdContinueDimInfo* info)
    : CKdContinueDimLayout(points, mode, info), m_mode(mode), m_dGap(gap), m_dDistance(distance)
{
}

int CKgContinueDim::ReadStyle(const CKgDraw& draw)
{
    double factor = 1.0;
    int precision = 0;
    int trim = 1;
    if (!draw.GetDimStyleParam(draw.GetCurrentDimStyleId(), factor, precision, trim))
        return 0;
    SetStyle(factor, precision, trim);
    return 1;
}

int CKgContinueDim::Create(const CKgDraw& draw)
{
    ReadStyle(draw);
    TakeReplaceTexts();
    if (!PreparePoints())
        return 0;
    MergeSpans(SpanLengths());
    MarkJunctions();
    int all = 1;
    for (size_t g = 0; g < m_groupStarts.size(); ++g) {
        CString text = LinkText(static_cast<int>(g));
        // Only merged or fractional texts are kept; others show the measured value.
        if (text.Find(L'*') < 0 && text.Find(L'X') < 0 && text.Find(L'/') < 0)
            text.Empty();
        CKgObjectId id;
        all = draw.CreateEntAlignDimension(m_groupStarts[g], m_groupEnds[g], m_mode, m_dGap, m_dDistance, text, &id,
                                           nullptr) && all;
        if (!id.IsNull())
            m_ids.push_back(id);
    }
    return all;
}

CKgContinueDimExtend::CKgContinueDimExtend(const CKmPolyline& outline, const std::vector<CKmPoint3d>& points,
                                           CKgEnum::DimMode mode, double gap, double distance,
                                           const CKdContinueDimInfo* info)
    : CKgContinueDim(points, mode, gap, distance, info), m_outline(outline)
{
}

int CKgContinueDimExtend::Create(const CKgDraw& draw)
{
    const CKgDimensionStyleRecord* style = draw.Database() ? draw.Database()->CurDimStyleRecord() : nullptr;
    if (!style || !ReadStyle(draw) || !RemoveDuplicatePoints())
        return 0;
    drawlayout::CKdContinueDimExtendLayout::Sizes sizes;
    sizes.extensionOffset = style->Offset();
    sizes.extensionBeyond = style->HeadLineSize();
    sizes.textHeight = style->TextHeight();
    sizes.textGap = style->TextDelta() - style->TextHeight() / 2.0;
    sizes.arrowSize = style->SymbolSize();
    SortByStations(m_outline);
    MergeSpans(StationSpans());
    MarkJunctions();
    drawlayout::CKdContinueDimExtendLayout layout;
    if (!layout.Build(*this, m_outline, m_dGap, m_dDistance, sizes, m_info))
        return 0;
    CKgObjectId id;
    CKmPointArray vertices;
    for (unsigned i = 0; i < layout.dimLine.GetVertexSize(); ++i) {
        CKmPoint3d p = layout.dimLine.GetPoint(i);
        vertices.Add(p);
    }
    if (vertices.GetSize() >= 2 && draw.CreateEntPolyline(vertices.GetData(), vertices.GetSize(), false, &id))
        m_ids.push_back(id);
    for (const auto& mark : layout.boundaries) {
        if (draw.CreateEntPoint(mark.base, &id))
            m_ids.push_back(id);
        if (draw.CreateEntLine(mark.lineStart, mark.lineEnd, &id))
            m_ids.push_back(id);
        if (mark.dot) {
            if (draw.CreateEntCircle(mark.foot, drawlayout::CKdContinueDimExtendLayout::kDotRadius, &id))
                m_ids.push_back(id);
            continue;
        }
        for (const auto& arrow : mark.arrows) {
            const CKmVector3d body(std::cos(arrow.rotation + 3.14159265358979323846),
                                   std::sin(arrow.rotation + 3.14159265358979323846), 0.0);
            draw.DrawArrowGeometry_Single(arrow.at, body, sizes.arrowSize);
        }
        if (mark.tail && draw.CreateEntLine(mark.foot, mark.tailEnd, &id))
            m_ids.push_back(id);
    }
    for (const auto& text : layout.texts)
        if (draw.CreateEntText(text.text, text.at, sizes.textHeight, style->TextFactor(), text.rotation,
                               CKgObjectId(), CKgEnum::AlignBottomCenter, &id))
            m_ids.push_back(id);
    return 1;
}
