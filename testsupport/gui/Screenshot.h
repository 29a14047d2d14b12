#pragma once
// Screenshots of windows in GUI tests, taken from the screen so that what a
// user would see (native controls, GL canvases) is what the test checks.
#include <string>

class wxImage;
class wxWindow;

// Lets pending paint and resize events run: Update() and a few rounds of
// yields with short sleeps, so the X server has shown what was drawn.
void FlushWindow(wxWindow* window);

// Flushes the window, copies its screen rectangle into a bitmap and saves it
// as $BOXGIRDER_TEST_OUT/screens/<Suite>.<Test>[.<name>].png (the current
// test's names; the folder is made when missing). Returns the image so the
// test can check pixels of what was saved. A failure to save is a test
// failure, not an exception.
wxImage SaveScreenshot(wxWindow* window, const std::string& name = {});

// Where the last SaveScreenshot wrote, for messages.
std::string LastScreenshotPath();
