#include "CKxSheet.h"
#include "KxProjectFileCache.h"

#include "CKxProjectFile.h"
#include "CKxSystem.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdGetInput.h"
#endif

#include "MessageSink.h"
#include "NamedMutex.h"
#include "Process.h"

#include <algorithm>
#include <filesystem>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The folder part of a project path, up to and including its last separator
// ("\" from Windows or "/"); empty for a bare file name.
CString ProjectFolder(const CString& path)
{
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return slash < 0 ? CString() : path.Left(slash + 1);
}

// The defaults a driver starts from, built once: a copy costs a fraction
// of building them anew, and most drivers overwrite them with the project read.
const CKxProject& DefaultProject()
{
    static const CKxProject defaults;
    return defaults;
}

const wchar_t* const kNoProjectText =
    L"没有当前项目，请先启动Brenmor变截面箱梁设计绘图系统主界面并打开一个项目文件，然后执行绘图！";
} // namespace

CKxSheet::CKxSheet() : m_objProject(DefaultProject()), m_pDrawScale(&m_objProject.m_General.m_DrawScale) {}

CKxSheet::~CKxSheet() = default;

std::unique_ptr<CKxSheet> CKxSheet::CreateObject()
{
    return std::make_unique<CKxSheet>();
}

void CKxSheet::HandOverFrame(CKxDocument& generator) const
{
    generator.m_dFrameWidth = m_dSheetWidth;
    generator.m_dFrameHeight = m_dSheetHeight;
    generator.m_dFrameMarginX = m_dSheetMarginX;
    generator.m_dFrameMarginY = m_dSheetMarginY;
}

CString CKxSheet::GetProjectFileName() const
{
    return CKxSystem::GetCurrentProjectFile();
}

int CKxSheet::ReadProject()
{
    const CString path = GetProjectFileName();
    if (CKxSystem::IsNoProjectFile(path)) {
#if !KXPLOT_PREVIEW_BUILD
        ReportNoProject();
#endif
        return 0;
    }

    const CKxProjectFile::ErrorStatus status = KxProjectFileCache::Read(path, &m_objProject);
    const CKxDrawControl& control = m_objProject.m_General.m_DrawControl;
    m_strProjectFile = path;
    m_strConfigName = control.m_strDrawStyle;
    m_strFrameFile = control.m_strFrameFile;
    if (!m_strFrameFile.IsEmpty() && control.m_iFramePathMode != 0)
        m_strFrameFile = ProjectFolder(path) + m_strFrameFile;
    m_iMakeGroup = control.m_iGroup;

    CString text;
    text.Format(L"当前项目：%s\n配置名称：%s（有同名配置时，本配置无效）\n", m_strProjectFile, m_strConfigName);
    // A project that was not read is not drawn: say why instead of announcing the drawing.
    if (status == CKxProjectFile::FileOk)
        text += L"正在绘图......\n";
#if !KXPLOT_PREVIEW_BUILD
    CKdGetInput::Print2CmdLine(text, false);
    if (status != CKxProjectFile::FileOk)
        CKdGetInput::PrintError(CString(CKxProjectFile::GetStatusText(status)) + L"：" + path + L"\n");
#endif
    return status == CKxProjectFile::FileOk ? 1 : 0;
}

void CKxSheet::ReportNoProject()
{
    // The GUI holds its mutex while it runs; a mutex made here goes again at once.
    const bool guiRuns = CNamedMutex(kGuiMutexName).AlreadyExists();
    if (guiRuns) {
        ShowMessageBox(kNoProjectText, L"缺少项目", MB_OK | MB_ICONINFORMATION);
        return;
    }
    const CString question = CString(kNoProjectText) + L"\n\n需要现在启动界面程序吗？";
    if (ShowMessageBox(question, L"缺少项目", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const std::filesystem::path program =
        std::filesystem::path(CKxSystem::GetSystemLocation().ToUtf8()) / CString(kGuiProgram).ToUtf8();
    CProcess::Start(CString::FromUtf8(program.string()), {});
}

GIRDERPLOT_END_NAMESPACE
