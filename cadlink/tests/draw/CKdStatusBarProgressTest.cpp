#include "DrawTestUtil.h"

#include "CKdStatusBarProgress.h"

#include "Editor.h"

using StatusBarProgress = drawtest::DrawTest;

TEST_F(StatusBarProgress, MeterFollowsThePositionUntilRestored)
{
    EXPECT_EQ(CKdStatusBarProgress::SetStatusBarProgressMeter(L"梁段钢筋", 0, 4), 1);
    EXPECT_EQ(CKdStatusBarProgress::SetStatusBarProgressMeterPos(2), 1);
    EXPECT_EQ(cadhost::host().editor().progressPosition(), 2);
    CKdStatusBarProgress::RestoreStatusBar();
    EXPECT_FALSE(cadhost::host().editor().isProgressActive());
}
