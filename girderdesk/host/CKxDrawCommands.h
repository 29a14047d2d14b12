#pragma once
// The drawing commands of the main window: save the project first, then send
// the command text to the active drawing of the running host of the selected
// platform; the caption tells when the host began and when it reports the
// command ended (or failed).
#include "CString.h"

#include <functional>
#include <vector>

class CKxHostLink;

// What the drawing commands ask of the main window and its document.
class CKxDrawWindows
{
public:
    virtual ~CKxDrawWindows() = default;
    virtual bool HasDocument() = 0;
    virtual bool HasPath() = 0;
    // The framework's save: to the path, or to one asked for; false when it
    // failed or was cancelled.
    virtual bool DoFileSave() = 0;
    virtual void SetCaption(const CString& text) = 0;
    virtual void Minimise() = 0;
    // Back from Minimise.
    virtual void Unminimise() = 0;
    // The current project's folder (empty while it has no file), which the
    // host's Open and Save As start in.
    virtual CString ProjectFolder() { return CString(); }
    // The host's own text about a command that failed or drew with errors,
    // for the output pane.
    virtual void ShowHostMessage(const CString& label, const CString& text) {}
};

class CKxDrawCommands
{
public:
    static constexpr const wchar_t* kSaveFirst = L"绘制变截面箱梁图纸前必须先保存当前文件，是否现在保存？";
    static constexpr const wchar_t* kSaveFirstTitle = L"确认保存";
    static constexpr const wchar_t* kNoDocument = L"AutoCAD中必须有一个工作文档，请在CAD中新建或打开一个文档！";
    static constexpr const wchar_t* kTitle = L"Brenmor变截面箱梁绘图系统";
    static constexpr const wchar_t* kStarted = L" 开始绘制";
    static constexpr const wchar_t* kEnded = L" 绘制完成";
    static constexpr const wchar_t* kFailed = L" 绘制失败：";
    static constexpr const wchar_t* kHostGone = L"CAD程序已退出";

    // One drawing button: command, label, command text (sent with a blank).
    struct Command
    {
        int id;
        const wchar_t* label;
        const wchar_t* text;
    };
    static const std::vector<Command>& Commands();
    static constexpr int kSectionsId = 32849;
    static constexpr const wchar_t* kSectionsLabel = L"施工断面";
    // "DM1 Y", "DM2 N" ...
    static CString SectionsText(bool fixedScale, bool dimensionSections);

    CKxDrawCommands(CKxHostLink& link, CKxDrawWindows& windows) : m_link(link), m_windows(windows) {}

    // Save first, then send through the selected platform; 1 when sent. With
    // m_bHideWhileDrawing the main window is minimised only when the host's
    // window is on screen to show the drawing, and comes back when the host
    // reports the command's end. The host is told the project's folder first.
    int RunDrawCommand(const CString& text, const CString& label);
    // The sending to one platform's host; 1 when the host queued the text.
    int SendToHost(int platform, const CString& text, const CString& label);
    int SendToAutoCAD(const CString& c, const CString& l) { return SendToHost(0, c, l); }
    int SendToZWCAD(const CString& c, const CString& l) { return SendToHost(1, c, l); }
    int SendToGstarCAD(const CString& c, const CString& l) { return SendToHost(2, c, l); }

    // Asks the host about the command sent last and shows its end in the
    // caption ("绘制完成" only when it drew without error; otherwise the
    // host's text goes to the output pane too); true while it still runs.
    bool PollSentCommand();
    bool IsWaiting() const { return m_pendingNumber > 0; }

    bool m_bHideWhileDrawing = true;

private:
    // The main window back when this command minimised it.
    void ComeBack();

    CKxHostLink& m_link;
    CKxDrawWindows& m_windows;
    int m_pendingPlatform = 0;
    int m_pendingNumber = 0;
    CString m_pendingLabel;
    bool m_minimised = false; // by the command sent last, until it ends
};
