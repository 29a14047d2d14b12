#pragma once
// The tie of one dimension of a sketch window to something outside the
// drawing: the input control it stands for and the value it shows. Its key is
// the dimension's text when it was appended.
#include "CKgEnum.h"

#include <CString.h>

#include <string>

class CKgDimension;
class CWnd;

class CKgSketchItem
{
public:
    CKgSketchItem(CKgDimension* dimension, CWnd* linkedWindow);
    CKgSketchItem(const CKgSketchItem&) = delete;
    CKgSketchItem& operator=(const CKgSketchItem&) = delete;

    // The bound value as text; empty without a value or for an unknown type.
    CString ValueText() const;
    // Stores a typed text into the bound value. False, with the value
    // unchanged, when the text is not wholly a number of the value's type, is
    // out of its range, or there is no value.
    bool ParseValue(const CString& text);

    CString m_label;
    CKgDimension* m_dimension = nullptr;
    CWnd* m_linkedWindow = nullptr;
    std::wstring m_key;
    CKgEnum::ValueType m_valueType = CKgEnum::ValueNone;
    void* m_value = nullptr;
    double m_scale = 1.0;

private:
    // An edited text of a string value: the host's buffer is read, never
    // released; the new text lives here and the value points at it.
    std::wstring m_ownText;
};
