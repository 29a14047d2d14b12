#include "Screenshot.h"

#include "EventWait.h"
#include "GoldenFile.h"
#include "PictureCompare.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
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
// The screen's pixels of the rectangle read from the X server itself: the
// toolkit's screen DC can hand back what a GL window showed first instead of
// what it shows now. Invalid when there is no X display or the rectangle lies
// off the screen; parts off the screen are black.
wxImage GrabFromServer(const wxRect& rect)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return wxImage();
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.width, screenWidth);
    const int bottom = std::min(rect.y + rect.height, screenHeight);
    wxImage image;
    if (right > left && bottom > top)
    {
        XImage* grab = XGetImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(right - left),
                                 static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
        if (grab)
        {
            image.Create(rect.width, rect.height, true);
            const auto channel = [](unsigned long pixel, unsigned long mask) {
                int shift = 0;
                while (mask && !(mask & 1))
                {
                    mask >>= 1;
                    ++shift;
                }
                return mask ? static_cast<unsigned char>(((pixel >> shift) & mask) * 255 / mask) : 0;
            };
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                {
                    const unsigned long pixel = XGetPixel(grab, x - left, y - top);
                    image.SetRGB(x - rect.x, y - rect.y, channel(pixel, grab->red_mask),
                                 channel(pixel, grab->green_mask), channel(pixel, grab->blue_mask));
                }
            XDestroyImage(grab);
        }
    }
    XCloseDisplay(display);
    return image;
}
} // namespace

void FlushWindow(wxWindow* window)
{
    // A newly mapped X window shows what lay under it until its first
    // paint, and GTK paints on its frame clock after the map round trip:
    // wait for the window's paint, then for the events to run out.
    if (window)
        WaitForPaint(window);
    else
        WaitForIdle();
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
    return SaveScreenRectangle(rect, name);
}

wxImage ScreenRectangle(const wxRect& rect)
{
    wxImage image = GrabFromServer(rect);
    if (!image.IsOk())
    {
        wxBitmap bitmap(rect.width, rect.height, 24);
        {
            wxScreenDC screen;
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
        }
        image = bitmap.ConvertToImage();
    }
    return image;
}

wxImage SaveScreenRectangle(const wxRect& rect, const std::string& name)
{
    g_lastPath.clear();
    const wxImage image = ScreenRectangle(rect);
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

::testing::AssertionResult LooksLike(const std::filesystem::path& reference, const wxImage& picture)
{
    const std::string kept = MismatchOutputPath(reference, ".out.png").string();
    std::error_code ec;
    std::filesystem::remove(kept, ec);
    if (!picture.IsOk())
        return ::testing::AssertionFailure() << "no picture";
    if (const char* update = std::getenv("BOXGIRDER_UPDATE_GOLDEN"); update && std::strcmp(update, "1") == 0)
        picture.SaveFile(wxString(reference.string()), wxBITMAP_TYPE_PNG);
    wxImage expected;
    if (!std::filesystem::exists(reference) || !expected.LoadFile(wxString(reference.string()), wxBITMAP_TYPE_PNG))
        return ::testing::AssertionFailure() << "cannot read " << reference;
    const PictureDifference difference = ComparePictures(expected, picture);
    if (difference.Alike())
        return ::testing::AssertionSuccess();
    picture.SaveFile(wxString(kept), wxBITMAP_TYPE_PNG);
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!difference.sameSize)
        failure << "size " << picture.GetWidth() << "x" << picture.GetHeight() << " against "
                << expected.GetWidth() << "x" << expected.GetHeight() << " of " << reference;
    else
        failure << difference.differing << " of " << difference.pixels << " pixels differ from " << reference
                << ", the largest spot " << difference.largestSpot << " pixels at (" << difference.spotAt.x << ", "
                << difference.spotAt.y << ")";
    return failure << " (picture in " << kept << ")";
}
