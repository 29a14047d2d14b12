// main of the GUI test programs: starts wxWidgets without a main window, logs
// to stderr (a message box would wait for a click nobody makes) and reports a
// toolkit assertion as a failure of the running test instead of a dialog.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

namespace
{
class GuiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void ReportAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    const std::string text = wxString::Format("wx assertion %s failed in %s (%s:%d): %s", cond, func, file, line, msg)
                                 .utf8_string();
    std::fprintf(stderr, "%s\n", text.c_str());
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << text;
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Pictures must not depend on timing: an overlay scrollbar fades in and
    // out on a timer, and animated widgets draw in-between states. GTK reads
    // this variable once, when it starts.
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "GUI tests: wxWidgets cannot start (is DISPLAY set? run through scripts/xvfb-test.sh)\n");
        return 2;
    }
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(ReportAssert);
    wxInitAllImageHandlers();
    if (!wxTheApp->CallOnInit())
        return 2;
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
