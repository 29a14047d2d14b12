#pragma once
// The six tendon table dialogs: each edits its own copy of one tendon sheet
// of the project (the opener assigns m_Sheet before DoModal and reads it
// back after OK) and previews with its family's detail drawings.
#include "CKxPretensionBundleDlg.h"
#include "CKxStrandSheet.h"

template <class Sheet>
class CKxBundleSheetDlg : public CKxPretensionBundleDlg
{
public:
    Sheet m_Sheet;

protected:
    CKxBundleSheetDlg(KxBundleKind kind, std::unique_ptr<CKxBundleSamples> samples)
        : CKxPretensionBundleDlg(kind, std::move(samples))
    {
    }
    void SetBundleData() override { WorkTable().SetBundleData(m_Sheet); }
    bool GetBundleData(KxSheetMessage& message) override { return Table().GetBundleData(m_Sheet, message); }
};

// "悬浇顶板束"
class CKxTopBundleDlg : public CKxBundleSheetDlg<CKxTopStrandSheet>
{
public:
    CKxTopBundleDlg();
};

// "悬浇腹板束"
class CKxWebBundleDlg : public CKxBundleSheetDlg<CKxWebStrandSheet>
{
public:
    CKxWebBundleDlg();
};

// "现浇顶板束" (command and worksheet "边跨顶板束")
class CKxSideTBundleDlg : public CKxBundleSheetDlg<CKxSideTStrandSheet>
{
public:
    CKxSideTBundleDlg();
};

// "现浇底板束" (command and worksheet "边跨底板束")
class CKxSideBBundleDlg : public CKxBundleSheetDlg<CKxSideBStrandSheet>
{
public:
    CKxSideBBundleDlg();
};

// "合拢顶板束" (worksheet "中跨顶板束")
class CKxMidTBundleDlg : public CKxBundleSheetDlg<CKxMidTStrandSheet>
{
public:
    CKxMidTBundleDlg();
};

// "合拢底板束" (worksheet "中跨底板束")
class CKxMidBBundleDlg : public CKxBundleSheetDlg<CKxMidBStrandSheet>
{
public:
    CKxMidBBundleDlg();
};
