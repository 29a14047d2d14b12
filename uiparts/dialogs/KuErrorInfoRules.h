#pragma once
// The error dialog's rules, free of any window: which answer buttons a
// button set shows and what they answer, the texts of the message view, the
// detail page's path and how buttons and page follow a resize.
#include "CString.h"

namespace KuErrorInfo
{
// Button sets (CKuErrorInfoShow::Style) and answers (::Result).
inline constexpr int kStyleOk = 0, kStyleYesNo = 1, kStyleYesNoCancel = 2;
inline constexpr int kAnswerOk = 0, kAnswerYes = 1, kAnswerNo = 2, kAnswerCancel = 3;

struct AnswerButton
{
    bool shown = false;
    CString text;
    int answer = -1;
};

struct AnswerButtons
{
    AnswerButton left;   // control 1007
    AnswerButton middle; // control 1006
    AnswerButton right;  // control 1005
};

// A style outside 0-2 is shown as style 0.
int ShownStyle(int style);
AnswerButtons ButtonsOf(int style);
// The answer when the dialog is closed without an answer button (Esc, the
// close box): that of the rightmost button, 0, 2 or 3.
int AnswerWhenClosed(int style);
// The answer given without a window (show switch 0): 0 for a single "确定",
// else 1.
int AnswerWithoutWindow(int style);

// "错误编码：<code>" and "错误描述：<text>".
CString CodeLine(int code);
CString DescriptionLine(const CString& description);
// "%s%d.html" filled with the info path and the code, backslashes read as
// folder separators.
CString DetailPage(const CString& infoPath, int code);

// Distances recorded once the message view is laid out: each button keeps
// its distance to the right edge, the answer row its distance to the bottom
// and the page its margins, so a resize moves buttons and grows the page.
class Layout
{
public:
    // Buttons in the order details (3), right, middle, left.
    static constexpr int kButtons = 4;
    struct Box
    {
        int x = 0, y = 0, width = 0, height = 0;
    };

    void Record(int clientWidth, int clientHeight, const Box (&buttons)[kButtons], const Box& page);
    bool IsRecorded() const { return m_bottomOffset != 0; }
    // Where buttons and page go for a new client size (sizes of the buttons
    // unchanged, page position unchanged). Unrecorded: unchanged.
    void Apply(int clientWidth, int clientHeight, Box (&buttons)[kButtons], Box& page) const;

private:
    int m_rightOffsets[kButtons] = {};
    int m_bottomOffset = 0;
    int m_pageMarginX = 0;
    int m_pageMarginY = 0;
};
} // namespace KuErrorInfo
