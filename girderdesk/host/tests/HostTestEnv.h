#pragma once
// A program folder, private registry hives and runtime folder for one test,
// with helpers that register installed hosts and write AppConfig.xml.
#include "DeskTestEnv.h"
#include "Registry.h"
#include "ScopedRuntimeFolder.h"
#include "TestFiles.h"

#include <sys/stat.h>

#include <string>

struct HostTestEnv : DeskTestEnv
{
    ScopedRuntimeFolder shortRun; // socket paths must be short
    std::filesystem::path program = folder / "program";
    bool programCreated = std::filesystem::create_directory(program);

    CString ProgramFolder() const { return CString::FromUtf8(program.string()); }

    // An executable file standing in for a host.
    std::string Executable(const std::string& name, const std::string& script = "#!/bin/sh\nexit 0\n")
    {
        const std::filesystem::path file = folder / name;
        std::filesystem::create_directories(file.parent_path());
        WriteFileBytes(file, script);
        ::chmod(file.c_str(), 0755);
        return file.string();
    }

    // An installation under a kind's key (key and value as the registry has them).
    static void Register(const wchar_t* kindKey, const wchar_t* release, const wchar_t* product,
                         const wchar_t* valueName, const std::string& location)
    {
        CRegistry::SetValue(HKEY_LOCAL_MACHINE, CString(kindKey) + L"\\" + release + L"\\" + product, valueName,
                            CRegistryValue::String(CString::FromUtf8(location)));
    }
    void RegisterAutoCad(const wchar_t* release, const wchar_t* product, const std::string& location)
    {
        Register(L"Software\\Autodesk\\AutoCAD", release, product, L"AcadLocation", location);
    }

    void WriteAppConfig(const std::string& xml) { WriteFileBytes(program / "AppConfig.xml", xml); }
};
