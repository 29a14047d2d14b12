// uiparts_demo: the gallery of UiParts. Shows the default project's segment
// table, a tendon table, the segment dialog and the rich tooltips. --exit-after <ms> closes it after that time
// (smoke runs under scripts/xvfb-test.sh).
#include "SegmentTableFrame.h"
#include "TendonTableFrame.h"
#include "ToolTipFrame.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <cstdlib>
#include <cstring>

class GalleryApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        GalleryResources();
        long exitAfter = -1;
        for (int i = 1; i + 1 < argc; ++i)
            if (argv[i] == "--exit-after" && !argv[i + 1].ToLong(&exitAfter))
            {
                std::fprintf(stderr, "uiparts_demo: --exit-after wants milliseconds\n");
                return false;
            }
        auto* frame = new SegmentTableFrame(wxPoint(20, 20), wxSize(220, 250));
        frame->Show();
        auto* tendons = new TendonTableFrame(wxPoint(20, 320), wxSize(560, 180));
        tendons->Show();
        auto* dialog = new SegmentInfoDialog(frame);
        dialog->Move(280, 20);
        dialog->InitDialog();
        dialog->Show();
        auto* tips = new ToolTipFrame(wxPoint(600, 20));
        tips->Show();
        if (exitAfter >= 0)
        {
            m_timer.Bind(wxEVT_TIMER,
                         [frame, tendons, tips](wxTimerEvent&)
                         {
                             tips->Close(true);
                             tendons->Close(true);
                             frame->Close(true);
                         });
            m_timer.StartOnce(static_cast<int>(exitAfter));
        }
        return true;
    }

private:
    wxTimer m_timer;
};

wxIMPLEMENT_APP(GalleryApp);
