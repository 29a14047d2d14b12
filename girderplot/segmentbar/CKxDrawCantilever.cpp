#include "CKxDrawCantilever.h"

#include "CKxTrigidContour.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr int kFacadeView = 0;
constexpr int kSectionView = 2;
} // namespace

CKxDrawCantilever::CKxDrawCantilever()
{
    m_dViewScale[kFacadeView] = 50.0;
    m_dViewScale[kSectionView] = 50.0;
}

CKxDrawCantilever::~CKxDrawCantilever() = default;

std::unique_ptr<CKxDrawCantilever> CKxDrawCantilever::CreateObject()
{
    return std::make_unique<CKxDrawCantilever>();
}

const CKxTrigidContour& CKxDrawCantilever::Rigid() const
{
    return m_Contour.m_TrigidContour[m_TIndex];
}

int CKxDrawCantilever::CellCount() const
{
    return m_Contour.m_BoxGriderSection.m_iBoxCount;
}

// TODO: the sheet itself.
int CKxDrawCantilever::DrawWorking(const CKmPoint3d&, int segmentNo, int tIndex)
{
    m_SegmentNo = segmentNo;
    m_TIndex = tIndex;
    return 0;
}

GIRDERPLOT_END_NAMESPACE
