#include "CKxDocument.h"

#include "CKxSystem.h"
#include "KxScaleText.h"

#include "CKmScale3d.h"
#include "CKmStringOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The support folder's title block, found once per command (its set-up
// reads the registry, not every page).
CString& SupportFrame()
{
    static CString path;
    return path;
}

CString FindSupportFrame()
{
    return CKxSystem::GetSupportLocation() + L"/TK.dwg";
}
} // namespace

CKxDocument::CKxDocument()
{
    m_dFrameWidth = 380.0;
    m_dFrameHeight = 277.0;
    m_dFrameMarginX = 30.0;
    m_dFrameMarginY = 12.0;
    m_iMakeGroup = 1;
    m_iGroupIndex = KxPlotBuild::kFirstGroupIndex;
}

CKxDocument::CKxDocument(const CKxDocument& src)
    : CKdDocument(src),
      m_objParamDocumentEx(src.m_objParamDocumentEx),
      m_iSteelOption(src.m_iSteelOption),
      m_strProjectFile(src.m_strProjectFile)
{
    if (src.m_pParamDocument != &src.m_objParamDocument)
        m_pParamDocument = src.m_pParamDocument;
}

CKxDocument& CKxDocument::operator=(const CKxDocument& src)
{
    if (this == &src)
        return *this;
    CKdDocument::operator=(src);
    m_pParamDocument = src.m_pParamDocument == &src.m_objParamDocument ? &m_objParamDocument : src.m_pParamDocument;
    m_objParamDocumentEx = src.m_objParamDocumentEx;
    m_iSteelOption = src.m_iSteelOption;
    m_strProjectFile = src.m_strProjectFile;
    return *this;
}

CKxDocument::~CKxDocument() = default;

std::unique_ptr<CKxDocument> CKxDocument::CreateObject()
{
    return std::make_unique<CKxDocument>();
}

CString CKxDocument::GetDocumentRandGroupName()
{
    const int n = m_iGroupIndex++;
    CString prefix;
    prefix.Format(KxPlotBuild::kGroupPrefix, n);
    return CKdDraw::GetRandGroupName(prefix);
}

int CKxDocument::LoadFrame(const CKmPoint3d& insertPoint)
{
    if constexpr (KxPlotBuild::kPreview)
        return 0;
    SetCurLayer(CKdEnum::LayerFrame);
    CString path = m_strFrameFile;
    if (path.GetLength() < 3) {
        if (SupportFrame().IsEmpty())
            SupportFrame() = FindSupportFrame();
        path = SupportFrame();
    }
    CKdDocument::LoadFrame(insertPoint, CKmScale3d(1.0, 1.0, 1.0), path, L"TK", 0.0, nullptr);
    return 0;
}

CString CKxDocument::GetRealStringByUnit(double value, CKdEnum::Unit from, CKdEnum::Unit to)
{
    // Whole steps of ten, so that 0.35 m reads 35 cm and not 34.999...
    for (int step = static_cast<int>(from) - static_cast<int>(to); step > 0; --step)
        value *= 10.0;
    for (int step = static_cast<int>(to) - static_cast<int>(from); step > 0; --step)
        value /= 10.0;
    return CKmStringOperator::GetRealString(value, -static_cast<int>(to));
}

int CKxDocument::InitDocumentCondition()
{
    const CString path = CKxSystem::GetProjectConfigFile(m_strProjectFile, m_strConfigName);
    if constexpr (!KxPlotBuild::kPreview) {
        SupportFrame() = FindSupportFrame();
        // A damaged file is named on the command line by the reader's caller;
        // the set-up goes on with what was read.
        if (path.GetLength() > 5)
            LoadParamConfigByFile(path);
    }
    return CKdDocument::InitDocumentCondition(0, CKdEnum::UnitCM);
}

int CKxDocument::CreateDimstyleByScale(double scale, int precision, CKdEnum::Unit unit) const
{
    return CKdDocument::CreateDimstyleByScale(scale, precision, unit);
}

int CKxDocument::SetCurDimstyle(double scale) const
{
    return CKdDocument::SetCurDimstyle(scale, true, 0, CKdEnum::UnitCM);
}

void CKxDocument::OpenView(const CKmPoint3d& titlePoint, const CString& title, double scale, CKdObjectIdArray* ids)
{
    DrawTitle(titlePoint, title, KxScaleText(scale), ids);
    UseViewDimstyle(scale);
}

void CKxDocument::UseViewDimstyle(double scale) const
{
    CreateDimstyleByScale(scale, 1, CKdEnum::UnitCM);
    SetCurDimstyle(scale);
}

GIRDERPLOT_END_NAMESPACE
