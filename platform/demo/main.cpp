// Demonstration of the platform layer: writes a small project-style archive
// and a registry value in a temporary folder, reads both back (the registry
// value from a second process) and prints what happened.
#include "CArchive.h"
#include "CFile.h"
#include "MessageSink.h"
#include "NamedMutex.h"
#include "Process.h"
#include "Registry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
const wchar_t* const kProjectKey = L"Software\\Brenmor软件\\Brenmor变截面箱梁绘图系统";

void Print(const CString& text)
{
    std::printf("%s\n", text.ToUtf8().c_str());
}

std::string Hex(const std::vector<BYTE>& bytes)
{
    std::string out;
    char buf[4];
    for (BYTE b : bytes)
    {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

// Runs in the second process: reads the value the first one wrote.
int ReadRegistryValue()
{
    CRegistryValue value;
    const CRegistry::Status status = CRegistry::QueryValue(HKEY_CURRENT_USER, kProjectKey, L"CurrentFile", value);
    if (status != CRegistry::Ok || value.type != REG_SZ)
    {
        std::printf("  [child %d] CurrentFile not found (status %d)\n", static_cast<int>(::getpid()), status);
        return 1;
    }
    std::printf("  [child %d] read CurrentFile = %s\n", static_cast<int>(::getpid()), value.text.ToUtf8().c_str());
    return 0;
}

bool ArchiveDemo(const std::filesystem::path& folder, CString& projectPath)
{
    projectPath = CString((folder / "demo.bxp").string());
    Print(L"Binary archive: " + projectPath);
    {
        CFile file(projectPath, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << 6 << 1 << CString(L"缺省") << 40.0 << L'跨';
        ar.Close();
        file.Close();
    }
    CFile file(projectPath, CFile::modeRead);
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    std::printf("  wrote %zu bytes: %s\n", bytes.size(), Hex(bytes).c_str());

    CArchive ar(&file, CArchive::load);
    int format = 0, version = 0;
    CString name;
    double span = 0;
    wchar_t unit = 0;
    ar >> format >> version >> name >> span >> unit;
    CString line;
    line.Format(L"  read back: format %d, version %d, name \"%s\", span %g, unit '%c'", format, version, name, span,
                unit);
    Print(line);
    try
    {
        int beyond = 0;
        ar >> beyond;
        Print(L"  reading past the end did not fail");
        return false;
    }
    catch (const CArchiveException& e)
    {
        std::printf("  reading past the end: archive exception, cause %d (end of file)\n", e.m_cause);
    }
    return format == 6 && version == 1 && name == L"缺省" && span == 40.0 && unit == L'跨';
}

bool RegistryDemo(const std::filesystem::path& folder, const CString& projectPath)
{
    const std::string hive = (folder / "user.reg").string();
    setenv("BOXGIRDER_REGISTRY_USER", hive.c_str(), 1);
    setenv("BOXGIRDER_REGISTRY_MACHINE", (folder / "machine.reg").string().c_str(), 1);
    std::printf("Registry: user hive %s\n", hive.c_str());
    if (CRegistry::SetValue(HKEY_CURRENT_USER, kProjectKey, L"CurrentFile", CRegistryValue::String(projectPath)) !=
        CRegistry::Ok)
    {
        Print(L"  cannot write CurrentFile");
        return false;
    }
    std::printf("  [parent %d] wrote CurrentFile = %s\n", static_cast<int>(::getpid()), projectPath.ToUtf8().c_str());

    std::fflush(stdout); // the child writes to the same output
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return false;
    self[n] = 0;
    const auto child = CProcess::Start(CString(std::string(self)), {L"--read-registry"}, CString(folder.string()));
    if (!child.ok())
    {
        std::printf("  cannot start the second process: %s\n", child.error.c_str());
        return false;
    }
    return CProcess::Wait(child.pid) == 0;
}

bool MutexDemo()
{
    const CString name = CString(L"{BOXGIRDER_DEMO_") + CString(std::to_string(::getpid())) + L"}";
    CNamedMutex first(name);
    CNamedMutex second(name);
    std::printf("Named mutex %s: first owns it: %s, second finds it held: %s\n", name.ToUtf8().c_str(),
                first.IsOwner() ? "yes" : "no", second.AlreadyExists() ? "yes" : "no");
    return first.IsOwner() && second.AlreadyExists();
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--read-registry") == 0)
        return ReadRegistryValue();

    char pattern[] = "/tmp/boxgirder-demo-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made)
    {
        std::perror("cannot make a temporary folder");
        return 1;
    }
    const std::filesystem::path folder(made);
    bool ok = true;
    try
    {
        CString projectPath;
        ok = ArchiveDemo(folder, projectPath) && ok;
        ok = RegistryDemo(folder, projectPath) && ok;
        ok = MutexDemo() && ok;
    }
    catch (const std::exception& e)
    {
        std::printf("failed: %s\n", e.what());
        ok = false;
    }
    std::fflush(stdout);
    AfxMessageBox(ok ? L"平台层演示完成。" : L"平台层演示失败。", MB_OK | (ok ? MB_ICONINFORMATION : MB_ICONERROR));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return ok ? 0 : 1;
}
