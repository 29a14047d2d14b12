#pragma once
// One shape of an SHX font: the character it answers to and its definition
// bytes in the shape language, with the interpreter that runs them.
#include "CArray.h"

#include <cstdint>
#include <vector>

class CKmPoint3d;

class CKgFontCode
{
public:
    // Most pen positions the position stack of one shape holds.
    static const int kStackSize = 100;

    std::uint16_t m_code = 0;    // shape number, or UTF-16 unit of a bigfont character
    std::uint16_t m_length = 0;  // number of definition bytes
    std::vector<unsigned char> m_data;  // the definition bytes as stored
    std::int32_t m_wideSubshape = 0;    // subshape references take two bytes

    // Replaces the data by a zeroed buffer of n bytes; the length field stays.
    bool MemoryMalloc(std::uint16_t n);

    // Appends the curves of the shape (new CKmCurve objects the caller owns)
    // to curves, starting at point and leaving point where the shape ends.
    // Raw shape units: every length of the language counts twice. False, with
    // nothing appended, when the code has no definition bytes. Operands cut
    // off by the end of the data end the shape; a push beyond the stack, a
    // pop of an empty stack and a division by 0 are passed over.
    bool GeometryCmd(CPtrArray& curves, CKmPoint3d& point) const;
};
