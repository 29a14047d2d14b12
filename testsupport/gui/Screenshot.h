#pragma once
// Screenshots of windows in GUI tests, taken from the screen so that what a
// user would see (native controls, GL canvases) is what the test checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class wxImage;
class wxRect;
class wxWindow;

// Repaints the window and waits for its paint and then for the events to run
// out, so the X server shows what the window drew.
void FlushWindow(wxWindow* window);

// Flushes the window, copies its screen rectangle into a bitmap and saves it
// as $BOXGIRDER_TEST_OUT/screens/<Suite>.<Test>[.<name>].png (the current
// test's names; the folder is made when missing). Returns the image so the
// test can check pixels of what was saved. A failure to save is a test
// failure, not an exception.
wxImage SaveScreenshot(wxWindow* window, const std::string& name = {});

// As SaveScreenshot for a rectangle of the screen (windows of another
// process).
wxImage SaveScreenRectangle(const wxRect& rect, const std::string& name = {});
// The screen's pixels of the rectangle, not saved (for waits on what
// another process shows).
wxImage ScreenRectangle(const wxRect& rect);
// Where the last SaveScreenshot wrote, for messages.
std::string LastScreenshotPath();

// The picture against a reference PNG (a tests/golden/ file) by
// ComparePictures: anti-aliasing noise passes, a changed text fails. With
// BOXGIRDER_UPDATE_GOLDEN=1 the reference is written from the picture first;
// on a mismatch the picture goes to MismatchOutputPath(reference, ".out.png").
::testing::AssertionResult LooksLike(const std::filesystem::path& reference, const wxImage& picture);
