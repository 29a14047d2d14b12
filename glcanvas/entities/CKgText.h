#pragma once
// Single line of screen-aligned bitmap text; its height is in pixels, so it
// does not scale with the view, and it takes part in no geometry query.
#include "CKgEntity.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <string>

class CKgText : public CKgEntity
{
public:
    CKgText() { SetEntityClass(CKgEnum::kText); }
    CKgText(const CKgText&) = default;
    // A null text is stored as an empty one.
    CKgText(const wchar_t* text, double height, const CKmPoint3d& position, const CKmVector3d& direction);

    int SetText(const wchar_t* text);
    const wchar_t* Text() const { return m_text.c_str(); }
    int TextLength() const { return static_cast<int>(m_text.size()); }
    int SetPosition(const CKmPoint3d& p) { m_position = p; return 0; }
    CKmPoint3d TextPosition() const { return m_position; }
    int SetDirect(const CKmVector3d& v) { m_direction = v; return 0; }
    CKmVector3d TextDirect() const { return m_direction; }
    int SetTextHeight(double h) { m_height = h; return 0; }
    double TextHeight() const { return m_height; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d&) const override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgText>(*this); }
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_position;
    std::wstring m_text;
    double m_height = 10.0;  // pixels, truncated when drawn
    CKmVector3d m_direction{1.0, 0.0, 0.0};  // stored only
};
