#pragma once
// Resources of one module (a library or a program) looked up by numeric id,
// in place of the resources compiled into Windows modules: each id maps to a
// compiled-in text or to an image file (PNG) in the installation's Res/
// folder. Tables register themselves in one process-wide chain that is
// searched as a resource lookup walks the loaded modules: the current module
// first, then every registered module in registration order. All of it runs
// on the GUI thread; nothing is locked.
#include "CString.h"
#include "WinTypes.h"

#include <map>
#include <string>

class CResourceTable
{
public:
    enum class Kind
    {
        None,  // the id is not in the table
        Text,  // a string resource
        Image  // an icon or bitmap: a file name inside Res/
    };

    explicit CResourceTable(std::string module) : m_module(std::move(module)) {}

    const std::string& Module() const { return m_module; }

    // A later entry of the same id replaces the earlier one.
    void AddText(UINT id, const CString& text);
    void AddImage(UINT id, const std::string& fileName);

    Kind KindOf(UINT id) const;
    // The text of a string resource; empty for an id that is not a text.
    CString Text(UINT id) const;
    // Full path of an image resource inside ResFolder(); empty when the id is
    // not an image or its file does not exist.
    std::string ImagePath(UINT id) const;

    // $BOXGIRDER_RES_DIR when set, else <folder of the program>/Res when it
    // is a folder, else <folder of the program>/../Res.
    static std::string ResFolder();

    // The chain. A registered table must outlive its registration (tables
    // are static objects of their module); Unregister takes it out again.
    static void Register(const CResourceTable* table);
    static void Unregister(const CResourceTable* table);
    // The module searched first; null = none chosen, the chain order holds.
    static const CResourceTable* Current();
    // Makes table the current module and returns the one it replaces.
    static const CResourceTable* SetCurrent(const CResourceTable* table);
    // The first module of the chain that holds id as the given kind; null
    // when none does.
    static const CResourceTable* Find(UINT id, Kind kind);

private:
    struct Entry
    {
        Kind kind = Kind::None;
        CString text;
        std::string file;
    };

    std::string m_module;
    std::map<UINT, Entry> m_entries;
};
