// Title-block frames and the page-layout operators of the drawing document.
#include "CKdDocument.h"

#include "CKmMatrix3d.h"
#include "CKmScale3d.h"

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
#include "CKdGetInput.h"
#include "CKdTable.h"

#include <filesystem>
#include <set>
#include <string>
#endif

KDDOCUMENT_BEGIN_NAMESPACE

CKmPoint3d CKdDocument::s_ptFrameInsert;
double CKdDocument::s_dChartScale = 1.0;
int CKdDocument::s_iLayoutType = 0;
double CKdDocument::s_vecFrameOffset[2] = {0.0, 0.0};
CKmPoint3d CKdDocument::s_ptPageOrigin;
CKmPoint3d CKdDocument::s_ptUserPick;
CKmPoint3d CKdDocument::s_ptFrameSep;
int CKdDocument::s_iPageIndex = 0;
int CKdDocument::s_iGroupIndex = 0;

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
namespace {

// Frame files already reported missing during the current command; the
// command's set-up forgets them.
std::set<std::wstring>& ReportedFrames()
{
    static std::set<std::wstring> reported;
    return reported;
}

// False, with one command-line line per command and file, when the frame
// drawing cannot be found.
bool FrameFileFound(const CString& path)
{
    std::error_code error;
    if (!path.IsEmpty() && std::filesystem::is_regular_file(CKdTable::DrawingFilePath(path), error))
        return true;
    if (ReportedFrames().insert(std::wstring(path.GetString())).second)
    {
        CString message;
        message.Format(L"没有找到图框文件：%s", path);
        CKdGetInput::Print2CmdLine(message, true);
    }
    return false;
}

} // namespace

void CKdDocument::ForgetReportedFrames()
{
    ReportedFrames().clear();
}
#else
void CKdDocument::ForgetReportedFrames()
{
}
#endif

// ---------- frames ----------

int CKdDocument::LoadFrame(const CKmPoint3d& insertPoint, const CKmScale3d& scale, const CString& path,
                           const CString& name, double rotation, CKdObjectId* out) const
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    s_ptFrameInsert = insertPoint;
    if (!FrameFileFound(path))
        return 0;
    return CreateNewXRef(name, path, insertPoint, scale, rotation, out);
#else
    return 1;
#endif
}

int CKdDocument::LoadFrameExtend(const CKmPoint3d& insertPoint, const CKmScale3d& scale, const CString& path,
                                 const CString& name, int mode, double rotation, CKdObjectId* out) const
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    if (mode == 1)
        return LoadFrame(insertPoint, scale, path, name, rotation, out);
    s_ptFrameInsert = insertPoint;
    if (!FrameFileFound(path))
        return 0;
    CKdObjectId block;
    if (name.Left(1) == L"*")
    {
        // The drawing's block equal to the file's block; else the whole file
        // comes in once, as blocks, and its references are erased again.
        block = FindBlockIdByFile(path, name);
        if (block.IsNull())
        {
            if (!InsertFile(CKmMatrix3d(), path))
                return 0;
            block = FindBlockIdByFile(path, name);
            if (block.IsNull())
                return 0;
            EraseAllRef(block);
        }
    }
    else
    {
        block = GetBlockId(name);
        if (block.IsNull())
        {
            InsertBlock(name, path, name);
            block = GetBlockId(name);
        }
    }
    if (block.IsNull())
        return 0;
    if (mode == 0)
        return CreateEntReference(block, insertPoint, 1.0, 0.0, 0, out);
    return CreateEntMReference(block, insertPoint, 1.0, 0.0, 0, 1, 1, 0.0, 0.0, out);
#else
    return 1;
#endif
}

// ---------- page layout ----------

void CKdDocument::LayoutOperatorBeginChart(double scale)
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    CKdTable::BeginChartIdArray();
    s_dChartScale = scale;
#endif
}

void CKdDocument::LayoutOperatorEndChart()
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    if (!CKdTable::GetChartIds())
    {
        CKdTable::Print(L"出现内部错误（003）！\n");
        return;
    }
    CKdTable::EndChartArrange(s_dChartScale, s_ptPageOrigin, s_ptFrameInsert);
#endif
}

namespace {

// A copy of the first paper-space layout, current and last in the tab order;
// nothing when the drawing has none.
void NewPaperLayout(const CString& layoutName)
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    cadhost::ObjectId layout;
    cadhost::ObjectId block;
    CKdTable::CloneLayout(layout, block, layoutName);
    if (!layout.isNull())
    {
        CKdTable::CurrentLayoutId() = layout;
        CKdTable::CurrentLayoutBlockId() = block;
    }
#endif
}

} // namespace

int CKdDocument::LayoutOperatorBeginPage(const CString& name, const CKmPoint3d& origin, const CString& layoutName)
{
    if constexpr (KdDocumentBuild::kGlCanvas)
        return 1;
    if (s_iLayoutType == 0)
    {
        NewPaperLayout(layoutName);
    }
    else if (s_iLayoutType == 1 || s_iLayoutType == 2)
    {
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
        CKdTable::ActivateLayout();
#endif
        s_iPageIndex += 1;
    }
    s_ptPageOrigin = origin;
    return 1;
}

int CKdDocument::LayoutOperatorEndPage()
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    CKdTable::NextLayoutPage(s_ptUserPick.x);
#endif
    return 1;
}

int CKdDocument::LayoutOperatorBeginGroup(const CString& layoutName)
{
    if constexpr (KdDocumentBuild::kGlCanvas)
        return 1;
    if (s_iLayoutType == 1)
    {
        NewPaperLayout(layoutName);
        s_iPageIndex = -1;
    }
    else if (s_iLayoutType == 2)
    {
        s_iGroupIndex += 1;
        s_iPageIndex = -1;
    }
    return 1;
}

int CKdDocument::LayoutOperatorEndGroup()
{
    return 1;
}

int CKdDocument::LayoutOperatorBeginTask(const CString& layoutName)
{
    if constexpr (KdDocumentBuild::kGlCanvas)
        return 1;
    if (s_iLayoutType == 2)
    {
        NewPaperLayout(layoutName);
        s_iPageIndex = -1;
        s_iGroupIndex = -1;
    }
    return 1;
}

int CKdDocument::LayoutOperatorEndTask()
{
    return 1;
}

int CKdDocument::LayoutOperatorType()
{
    return KdDocumentBuild::kGlCanvas ? 0 : s_iLayoutType;
}

void CKdDocument::SetLayoutOperatorType(int type)
{
    if constexpr (!KdDocumentBuild::kGlCanvas)
        s_iLayoutType = type;
}

void CKdDocument::SetLayoutOperatorFrameSep(double x, double y)
{
    if constexpr (!KdDocumentBuild::kGlCanvas)
        s_ptFrameSep = CKmPoint3d(x, y, 0.0);
}

double CKdDocument::LayoutOperatorFrameXSep()
{
    return s_ptFrameSep.x;
}

double CKdDocument::LayoutOperatorFrameYSep()
{
    return s_ptFrameSep.y;
}

void CKdDocument::SetUserPickInsert(const CKmPoint3d& point)
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    s_ptUserPick = point;
    CKdTable::SetLayoutInsertPoint(point.x, point.y);
#endif
}

CKmVector3d CKdDocument::GetLayoutFrameOffset() const
{
    if constexpr (KdDocumentBuild::kGlCanvas)
        return CKmVector3d(0.0, 0.0, 0.0);
    return CKmVector3d(s_vecFrameOffset[0], s_vecFrameOffset[1], 0.0);
}

CKmPoint3d CKdDocument::GetCurrentLayoutFramePt() const
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // The preview has no paper-space layouts.
    return CKmPoint3d(0, 0, 0);
#else
    CKmPoint3d pt = GetCurrentLayoutLBPt() + GetLayoutFrameOffset();
    if (s_iLayoutType == 1)
    {
        pt.x += s_iPageIndex * s_ptFrameSep.x;
    }
    else if (s_iLayoutType == 2)
    {
        pt.x += s_iPageIndex * s_ptFrameSep.x;
        pt.y -= s_iGroupIndex * s_ptFrameSep.y;
    }
    return pt;
#endif
}

KDDOCUMENT_END_NAMESPACE
