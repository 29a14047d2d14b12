#pragma once
// Fixture of the outline and ancillary sketches: a sketch window over a fresh
// drawing database, the default project's contour, and readers of what a
// sketch drew (sketch items by key, entities by kind in appending order, a
// text dump of the whole drawing to compare redraws).
#include "CKxProjectContour.h"

#include "CKgAlignDimension.h"
#include "CKgDatabase.h"
#include "CKgSketchWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CKgDimension;
class CKgEntity;

class OutlineSketch : public testing::Test
{
protected:
    void SetUp() override;

    // The keys of the sketch items in appending order.
    std::vector<std::wstring> Keys() const;
    // The dimension of the first sketch item with this key; null when none.
    CKgDimension* Item(const wchar_t* key) const;
    const CKgLinearDimension* Linear(const wchar_t* key) const;
    // Every entity of this kind in appending order.
    std::vector<CKgEntity*> All(CKgEnum::Entity kind) const;
    template <class T>
    std::vector<T*> All(CKgEnum::Entity kind) const
    {
        std::vector<T*> out;
        for (CKgEntity* e : All(kind))
            out.push_back(static_cast<T*>(e));
        return out;
    }
    // Every dimension in appending order.
    std::vector<CKgDimension*> Dimensions() const;
    // The texts of the drawing (shapes and bitmap texts), in appending order.
    std::vector<std::wstring> Texts() const;
    // Every entity: kind, layer, colour, extents and text, one line each, in
    // appending order; then the keys of the sketch items.
    std::string Dump() const;
    // The name of an entity's layer; empty without one.
    static std::wstring LayerOf(const CKgEntity* e);
    // A horizontal or vertical line of the drawing from a to b (either way)
    // on that layer.
    bool HasLine(const CKmPoint3d& a, const CKmPoint3d& b, const wchar_t* layer = nullptr) const;

    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_db{m_font.c_str()};
    CKgSketchWnd m_sketch;
    CKxProjectContour m_contour;
};

// Length of a linear dimension along its measuring direction.
double MeasuredLength(const CKgLinearDimension& d);

inline constexpr double kSketchTol = 1e-6;

#define EXPECT_POINT(p, px, py)                                                                                        \
    do                                                                                                                 \
    {                                                                                                                  \
        EXPECT_NEAR((p).x, (px), 1e-3);                                                                                \
        EXPECT_NEAR((p).y, (py), 1e-3);                                                                                \
    } while (0)
