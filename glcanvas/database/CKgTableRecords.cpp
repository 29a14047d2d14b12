#include "CKgDatabase.h"
#include "CKgDimensionStyleRecord.h"
#include "CKgLayerRecord.h"
#include "CKgLinetypeRecord.h"

int CKgLayerTable::AppendRecord(CKgTableRecord* record)
{
    auto* layer = dynamic_cast<CKgLayerRecord*>(record);
    if (!record)
        return -1;
    if (layer && layer->Linetype().IsNull() && Database())
        layer->SetLinetype(Database()->LinetypeTable()->GetRecordIdAt(0));
    return AppendOwned(record, nullptr);
}

CKgLayerRecord* CKgLayerTable::LayerRecordAt(int index) const
{
    return dynamic_cast<CKgLayerRecord*>(RecordAt(index));
}

CKgLinetypeRecord::CKgLinetypeRecord(const CString& name, CKgEnum::LineType type) : CKgTableRecord(name)
{
    switch (type)
    {
    case CKgEnum::LineTypeContinuous: m_factor = 0; break;
    case CKgEnum::LineTypeDashed: SetFactorAndPattern(1, 0x00FF); break;
    case CKgEnum::LineTypeDot: SetFactorAndPattern(2, 0xFFE4); break;
    default: break;
    }
}

int CKgLinetypeRecord::SetFactor(int factor)
{
    const int old = m_factor;
    m_factor = factor;
    return old;
}

unsigned short CKgLinetypeRecord::SetPattern(unsigned short pattern)
{
    const unsigned short old = m_pattern;
    m_pattern = pattern;
    return old;
}

void CKgLinetypeRecord::SetFactorAndPattern(int factor, unsigned short pattern)
{
    m_factor = factor;
    m_pattern = pattern;
}

CKgLinetypeRecord* CKgLinetypeTable::CreateLinetype(CString name)
{
    CString upper = name;
    upper.MakeUpper();
    CKgEnum::LineType type;
    if (upper == L"CONTINUOUS")
        type = CKgEnum::LineTypeContinuous;
    else if (upper == L"DASHED")
        type = CKgEnum::LineTypeDashed;
    else if (upper == L"DOT")
        type = CKgEnum::LineTypeDot;
    else
        return nullptr;
    return new CKgLinetypeRecord(name, type);
}

CKgObjectId CKgLinetypeTable::LoadLinetype(CString name)
{
    const CKgObjectId found = GetId(name);
    if (!found.IsNull())
        return found;
    CKgLinetypeRecord* record = CreateLinetype(name);
    if (!record)
        return CKgObjectId();
    CKgObjectId id;
    if (AppendRecord(record, &id) < 0)
    {
        delete record;
        return CKgObjectId();
    }
    return id;
}

CKgLinetypeRecord* CKgLinetypeTable::LinetypeRecordAt(int index) const
{
    return dynamic_cast<CKgLinetypeRecord*>(RecordAt(index));
}

CKgDimensionStyleRecord::CKgDimensionStyleRecord(const CKgDimensionStyleRecord* source)
{
    if (!source)
        return;
    m_symbolType = source->m_symbolType;
    m_symbolSize = source->m_symbolSize;
    m_offset = source->m_offset;
    m_headLineSize = source->m_headLineSize;
    m_textDelta = source->m_textDelta;
    m_textSpace = source->m_textSpace;
    m_triangleHeight = source->m_triangleHeight;
    m_textHeight = source->m_textHeight;
    m_textFactor = source->m_textFactor;
    m_factor = source->m_factor;
    m_lenPrec = source->m_lenPrec;
    m_angPrec = source->m_angPrec;
}

CKgDimensionStyleRecord::CKgDimensionStyleRecord(CKgEnum::DimensionSymbol symbol, double offset,
                                                 double headLineSize, double symbolSize, double textDelta,
                                                 double textHeight)
    : m_symbolType(symbol), m_symbolSize(symbolSize), m_offset(offset), m_headLineSize(headLineSize),
      m_textDelta(textDelta), m_textHeight(textHeight), m_textFactor(0.75)
{
}

CKgDimensionStyleRecord* CKgDimensionStyleTable::DimensionStyleRecordAt(int index) const
{
    return dynamic_cast<CKgDimensionStyleRecord*>(RecordAt(index));
}
