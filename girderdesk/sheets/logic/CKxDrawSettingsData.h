#pragma once
// The values of the drawing settings sheet (绘图参数) while it runs: the
// system control page (drawing style, title-block file, grouping) and the
// eleven scale texts of the scale page.
#include "CKxDrawScale.h"
#include "CString.h"
#include "KxSheetMessage.h"

#include <vector>

class CKxProject;

class CKxDrawSettingsData
{
public:
    // Configuration files listed at most.
    static constexpr int MaxStyleFiles = 50;

    int SetSheetData(const CKxProject& project);
    // Writes the values back. False, with the message to show and the
    // project untouched, when a scale text is not "1:N" or "N" (N > 0): the
    // sheet stays open with that text.
    bool GetSheetData(CKxProject& project, KxSheetMessage& message) const;

    // The style list: the names of the "*.xml" files of folder without
    // their extension, sorted; then the entry shown for the project's style.
    void ListStyles(const CString& folder);
    void SetStyles(std::vector<CString> names);
    // The entry shown for the project's style: the entry of that name (any
    // letter case), else the first that begins with it; -1 for none.
    int FindStyle() const;

    // The label of scale i, its group first: "一般构造：立面图".
    static CString ScaleLabel(int index);

    // Control page.
    CString m_strDrawStyle = L"<缺省>"; // the project's style
    int m_iFramePathMode = 0;
    CString m_strFrameFile;
    int m_iGroup = 0;
    std::vector<CString> m_astrStyles; // the combo's entries, sorted
    int m_iStyleIndex = -1;            // the entry chosen; written on OK only when the user changed it
    int m_iShownStyleIndex = -1;       // the entry shown at start

    // Scale page, in the order of CKxDrawScale::Scales.
    CString m_astrScales[CKxDrawScale::ScaleCount];
};

// The open-file filter of the title-block button: DXF beside DWG.
extern const wchar_t* const FrameFileFilter;
