#pragma once
// A key pressed and released through the X server (XTest), without waiting
// for the toolkit: usable while a modal dialog or a menu holds the loop.
// keysym: an X key symbol (XK_Escape = 0xff1b, XK_Return = 0xff0d, a
// Latin letter is its ASCII code). False when the X server takes no input.
bool PressKeyNow(unsigned long keysym);
