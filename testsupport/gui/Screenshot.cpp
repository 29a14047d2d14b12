#include "Screenshot.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{
std::string g_lastPath;

std::string ScreensFolder()
{
    const char* out = std::getenv("BOXGIRDER_TEST_OUT");
    std::filesystem::path folder = (out && *out) ? std::filesystem::path(out) : std::filesystem::current_path();
    folder /= "screens";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}

std::string StemOfCurrentTest(const std::string& name)
{
    std::string stem = "NoTest";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        stem = std::string(info->test_suite_name()) + "." + info->name();
    if (!name.empty())
        stem += "." + name;
    // Parameterised names carry '/'; keep the file in the screens folder.
    for (char& c : stem)
        if (c == '/' || c == '\\')
            c = '_';
    return stem;
}
} // namespace

void FlushWindow(wxWindow* window)
{
    for (int round = 0; round < 10; ++round)
    {
        if (window)
        {
            window->Refresh(false);
            window->Update();
        }
        if (wxTheApp)
            wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
}

wxImage SaveScreenshot(wxWindow* window, const std::string& name)
{
    g_lastPath.clear();
    if (!window)
    {
        ADD_FAILURE() << "SaveScreenshot: no window";
        return wxImage();
    }
    FlushWindow(window);
    const wxRect rect = window->GetScreenRect();
    if (rect.width <= 0 || rect.height <= 0)
    {
        ADD_FAILURE() << "SaveScreenshot: the window has no size on screen";
        return wxImage();
    }
    wxBitmap bitmap(rect.width, rect.height, 24);
    {
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    wxImage image = bitmap.ConvertToImage();
    const std::string path = ScreensFolder() + "/" + StemOfCurrentTest(name) + ".png";
    if (!image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        ADD_FAILURE() << "SaveScreenshot: cannot write " << path;
    else
        g_lastPath = path;
    return image;
}

std::string LastScreenshotPath()
{
    return g_lastPath;
}
