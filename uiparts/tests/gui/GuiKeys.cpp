#include "GuiKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

bool PressKeyNow(unsigned long keysym)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const KeyCode code = XKeysymToKeycode(display, keysym);
    const bool ok = code != 0;
    if (ok)
    {
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
    }
    XCloseDisplay(display);
    return ok;
}
