#pragma once
// Base of the sheet drivers: a drawing command creates one driver, which
// reads the current project that the GUI handed over through the registry,
// names the project and its configuration on the command line and then
// drives the generators. When no project is current it tells the user to
// open one in the GUI, offering to start the GUI when it does not run.
#include "CKxDocument.h"
#include "KxPlotBuild.h"
#include "KxRefusal.h"

#include "CKxProject.h"

#include <memory>

class CKxDrawScale;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxSheet : public CKxDocument
{
public:
    // Name of the GUI's single-instance mutex.
    static constexpr const wchar_t* kGuiMutexName = L"{BOXPLOT_UI_MUTEX_EXE}";
    // File name of the GUI program in the installation folder.
    static constexpr const wchar_t* kGuiProgram = L"GirderDesk";

    CKxSheet();
    // A driver lives for one command on the stack; m_pDrawScale points into
    // its own project.
    CKxSheet(const CKxSheet&) = delete;
    CKxSheet& operator=(const CKxSheet&) = delete;
    ~CKxSheet() override;

    static std::unique_ptr<CKxSheet> CreateObject();

    // The registry's current-project value ("NULL" or empty: none).
    CString GetProjectFileName() const;
    // 1 when the current project was read, else 0 (no current project, or a
    // file that cannot be read; the user has been told why).
    int ReadProject();

    // The project read; its defaults before ReadProject.
    CKxProject m_objProject;
    // The project's drawing scales, the view scales the drivers hand over.
    CKxDrawScale* const m_pDrawScale;
    // Drawing area of the driver's sheets: width, height and the offsets from
    // the sheet's insert point, drawing units.
    double m_dSheetWidth = 380.0;
    double m_dSheetHeight = 265.0;
    double m_dSheetMarginX = 25.0;
    double m_dSheetMarginY = 22.0;

    // Hands this driver's drawing area to a generator as its frame values.
    void HandOverFrame(CKxDocument& generator) const;

private:
    // The command this driver runs: a message every view repeats is said once.
    KxRefusal::CommandRun m_run;
    // Message box about the missing project; starts the GUI when the user
    // asks for it and the GUI does not run.
    static void ReportNoProject();
};

GIRDERPLOT_END_NAMESPACE
