#pragma once
// Input as a user gives it, through the X server (XTest): the pointer moved
// onto a window (with no window manager the keyboard follows the pointer)
// and turns of the mouse wheel.
class wxWindow;
class wxPoint;

// Lets every pending event run, those the X server still has to send
// included, until none is left (WaitForIdle).
void Settle();

// A left click at a point on screen, the events of the move and of the click
// let run.
void ClickAt(const wxPoint& screen);

// A left click in the middle of the window (a test failure for none).
void ClickOn(wxWindow* window);

// Moves the pointer to the centre of the window and lets the events run.
void MovePointerOnto(wxWindow* window);

// notches > 0 turns the wheel away from the user (up), < 0 towards the user
// (down), with the pointer on the window; false when the X server cannot
// take the input.
bool TurnWheel(wxWindow* window, int notches);
