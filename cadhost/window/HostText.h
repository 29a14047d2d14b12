#pragma once
// A single-line text of the host's drawing as CAD programs place it: the
// baseline through its insertion point, capitals and figures the text height
// high, lower-case letters and descenders in their proportion, and every
// character at the advance the host lays texts out with (TextMeasure), its
// glyph stretched to that advance, so that the texts the plug-ins fit
// between lines stay there. The strokes come from the scene's SHX fonts.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

#include <map>
#include <vector>

class CKgFontRecord;
class CString;

namespace cadhost
{

class TextEntity;

// The glyphs of a scene's SHX fonts in raw shape units, each read once.
class HostFont
{
public:
    using Stroke = std::vector<CKmPoint3d>;
    struct Glyph
    {
        std::vector<Stroke> strokes;
        double advance = 0.0;  // where the pen ends
    };

    explicit HostFont(const CKgFontRecord* font);

    bool IsEmpty() const { return !m_font; }
    // The height of the capitals: the H's, else the shape language's usual 16.
    double CapHeight() const { return m_cap; }
    // A missing character shows the font's question mark, or nothing.
    const Glyph& GlyphOf(wchar_t ch);

private:
    const CKgFontRecord* m_font;
    double m_cap = 16.0;
    std::map<wchar_t, Glyph> m_glyphs;
};

class HostText : public CKgEntity
{
public:
    using Stroke = HostFont::Stroke;

    // The text's strokes in the drawing; none for an empty text or no font.
    HostText(const TextEntity& text, const CString& shown, HostFont& font);

    int StrokeCount() const { return static_cast<int>(m_starts.size()); }
    long PointCount() const { return static_cast<long>(m_points.size()); }
    Stroke StrokeAt(int i) const;

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    std::vector<CKmPoint3d> m_points;  // the strokes one after the other
    std::vector<int> m_starts;         // where each stroke starts
};

} // namespace cadhost
