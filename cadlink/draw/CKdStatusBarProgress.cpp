#include "CKdStatusBarProgress.h"

#include "Editor.h"
#include "HostApplication.h"

int CKdStatusBarProgress::SetStatusBarProgressMeter(CString caption, int min, int max)
{
    return cadhost::host().editor().setProgressMeter(caption, min, max) == 0 ? 1 : 0;
}

int CKdStatusBarProgress::SetStatusBarProgressMeterPos(int pos)
{
    return cadhost::host().editor().setProgressMeterPos(pos) == 0 ? 1 : 0;
}

void CKdStatusBarProgress::RestoreStatusBar()
{
    cadhost::host().editor().restoreStatusBar();
}
