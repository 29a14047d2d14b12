#pragma once
// Reads one compiled SHX shape font ("shapes" or "bigfont"; "unifont" is
// refused) and appends its shapes to a font record. A damaged file (wrong
// header or mark, counts or lengths past the end, offsets outside the file)
// is refused as a whole: the record is changed only when the file was read
// completely.
#include "CFile.h"

#include <cstdint>
#include <vector>

class CKgFontCode;
class CKgFontRecord;

class CKgShxFileReader : public CFile
{
public:
    enum Kind
    {
        KindShapes = 0,
        KindBigfont = 1,
        KindUnifont = 2
    };

    CKgShxFileReader() = default;

    // True when the whole file was read and its shapes appended to the record.
    using CFile::Read;
    bool Read(const wchar_t* path, CKgFontRecord* record);

    int Kind() const { return m_kind; }

protected:
    bool ReadFileHeader();
    bool ReadFileMark();
    bool ReadAlpha();
    bool ReadShapesAlpha();
    bool ReadBigfontAlpha();
    bool ReadTable();
    bool ReadShapesTable();
    bool ReadBigfontTable();

private:
    bool ReadExact(void* buffer, std::uint64_t count);
    bool ReadWord(std::uint16_t& value);

    int m_kind = KindShapes;
    CKgFontRecord* m_record = nullptr;
    std::uint16_t m_first = 0;
    std::uint16_t m_last = 0;
    std::uint16_t m_count = 0;
    std::uint64_t m_fileLength = 0;
    std::vector<CKgFontCode> m_scratch;  // codes read so far, handed over when whole
};
