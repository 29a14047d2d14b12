#pragma once
// Front of the coded message dialog: display options set once, then
// ShowError per message. Answers are Result values; a dialog closed without
// an answer button answers as its rightmost button.
#include "CString.h"

class wxIcon;
// An icon handle: the caller keeps the icon alive while it is set.
using HICON = const wxIcon*;

class CKuErrorInfoShow
{
public:
    enum Style
    {
        StyleOk = 0,         // "确定"
        StyleYesNo = 1,      // "是", "否"
        StyleYesNoCancel = 2 // "是", "否", "取消"
    };
    enum Result
    {
        ResultOk = 0,
        ResultYes = 1,
        ResultNo = 2,
        ResultCancel = 3
    };

    void SetSoftName(const CString& name) { m_softName = name; }
    CString GetSoftName() const { return m_softName; }
    void SetInfoPath(const CString& path) { m_infoPath = path; }
    CString GetInfoPath() const { return m_infoPath; }

    void SetDetailsWndWidth(int width) { m_detailsWidth = width; }
    int GetDetailsWndWidth() const { return m_detailsWidth; }
    void SetDetailsWndHeight(int height) { m_detailsHeight = height; }
    int GetDetailsWndHeight() const { return m_detailsHeight; }
    void SetDetailsWnd(int width, int height);
    void GetDetailsWnd(int& width, int& height) const;

    void SetTitleIcon(const HICON& icon) { m_titleIcon = icon; }
    HICON GetTitleIcon() const { return m_titleIcon; }

    void SetEnableTitleBrief(int on) { m_titleBrief = on; }
    int GetEnableTitleBrief() const { return m_titleBrief; }
    void SetEnableDescrip(int on) { m_details = on; }
    int GetEnableDescrip() const { return m_details; }
    void SetEnableShow(int on) { m_show = on; }
    int GetEnableShow() const { return m_show; }
    void SetEnableResize(int on) { m_resize = on; }
    int GetEnableResize() const { return m_resize; }

    // Shows one message modally (no window while the show switch is 0) and
    // returns the answer. details nonzero allows the details button when the
    // details switch does too.
    Result ShowError(Style style, CString description, int code, CString briefTitle, int details) const;

private:
    CString m_softName = L" ";
    CString m_infoPath = L" ";
    int m_titleBrief = 1;
    int m_details = 1;
    int m_resize = 1;
    int m_show = 1;
    HICON m_titleIcon = nullptr;
    int m_detailsWidth = 0;
    int m_detailsHeight = 0;
};
