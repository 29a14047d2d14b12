#pragma once
// Text entity drawn in the strokes of an SHX font: laid out with the font,
// placed by its alignment point, scaled so that the strokes of the whole
// string are the text height high, stretched by the width factor and turned
// to its direction. The placed curves are cached until a setter changes them.
#include "CKgEntity.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CKmCurve.h"
class CKgFontRecord;

class CKgShape : public CKgEntity
{
public:
    CKgShape() { SetEntityClass(CKgEnum::kShape); }
    // The direction is stored without normalising.
    CKgShape(const wchar_t* text, double height, const CKmPoint3d& position, const CKmVector3d& direction);
    CKgShape(const wchar_t* text, double height, const CKmPoint3d& position, double angle);
    // Text, placement and font; the entity attributes of a new entity, no cache.
    CKgShape(const CKgShape& other);
    CKgShape& operator=(const CKgShape&) = delete;
    ~CKgShape() override;

    // 4 for a null string (the old text kept).
    int SetText(const wchar_t* text);
    const wchar_t* Text() const { return m_text ? m_text->c_str() : nullptr; }
    int TextLength() const { return m_text ? static_cast<int>(m_text->size()) : 0; }
    int SetTextHeight(double h);
    double TextHeight() const { return m_height; }
    int SetTextFactor(double f);
    double TextFactor() const { return m_factor; }
    int SetTextPosition(const CKmPoint3d& p);
    CKmPoint3d TextPosition() const { return m_position; }
    int SetTextDirect(const CKmVector3d& v);
    CKmVector3d TextDirect() const { return m_direction; }
    int SetTextAngle(double angle);
    double TextAngle() const;
    // 5 for a null record (the old font kept).
    int SetTextFont(CKgFontRecord* font);
    CKgFontRecord* TextFont() const { return m_font; }
    int SetTextAlign(CKgEnum::AlignType align);
    CKgEnum::AlignType TextAlign() const { return m_align; }

    // 4 when no curves can be built.
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override;
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

    using CurveList = std::vector<std::unique_ptr<CKmCurve>>;

protected:
    // Dimensions draw their embedded texts inside their own pass.
    friend class CKgDimension;
    // 4 without font, text or strokes; nothing drawn.
    CKgEnum::ErrorStatus DrawGeometry() override;
    void FreeGeometryArray();
    // The placed curves of the text; 4 without font, text or strokes.
    CKgEnum::ErrorStatus AnalyseGeometryArray(CurveList& curves) const;

private:
    const CurveList* Cache() const;

    CKmPoint3d m_position;
    CKgEnum::AlignType m_align = CKgEnum::AlignTypeCenterMiddle;
    std::optional<std::wstring> m_text;
    double m_height = 10.0;
    double m_factor = 1.0;
    CKmVector3d m_direction{1.0, 0.0, 0.0};
    CKgFontRecord* m_font = nullptr;  // not owned: a record of the font table
    mutable CurveList m_cache;         // empty: not built
};
