#pragma once
// A single-line text of the host's drawing as CAD programs place it: the
// baseline through its insertion point, capitals and figures the text height
// high, lower-case letters and descenders in their proportion, and every
// character at the advance the host lays texts out with (TextMeasure), its
// glyph stretched to that advance, so that the texts the plug-ins fit
// between lines stay there. The strokes come from the scene's SHX fonts.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

#include <vector>

class CKgFontRecord;
class CString;

namespace cadhost
{

class TextEntity;

class HostText : public CKgEntity
{
public:
    using Stroke = std::vector<CKmPoint3d>;

    // The text's strokes in the drawing; none for an empty text or no font.
    HostText(const TextEntity& text, const CString& shown, const CKgFontRecord* font);

    const std::vector<Stroke>& Strokes() const { return m_strokes; }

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
    std::vector<Stroke> m_strokes;
};

} // namespace cadhost
