#pragma once
// A font of the database's font table: the shapes of one or more SHX files
// in load order; a character is looked up by first match.
#include "CKgEnum.h"
#include "CKgFontCode.h"
#include "CKgTable.h"

#include <vector>

class CKgFontRecord : public CKgTableRecord
{
public:
    CKgFontRecord() = default;
    explicit CKgFontRecord(const CString& name) : CKgTableRecord(name) {}
    // Name and codes; a copy has no id and no database until appended.
    CKgFontRecord(const CKgFontRecord& other) : CKgTableRecord(other), m_codes(other.m_codes) {}
    CKgFontRecord& operator=(const CKgFontRecord& other) = default;

    int GetSize() const { return static_cast<int>(m_codes.size()); }
    // Throws CInvalidArgException for an index outside 0..GetSize()-1.
    CKgFontCode* GetIndexCode(int i);
    // First code whose unsigned 16-bit code equals c; null when none.
    CKgFontCode* GetCodeCode(int c);
    const CKgFontCode* GetCodeCode(int c) const;
    void AppendCode(const CKgFontCode& code) { m_codes.push_back(code); }
    // Replaces the codes by copies of the other record's.
    void CopyCodes(const CKgFontRecord& other) { m_codes = other.m_codes; }

    // Curves of the text laid out from the origin (new CKmCurve objects the
    // caller owns); a missing character takes the question mark, or nothing. 0.
    CKgEnum::ErrorStatus GeometryCmd(CPtrArray& curves, const CString& text) const;

private:
    std::vector<CKgFontCode> m_codes;
};

class CKgFontTable : public CKgTable
{
public:
    CKgFontRecord* FontRecordAt(int index) const;
};
