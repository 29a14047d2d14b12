#include "KuErrorInfoRules.h"

namespace KuErrorInfo
{
int ShownStyle(int style)
{
    return (style >= kStyleOk && style <= kStyleYesNoCancel) ? style : kStyleOk;
}

AnswerButtons ButtonsOf(int style)
{
    AnswerButtons buttons;
    switch (ShownStyle(style))
    {
    case kStyleYesNo:
        buttons.middle = {true, L"是", kAnswerYes};
        buttons.right = {true, L"否", kAnswerNo};
        break;
    case kStyleYesNoCancel:
        buttons.left = {true, L"是", kAnswerYes};
        buttons.middle = {true, L"否", kAnswerNo};
        buttons.right = {true, L"取消", kAnswerCancel};
        break;
    default:
        buttons.right = {true, L"确定", kAnswerOk};
        break;
    }
    return buttons;
}

int AnswerWhenClosed(int style)
{
    return ButtonsOf(style).right.answer;
}

int AnswerWithoutWindow(int style)
{
    return ShownStyle(style) == kStyleOk ? kAnswerOk : kAnswerYes;
}

CString CodeLine(int code)
{
    CString text;
    text.Format(L"错误编码：%d", code);
    return text;
}

CString DescriptionLine(const CString& description)
{
    CString text;
    text.Format(L"错误描述：%s", description);
    return text;
}

CString DetailPage(const CString& infoPath, int code)
{
    CString page;
    page.Format(L"%s%d.html", infoPath, code);
    page.Replace(L'\\', L'/');
    return page;
}

void Layout::Record(int clientWidth, int clientHeight, const Box (&buttons)[kButtons], const Box& page)
{
    for (int i = 0; i < kButtons; ++i)
        m_rightOffsets[i] = clientWidth - buttons[i].x;
    // The answer row's top: that of the left answer button.
    m_bottomOffset = clientHeight - buttons[kButtons - 1].y;
    m_pageMarginX = clientWidth - page.width;
    m_pageMarginY = clientHeight - page.height;
}

void Layout::Apply(int clientWidth, int clientHeight, Box (&buttons)[kButtons], Box& page) const
{
    if (!IsRecorded())
        return;
    for (int i = 0; i < kButtons; ++i)
    {
        buttons[i].x = clientWidth - m_rightOffsets[i];
        buttons[i].y = clientHeight - m_bottomOffset;
    }
    page.width = clientWidth - m_pageMarginX;
    page.height = clientHeight - m_pageMarginY;
}
} // namespace KuErrorInfo
