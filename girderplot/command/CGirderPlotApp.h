#pragma once
// The plug-in's application: its command table in the group "KNBOXPLOT",
// registered with the host's command stack when the host loads the plug-in
// and removed again when it unloads it. The host enters through the exported
// acrxEntryPoint (see cadhost/PluginApi.h), which forwards here.
#include <CString.h>

#include <vector>

class CGirderPlotApp
{
public:
    // One row of the command table; global names are "KDRF_" + local name.
    // The table is the one list of the commands: the host registers its
    // rows, the main job (scripts/run.sh, through girderplot_job commands)
    // draws each with the row's answer and girderplot_bench times each.
    struct CommandEntry
    {
        const wchar_t* group;
        const wchar_t* globalName;
        const wchar_t* localName;
        int flags;
        void (*function)();
        // The main job's and the benchmark's answer to the command's prompt;
        // empty for a command that asks nothing.
        const wchar_t* answer;
    };

    static constexpr const wchar_t* kGroupName = L"KNBOXPLOT";

    // Maps a host message to its handler: the load and unload messages
    // register and remove the commands, the other known messages (0, 3 to
    // 15) succeed without doing anything. The host's return code: kRetOk.
    int Dispatch(int message);

    // The commands this build offers, in table order (a command whose sheet
    // driver is not built is not in the table).
    static const CommandEntry* CommandTable(int* count);

protected:
    // Adds every table row to the host's command stack; rows the host refuses
    // (a name already taken) are skipped. Returns kRetOk.
    int OnInitApp();
    // Removes exactly the commands OnInitApp registered. Returns kRetOk.
    int OnUnloadApp();

private:
    // Per table row: whether the host took it at load time.
    std::vector<bool> m_registered;
};
