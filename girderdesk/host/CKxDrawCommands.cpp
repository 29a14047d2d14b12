#include "CKxDrawCommands.h"

#include "CKxHostLink.h"
#include "MessageSink.h"

const std::vector<CKxDrawCommands::Command>& CKxDrawCommands::Commands()
{
    static const std::vector<Command> commands{
        {32806, L"箱梁一般构造", L"YBGZ"}, {32839, L"全部钢筋", L"QBGJ"},    {32817, L"现浇段钢筋", L"XJGJ"},
        {32823, L"端横梁钢筋", L"HLGJ"},   {32824, L"零号块钢筋", L"LHGJ"},  {32827, L"全部梁段钢筋", L"LDGJ"},
        {32825, L"合拢段钢筋", L"HLDGJ"},  {32826, L"横隔板钢筋", L"HGBGJ"}, {32830, L"预应力", L"YYL"},
        {32835, L"预应力大样图", L"DYT"},  {32836, L"预应力断面图", L"DMT"}, {32837, L"预应力平立面", L"PLM"},
    };
    return commands;
}

CString CKxDrawCommands::SectionsText(bool fixedScale, bool dimensionSections)
{
    CString text;
    text.Format(L"DM%s %s", fixedScale ? L"1" : L"2", dimensionSections ? L"Y" : L"N");
    return text;
}

int CKxDrawCommands::RunDrawCommand(const CString& text, const CString& label)
{
    if (!m_windows.HasDocument())
        return 0;
    if (!m_windows.HasPath() && ShowMessageBox(kSaveFirst, kSaveFirstTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    if (!m_windows.DoFileSave())
        return 0;
    return SendToHost(g_nCadPlatform, text, label);
}

int CKxDrawCommands::SendToHost(int platform, const CString& text, const CString& label)
{
    if (!m_link.Check(platform, true))
        return 0;
    CadHostClient& connection = m_link.Connection(platform);
    bool hasDocument = false;
    std::string name;
    if (!connection.ActiveDocument(hasDocument, name) || !hasDocument)
    {
        ShowMessageBox(kNoDocument, kTitle, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    // A host that keeps no folder (an older one) answers an error: no matter.
    if (const CString folder = m_windows.ProjectFolder(); !folder.IsEmpty())
        connection.SetProjectFolder(folder.ToUtf8());
    bool hostWindow = false;
    if (m_bHideWhileDrawing && connection.WindowShown(hostWindow) && hostWindow)
    {
        m_windows.Minimise();
        m_minimised = true;
    }
    m_windows.SetCaption(kStarted + label);
    std::string why;
    const int number = connection.SendCommand((text + L" ").ToUtf8(), &why);
    if (number <= 0)
    {
        m_windows.SetCaption(label + kFailed + CString::FromUtf8(why.empty() ? "no reply" : why));
        ComeBack();
        return 0;
    }
    // The caption changes when the host reports the end.
    m_pendingPlatform = platform;
    m_pendingNumber = number;
    m_pendingLabel = label;
    return 1;
}

bool CKxDrawCommands::PollSentCommand()
{
    if (m_pendingNumber <= 0)
        return false;
    CadHostChannel::JobState state;
    if (!m_link.Connection(m_pendingPlatform).LastJob(state))
    {
        m_windows.SetCaption(m_pendingLabel + kFailed + kHostGone);
        m_pendingNumber = 0;
        ComeBack();
        return false;
    }
    if (state.number == m_pendingNumber && state.state == CadHostChannel::JobState::Running)
        return true;
    if (state.number == m_pendingNumber && state.state == CadHostChannel::JobState::Failed)
    {
        // The caption takes the first line; the output pane all of it.
        CString text = CString::FromUtf8(state.text);
        text.Trim();
        const int end = text.Find(L'\n');
        CString first = end < 0 ? text : text.Left(end);
        first.Trim();
        m_windows.SetCaption(m_pendingLabel + kFailed + first);
        m_windows.ShowHostMessage(m_pendingLabel, text);
    }
    else
        m_windows.SetCaption(m_pendingLabel + kEnded);
    m_pendingNumber = 0;
    ComeBack();
    return false;
}

void CKxDrawCommands::ComeBack()
{
    if (!m_minimised)
        return;
    m_minimised = false;
    m_windows.Unminimise();
}
