#pragma once
// Base of every drawable object of an OpenGL drawing database: colour, line
// weight, line type and layer (each completed from the database's current
// settings when appended), visibility, highlight, and the fixed drawing
// sequence colour, line weight, line type, geometry, finish.
#include "CKgEnum.h"
#include "CKgObject.h"
#include "CArray.h"

#include <cstdint>
#include <memory>

class CKmExtents3d;
class CKmMatrix3d;
class CKmPoint3d;
class CKgLayerRecord;
class CKgLinetypeRecord;

class CKgEntity : public CKgObject
{
public:
    CKgEntity() = default;
    CKgEntity(const CKgEntity&) = default;
    CKgEntity& operator=(const CKgEntity&) = default;
    ~CKgEntity() override;

    // Adds the entity's bounding points to the extents (never resets them).
    virtual CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const = 0;
    virtual CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) = 0;
    // A copy of the geometry for work that must not change this entity; null
    // for entities that cannot be copied.
    virtual std::unique_ptr<CKgEntity> Clone() const { return nullptr; }
    // Window mode: wholly inside the box; crossing: inside, crossing or touching.
    virtual bool IsSelect(const CKmExtents3d& box, bool crossing) const = 0;
    // Appends the snap points of exactly one mode.
    virtual CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode mode,
                                                CArray<CKmPoint3d, CKmPoint3d&>& points) const = 0;

    CKgEnum::Entity EntityClass() const { return m_class; }
    int SetColorIndex(int index) { m_colorIndex = index; return 0; }
    int ColorIndex() const { return m_colorIndex; }
    int SetLineWeight(int weight) { m_lineWeight = weight; return 0; }
    int LineWeight() const { return m_lineWeight; }
    int SetLayerId(const CKgObjectId& id) { m_layerId = id; return 0; }
    CKgObjectId LayerId() const { return m_layerId; }
    int SetLinetypeId(CKgObjectId id) { m_linetypeId = id; return 0; }
    // The stored id; with byLayer a by-layer id (1) is replaced by the layer's.
    CKgObjectId LinetypeId(bool byLayer) const;
    int SetHighLight(bool on) { m_highlight = on; return 0; }
    bool HighLight() const { return m_highlight; }
    int SetVisible(bool on) { m_visible = on; return 0; }
    bool Visible() const { return m_visible; }
    int SetParam(std::int64_t value) { m_param = value; return 0; }
    std::int64_t GetParam() const { return m_param; }

    // Records of the owning database; null when none matches.
    CKgLayerRecord* Layer() const;
    CKgLinetypeRecord* Linetype() const;
    // Colour value of the entity (by layer resolved); white without a layer.
    COLORREF GetColorRef() const;
    // True for a solid line type, and when the line type is not found.
    bool LinetypeContinue() const;
    // True for the by-layer line type id 1.
    bool LinetypeIsBylayer() const { return m_linetypeId.id() == 1; }

    // Draws a visible entity with the sequence colour, line weight, line type,
    // geometry, finish; the geometry's status is the result.
    CKgEnum::ErrorStatus Draw();

protected:
    void SetEntityClass(CKgEnum::Entity c) { m_class = c; }

    virtual CKgEnum::ErrorStatus DrawGeometry();
    virtual CKgEnum::ErrorStatus InitDrawColor();
    virtual CKgEnum::ErrorStatus InitDrawLineWeight();
    virtual CKgEnum::ErrorStatus InitDrawLineType();
    virtual CKgEnum::ErrorStatus FinishDrawLineType();

private:
    int m_colorIndex = -1;  // -1 not set yet, 0 by layer
    int m_lineWeight = -1;  // -1 not set yet; stored only
    CKgObjectId m_linetypeId;  // null not set yet, 1 by layer
    CKgObjectId m_layerId;     // null not set yet
    bool m_visible = true;
    bool m_highlight = false;
    CKgEnum::Entity m_class = CKgEnum::kEntity;
    std::int64_t m_param = 0;  // free for the client
};

// Base of the curves; adds nothing but the class value.
class CKgCurve : public CKgEntity
{
public:
    CKgCurve() { SetEntityClass(CKgEnum::kCurve); }
};

// Appearance overrides handed to the entity-creating operations of the
// drawing API: colour index (-1 none), layer and owner block (null none).
class CKgEntAppend
{
public:
    CKgEntAppend() = default;
    CKgEntAppend(const CKgEntAppend&) = default;
    CKgEntAppend& operator=(const CKgEntAppend&) = default;
    virtual ~CKgEntAppend() { SetNull(); }

    void SetNull()
    {
        m_iColorIndex = -1;
        m_idLayer.SetNull();
        m_idBlock.SetNull();
    }

    int m_iColorIndex = -1;
    CKgObjectId m_idLayer;
    CKgObjectId m_idBlock;
};
