#pragma once
// The project file dialog's preview: whenever the selection moves, a project
// file is read into a scratch project and drawn as half the bridge in
// elevation with the mid-span and pier-top cross-sections below, enlarged so
// that the sections are as wide as the elevation is long. Draws into a
// sketch window's database (or a bare database); never touches the project
// being edited.
#include "CKmPoint3d.h"
#include "CString.h"

class CKgDatabase;
class CKgSketchWnd;
class CKxProject;

class CKxFilePreview
{
public:
    enum Section
    {
        MidSpan = 0,
        PierTop = 1
    };

    static constexpr const wchar_t* kCannotShow = L"无法预览该文件：";

    // The window the preview draws into (its database); null: none.
    void AttachWindow(CKgSketchWnd* window);
    // A database without window (the preview's drawing only).
    void AttachDatabase(CKgDatabase* database);
    bool HasWindow() const { return m_database != nullptr; }
    CKgDatabase* Database() const { return m_database; }

    // The selection changed to path. The same path as last time does
    // nothing; without a window only the path is remembered. Returns true
    // when the preview was drawn again. A project file that cannot be read
    // shows no message and leaves the drawing empty; FailureText says that
    // the preview cannot show the file, and why, for the dialog to show.
    bool OnFileNameChange(const CString& path);
    const CString& LastPath() const { return m_lastPath; }
    // "无法预览该文件：" and the reason, after a project file that could not
    // be read; empty otherwise.
    const CString& FailureText() const { return m_failure; }

    // (S + M / 2) / W.
    static double Enlargement(const CKxProject& project);
    // Elevation, then both sections enlarged; scales the project.
    static void PreviewProject(CKgDatabase& database, CKxProject& project);
    static void DrawElevation(CKgDatabase& database, const CKxProject& project, const CKmPoint3d& origin);
    // The project is the enlarged one; k the enlargement, so that the
    // dimension texts show the real values.
    static void DrawCrossSection(CKgDatabase& database, const CKxProject& project, const CKmPoint3d& origin,
                                 Section section, double k);

private:
    CKgSketchWnd* m_window = nullptr;
    CKgDatabase* m_database = nullptr;
    CString m_lastPath;
    CString m_failure;
};
