#pragma once
// Input as a user gives it, through the X server (XTest): the pointer moved
// onto a window (with no window manager the keyboard follows the pointer)
// and turns of the mouse wheel.
#include <functional>

class wxTextCtrl;
class wxWindow;
class wxPoint;

// Lets every pending event run, those the X server still has to send
// included, until none is left (WaitForIdle).
void Settle();

// A left click (twice: a double click) at a point on screen, the events of
// the move and of the click let run. A click within the toolkit's
// double-click time of the one before would join it (a double click then
// reads as a triple click): the events run until that time has passed.
void ClickAt(const wxPoint& screen, bool twice = false);
// As ClickAt, the point asked for only once that time has passed, right
// before the pointer moves there (a window laid out again meanwhile moves
// what the click aims at).
void ClickAt(const std::function<wxPoint()>& where, bool twice = false);

// A left click in the middle of the window (a test failure for none).
void ClickOn(wxWindow* window);

// Moves the pointer to the centre of the window and lets the events run.
void MovePointerOnto(wxWindow* window);
// Moves the pointer to a corner of the screen outside the window's
// top-level window and lets the window paint again, so that no hover
// highlight left by an earlier step shows in a picture compared with a
// reference.
void MovePointerOff(wxWindow* window);

// Types text into an edit as a user does: the pointer onto it, all its text
// selected, the keys, the events let run.
void TypeInto(wxTextCtrl* edit, const char* text);

// notches > 0 turns the wheel away from the user (up), < 0 towards the user
// (down), with the pointer on the window; false when the X server cannot
// take the input.
bool TurnWheel(wxWindow* window, int notches);

// A key pressed and released through the X server (XTest), without waiting
// for the toolkit: usable while a modal dialog or a menu holds the loop.
// keysym: an X key symbol (XK_Escape = 0xff1b, XK_Return = 0xff0d, a Latin
// letter is its ASCII code). False when the X server takes no input.
bool PressKeyNow(unsigned long keysym);

// The top-level X window under the pointer, whichever process shows it (0
// when none): a dialog of another process mapped under the pointer changes
// it.
unsigned long TopWindowUnderPointer();
