#pragma once
// Line-type record (OpenGL stipple factor and pattern) and its table.
#include "CKgTable.h"
#include "CKgEnum.h"

class CKgLinetypeRecord : public CKgTableRecord
{
public:
    CKgLinetypeRecord() = default;
    CKgLinetypeRecord(const CString& name, int factor, unsigned short pattern)
        : CKgTableRecord(name), m_factor(factor), m_pattern(pattern)
    {
    }
    // CONTINUOUS (3): factor 0; DASHED (4): 1, 0x00FF; DOT (5): 2, 0xFFE4;
    // any other value keeps the default factor and pattern.
    CKgLinetypeRecord(const CString& name, CKgEnum::LineType type);

    // Both return the previous value.
    int SetFactor(int factor);
    unsigned short SetPattern(unsigned short pattern);
    void SetFactorAndPattern(int factor, unsigned short pattern);
    int Factor() const { return m_factor; }
    unsigned short Pattern() const { return m_pattern; }
    // Factor 0 is a solid line; the pattern is then not used.
    bool IsContinue() const { return m_factor == 0; }

private:
    int m_factor = 1;
    unsigned short m_pattern = 0x00FF;
};

class CKgLinetypeTable : public CKgTable
{
public:
    // A new record for "CONTINUOUS", "DASHED" or "DOT" (compared in upper
    // case, the name kept as given); null for any other name.
    static CKgLinetypeRecord* CreateLinetype(CString name);
    // Id of the line type of that name (exact compare), appended first when
    // it is one of the three known ones; null id otherwise.
    CKgObjectId LoadLinetype(CString name);
    CKgLinetypeRecord* LinetypeRecordAt(int index) const;
};
