#pragma once
// Whether the bend of a one-down-bend tendon fits in half of the tendon's
// horizontal length: a set-back or a rise too long leaves the bend running
// past the tendon's middle, with no straight part (L6 < 0) left. The same
// for a side down-bend tendon, whose arc round the middle must leave its
// legs a straight part (L1 >= 0).
class CKxStrandBundle;
class CString;

// The straight part that may be lost to rounding (metres).
constexpr double kDownBendFitTolerance = 5e-9;

// Horizontal run of half the arc of a side down-bend (radius, leg angle in
// radians): L2 / 2.
double SideBendHalfRun(double radius, double angle);
// Whether that arc leaves the legs of a tendon of horizontal length `length`
// a straight part (L1 >= 0, within the tolerance).
bool SideBendFits(double length, double radius, double angle);

// True for a one-down-bend or side down-bend elevation whose bend needs more than half the
// tendon's length; false for other styles, without a contour, or for an
// unusable angle. Sets the tendon's contour index as its length does.
bool DownBendPastMiddle(CKxStrandBundle& bundle);

// The data-check message of such a tendon.
CString DownBendPastMiddleMessage(CKxStrandBundle& bundle);
