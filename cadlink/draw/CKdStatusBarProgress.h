#pragma once
// The host's progress meter in its status bar.
#include <CString.h>

class CKdStatusBarProgress
{
public:
    CKdStatusBarProgress() = default;
    ~CKdStatusBarProgress() = default;
    CKdStatusBarProgress& operator=(const CKdStatusBarProgress&) { return *this; }

    // 1 when the host accepted the call, else 0.
    static int SetStatusBarProgressMeter(CString caption, int min, int max);
    static int SetStatusBarProgressMeterPos(int pos);
    static void RestoreStatusBar();
};
