#pragma once
// Status text drawn over a 2-D view in bitmap glyphs (pixel height), lines
// separated by line feeds, one line spacing (world units) apart.
#include "CKgEntity.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <optional>
#include <string>

class CKgStatus : public CKgEntity
{
public:
    CKgStatus() = default;

    void SetText(const wchar_t* text);
    // Null while no text was ever set.
    const wchar_t* Text() const { return m_text ? m_text->c_str() : nullptr; }
    int SetTextHeight(int h) { m_height = h; return 0; }
    int TextHeight() const { return m_height; }
    int SetPosition(const CKmPoint3d& p) { m_position = p; return 0; }
    CKmPoint3d Position() const { return m_position; }
    int SetRowHeight(double h) { m_rowHeight = h; return 0; }
    double RowHeight() const { return m_rowHeight; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d&) const override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;
    CKgEnum::ErrorStatus InitDrawLineWeight() override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus InitDrawLineType() override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus FinishDrawLineType() override { return CKgEnum::eOk; }

private:
    CKmPoint3d m_position;
    std::optional<std::wstring> m_text;
    int m_height = 20;
    CKmVector3d m_direction{1.0, 0.0, 0.0};  // stored only
    double m_rowHeight = 50.0;
};
