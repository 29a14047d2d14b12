#include "CKxDrawConfigBinding.h"

#include "CKoFileOperator.h"
#include "CKxSystem.h"
#include "DrawConfigExport.h"
#include "MessageSink.h"

#include <algorithm>
#include <dlfcn.h>
#include <vector>

CString CKxDrawConfigBinding::LibraryPath(const CString& programFolder)
{
    CString path = programFolder;
    if (!path.IsEmpty() && path.Right(1) != L"/")
        path += L"/";
    return path + CString::FromUtf8(kDrawConfigLibraryName);
}

CString CKxDrawConfigBinding::ConfigPathForProject(const CString& projectPath, const CString& configName)
{
    const CString effective = CKxSystem::GetProjectConfigFile(projectPath, configName);
    if (!effective.IsEmpty())
        return effective;
    CString folder = CKxSystem::GetConfigLocation();
    if (folder.Right(1) != L"/" && folder.Right(1) != L"\\")
        folder += L"/";
    if (!CKoFileOperator::IsPlainFileName(configName))
        return folder;
    return folder + configName + CKxSystem::GetConfigFileExt(true);
}

int CKxDrawConfigBinding::EditConfig(wxWindow* parent, CString& path, const CString& libraryPath, const wxIcon* icon)
{
    void* library = ::dlopen(libraryPath.ToUtf8().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        ShowMessageBox(kMissingLibrary, kInstallTitle, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    const auto edit = reinterpret_cast<EditParamConfigFunc>(::dlsym(library, kEditParamConfigName));
    if (edit == nullptr)
    {
        ShowMessageBox(kMissingExport, kInstallTitle, MB_OK | MB_ICONINFORMATION);
        ::dlclose(library);
        return 0;
    }

    const int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
    const CString folder = slash >= 0 ? path.Left(slash + 1) : CString();
    const CString fileName = slash >= 0 ? path.Mid(slash + 1) : CString();
    // The buffer starts with the file name (empty when it does not fit).
    std::vector<wchar_t> name(kNameCapacity, L'\0');
    if (fileName.GetLength() < kNameCapacity)
        std::copy(fileName.str().begin(), fileName.str().end(), name.begin());

    edit(parent, path.GetString(), icon, name.data(), kNameCapacity);

    name.back() = L'\0';
    const CString chosen(name.data());
    if (!chosen.IsEmpty() && chosen != fileName)
        path = folder + chosen;
    ::dlclose(library);
    return 1;
}
