#pragma once
// Layer record and the layer table of an OpenGL drawing database.
#include "CKgTable.h"

class CKgLayerRecord : public CKgTableRecord
{
public:
    CKgLayerRecord() = default;
    CKgLayerRecord(const CString& name, int colorIndex, int lineWeight, const CKgObjectId& linetype)
        : CKgTableRecord(name), m_colorIndex(colorIndex), m_lineWeight(lineWeight), m_linetype(linetype)
    {
    }

    int SetColorIndex(int index) { m_colorIndex = index; return 0; }
    int SetLineWeight(int weight) { m_lineWeight = weight; return 0; }
    int SetVisible(bool visible) { m_visible = visible; return 0; }
    int SetLinetype(const CKgObjectId& id) { m_linetype = id; return 0; }
    int ColorIndex() const { return m_colorIndex; }
    int LineWeight() const { return m_lineWeight; }
    bool Visible() const { return m_visible; }
    CKgObjectId Linetype() const { return m_linetype; }

private:
    int m_colorIndex = 7;
    int m_lineWeight = 0;
    CKgObjectId m_linetype;
    bool m_visible = true;
};

class CKgLayerTable : public CKgTable
{
public:
    using CKgTable::AppendRecord;
    // As the two-argument form; a layer without a line type first gets the
    // first record of the database's line-type table ("CONTINUOUS").
    virtual int AppendRecord(CKgTableRecord* record);
    CKgLayerRecord* LayerRecordAt(int index) const;
};
