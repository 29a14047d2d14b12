#include "HostText.h"

#include "TextEntities.h"
#include "TextMeasure.h"

#include "CKgArc.h"
#include "CKgFontRecord.h"
#include "CKgGl.h"
#include "CKmArc.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmPolyline.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace cadhost
{

namespace
{

// A glyph's strokes in raw shape units from the origin, and where its pen ends.
std::vector<HostFont::Stroke> GlyphStrokes(const CKgFontCode& code, CKmPoint3d& pen)
{
    CPtrArray raw;
    pen = CKmPoint3d();
    code.GeometryCmd(raw, pen);
    std::vector<HostFont::Stroke> strokes;
    for (int i = 0; i < raw.GetSize(); ++i)
    {
        std::unique_ptr<CKmCurve> curve(static_cast<CKmCurve*>(raw[i]));
        switch (curve->GetCurveClass())
        {
        case CKmCurve::ClassLine:
        {
            const auto* l = static_cast<const CKmLine3d*>(curve.get());
            strokes.push_back({l->m_ptStart, l->m_ptEnd});
            break;
        }
        case CKmCurve::ClassPolyline:
        {
            const auto* p = static_cast<const CKmPolyline*>(curve.get());
            HostFont::Stroke stroke;
            for (int v = 0; v < p->vertices.GetSize(); ++v)
                stroke.push_back(p->vertices[v]);
            strokes.push_back(std::move(stroke));
            break;
        }
        case CKmCurve::ClassArc:
        {
            // Every tenth of the one-degree steps: smooth at any size a text is read at.
            const std::vector<CKmPoint3d> fine = CKgArc::SweepPoints(*static_cast<const CKmArc*>(curve.get()));
            HostFont::Stroke stroke;
            for (std::size_t k = 0; k < fine.size(); k += 10)
                stroke.push_back(fine[k]);
            if (!fine.empty() && (fine.size() - 1) % 10 != 0)
                stroke.push_back(fine.back());
            strokes.push_back(std::move(stroke));
            break;
        }
        default:
            break;
        }
    }
    return strokes;
}

} // namespace

HostFont::HostFont(const CKgFontRecord* font) : m_font(font)
{
    if (!m_font || !m_font->GetCodeCode('H'))
        return;
    double lo = 1e300, hi = -1e300;
    for (const Stroke& s : GlyphOf('H').strokes)
        for (const CKmPoint3d& p : s)
            lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    if (hi > lo)
        m_cap = hi - lo;
}

const HostFont::Glyph& HostFont::GlyphOf(wchar_t ch)
{
    auto [at, made] = m_glyphs.try_emplace(ch);
    if (made && m_font)
    {
        const CKgFontCode* code = m_font->GetCodeCode(static_cast<int>(static_cast<std::uint32_t>(ch) & 0xFFFF));
        if (!code)
            code = m_font->GetCodeCode('?');
        if (code)
        {
            CKmPoint3d end;
            at->second.strokes = GlyphStrokes(*code, end);
            at->second.advance = end.x;
        }
    }
    return at->second;
}

HostText::HostText(const TextEntity& text, const CString& shown, HostFont& font)
{
    const double height = text.height();
    if (font.IsEmpty() || shown.IsEmpty() || !(height > 0.0))
        return;
    const double widthFactor = text.widthFactor() > 0.0 ? text.widthFactor() : 1.0;
    const double cap = font.CapHeight();
    // Laid out along +x from the baseline's start.
    double penX = 0.0;
    for (int i = 0; i < shown.GetLength(); ++i)
    {
        const wchar_t ch = shown[i];
        const double advance = charAdvance(ch) * height * widthFactor;
        const HostFont::Glyph& glyph = font.GlyphOf(ch);
        const double rawAdvance = glyph.advance > 0.0 ? glyph.advance : cap;
        const double sx = advance / rawAdvance;
        // Wide (CJK) glyphs keep their square; narrow ones take the capitals' height.
        const double sy = charAdvance(ch) >= kWideAdvance ? height / rawAdvance : height / cap;
        for (const Stroke& stroke : glyph.strokes)
        {
            m_starts.push_back(static_cast<int>(m_points.size()));
            for (const CKmPoint3d& p : stroke)
                m_points.emplace_back(penX + p.x * sx, p.y * sy, 0.0);
        }
        penX += advance;
    }
    // Placement: the anchor, the alignment's offset, the slant, the turn.
    Point3 anchor = text.position();
    double angle = text.rotation();
    double dx = 0.0, dy = 0.0, stretchX = 1.0, stretchY = 1.0;
    const int h = text.horizontalMode(), v = text.verticalMode();
    if (!text.isDefaultAlignment())
    {
        anchor = text.alignmentPoint();
        if (h == kTextAligned || h == kTextFit)
        {
            // Between its two points: fitted to their distance.
            const Point3 a = text.position(), b = text.alignmentPoint();
            const double distance = std::hypot(b.x - a.x, b.y - a.y);
            anchor = a;
            if (distance > 0.0 && penX > 0.0)
            {
                angle = std::atan2(b.y - a.y, b.x - a.x);
                stretchX = distance / penX;
                stretchY = h == kTextAligned ? stretchX : 1.0;
            }
        }
        else if (h == kTextCenter || h == kTextMid)
            dx = -penX / 2.0;
        else if (h == kTextRight)
            dx = -penX;
        if (h == kTextMid || v == kTextVertMid)
            dy = -height / 2.0;
        else if (v == kTextTop)
            dy = -height;
    }
    const double slant = std::tan(text.oblique());
    const double c = std::cos(angle), s = std::sin(angle);
    for (CKmPoint3d& p : m_points)
    {
        const double x = (p.x * stretchX + dx) + (p.y * stretchY + dy) * slant;
        const double y = p.y * stretchY + dy;
        p = CKmPoint3d(anchor.x + c * x - s * y, anchor.y + s * x + c * y, 0.0);
    }
}

HostText::Stroke HostText::StrokeAt(int i) const
{
    const int end = i + 1 < StrokeCount() ? m_starts[static_cast<std::size_t>(i) + 1] : static_cast<int>(m_points.size());
    return Stroke(m_points.begin() + m_starts[static_cast<std::size_t>(i)], m_points.begin() + end);
}

CKgEnum::ErrorStatus HostText::GetGeomExtents(CKmExtents3d& extents) const
{
    if (m_points.empty())
        return CKgEnum::eNullArgument;
    for (const CKmPoint3d& p : m_points)
        extents.AddPoint(p);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus HostText::TransformBy(const CKmMatrix3d& matrix)
{
    for (CKmPoint3d& p : m_points)
        p *= matrix;
    return CKgEnum::eOk;
}

bool HostText::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    bool all = !m_points.empty();
    for (const CKmPoint3d& p : m_points)
    {
        const bool inside = box.PointInExtents(p, true);
        if (crossing && inside)
            return true;
        all = all && inside;
    }
    return !crossing && all;
}

CKgEnum::ErrorStatus HostText::DrawGeometry()
{
    CKgGlBackend& gl = KgGlCurrent();
    const auto end = [&](std::size_t i) { return i + 1 < m_starts.size() ? m_starts[i + 1] : static_cast<int>(m_points.size()); };
    gl.Begin(KgGl::Lines);
    for (std::size_t i = 0; i < m_starts.size(); ++i)
        if (end(i) - m_starts[i] == 2)
            for (int k = m_starts[i]; k < end(i); ++k)
                gl.Vertex2d(m_points[static_cast<std::size_t>(k)].x, m_points[static_cast<std::size_t>(k)].y);
    gl.End();
    for (std::size_t i = 0; i < m_starts.size(); ++i)
    {
        if (end(i) - m_starts[i] == 2)
            continue;
        gl.Begin(KgGl::LineStrip);
        for (int k = m_starts[i]; k < end(i); ++k)
            gl.Vertex2d(m_points[static_cast<std::size_t>(k)].x, m_points[static_cast<std::size_t>(k)].y);
        gl.End();
    }
    return CKgEnum::eOk;
}

} // namespace cadhost
