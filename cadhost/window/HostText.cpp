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

#include <cmath>
#include <memory>

namespace cadhost
{

namespace
{

const CKgFontCode* GlyphOf(const CKgFontRecord& font, wchar_t ch)
{
    const CKgFontCode* code = font.GetCodeCode(static_cast<int>(static_cast<std::uint32_t>(ch) & 0xFFFF));
    return code ? code : font.GetCodeCode('?');
}

// A glyph's strokes in raw shape units from the origin, and where its pen ends.
std::vector<HostText::Stroke> GlyphStrokes(const CKgFontCode& code, CKmPoint3d& pen)
{
    CPtrArray raw;
    pen = CKmPoint3d();
    code.GeometryCmd(raw, pen);
    std::vector<HostText::Stroke> strokes;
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
            HostText::Stroke stroke;
            for (int v = 0; v < p->vertices.GetSize(); ++v)
                stroke.push_back(p->vertices[v]);
            strokes.push_back(std::move(stroke));
            break;
        }
        case CKmCurve::ClassArc:
            strokes.push_back(CKgArc::SweepPoints(*static_cast<const CKmArc*>(curve.get())));
            break;
        default:
            break;
        }
    }
    return strokes;
}

// The height of the font's capitals in raw units: its H, else the shape
// language's usual 8 units (16 raw).
double CapHeight(const CKgFontRecord& font)
{
    const CKgFontCode* h = font.GetCodeCode('H');
    if (!h)
        return 16.0;
    CKmPoint3d pen;
    double lo = 1e300, hi = -1e300;
    for (const HostText::Stroke& s : GlyphStrokes(*h, pen))
        for (const CKmPoint3d& p : s)
            lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    return hi > lo ? hi - lo : 16.0;
}

} // namespace

HostText::HostText(const TextEntity& text, const CString& shown, const CKgFontRecord* font)
{
    const double height = text.height();
    if (!font || shown.IsEmpty() || !(height > 0.0))
        return;
    const double widthFactor = text.widthFactor() > 0.0 ? text.widthFactor() : 1.0;
    const double cap = CapHeight(*font);
    // Laid out along +x from the baseline's start.
    double penX = 0.0;
    for (int i = 0; i < shown.GetLength(); ++i)
    {
        const wchar_t ch = shown[i];
        const double advance = charAdvance(ch) * height * widthFactor;
        if (const CKgFontCode* code = GlyphOf(*font, ch))
        {
            CKmPoint3d end;
            std::vector<Stroke> glyph = GlyphStrokes(*code, end);
            const double rawAdvance = end.x > 0.0 ? end.x : cap;
            const double sx = advance / rawAdvance;
            // Wide (CJK) glyphs keep their square; narrow ones take the capitals' height.
            const double sy = charAdvance(ch) >= kWideAdvance ? height / rawAdvance : height / cap;
            for (Stroke& stroke : glyph)
            {
                for (CKmPoint3d& p : stroke)
                    p = CKmPoint3d(penX + p.x * sx, p.y * sy, 0.0);
                m_strokes.push_back(std::move(stroke));
            }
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
    for (Stroke& stroke : m_strokes)
        for (CKmPoint3d& p : stroke)
        {
            const double x = (p.x * stretchX + dx) + (p.y * stretchY + dy) * slant;
            const double y = p.y * stretchY + dy;
            p = CKmPoint3d(anchor.x + c * x - s * y, anchor.y + s * x + c * y, 0.0);
        }
}

CKgEnum::ErrorStatus HostText::GetGeomExtents(CKmExtents3d& extents) const
{
    if (m_strokes.empty())
        return CKgEnum::eNullArgument;
    for (const Stroke& stroke : m_strokes)
        for (const CKmPoint3d& p : stroke)
            extents.AddPoint(p);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus HostText::TransformBy(const CKmMatrix3d& matrix)
{
    for (Stroke& stroke : m_strokes)
        for (CKmPoint3d& p : stroke)
            p *= matrix;
    return CKgEnum::eOk;
}

bool HostText::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    bool all = !m_strokes.empty();
    for (const Stroke& stroke : m_strokes)
        for (const CKmPoint3d& p : stroke)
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
    gl.Begin(KgGl::Lines);
    for (const Stroke& stroke : m_strokes)
        if (stroke.size() == 2)
        {
            gl.Vertex2d(stroke[0].x, stroke[0].y);
            gl.Vertex2d(stroke[1].x, stroke[1].y);
        }
    gl.End();
    for (const Stroke& stroke : m_strokes)
    {
        if (stroke.size() == 2)
            continue;
        gl.Begin(KgGl::LineStrip);
        for (const CKmPoint3d& p : stroke)
            gl.Vertex2d(p.x, p.y);
        gl.End();
    }
    return CKgEnum::eOk;
}

} // namespace cadhost
