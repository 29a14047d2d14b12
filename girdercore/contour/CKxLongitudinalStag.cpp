#include "CKxLongitudinalStag.h"

#include "CArchive.h"
#include "CTextArchive.h"
#include "PlatformException.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
void CheckStoredCount(int count)
{
    if (count < 0 || count > CKxLongitudinalStag::MaxSegmentCount)
        throw CArchiveException(CArchiveException::badSchema,
                                "segment count " + std::to_string(count) + " outside 0.." +
                                    std::to_string(CKxLongitudinalStag::MaxSegmentCount));
}
} // namespace

void CKxLongitudinalStag::ParamInit()
{
    *this = CKxLongitudinalStag();
}

void CKxLongitudinalStag::ParamClear()
{
    m_iVersion = 1;
    m_dExpansionJoint = 0.0;
    m_dSideCastLength = 0.0;
    m_dSideClosureLength = 0.0;
    m_dZeroBlockLength = 0.0;
    m_dMidClosureLength = 0.0;
    std::fill(std::begin(m_adSegmentLength), std::end(m_adSegmentLength), 0.0);
    m_iSegmentCount = 0;
}

int CKxLongitudinalStag::UsedSegmentCount() const
{
    return std::clamp(m_iSegmentCount, 0, MaxSegmentCount);
}

int CKxLongitudinalStag::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dExpansionJoint <= 0.0)
        AddDataErrorInfo(L"W伸缩缝宽小于等于0", messages, maxCount, count);
    if (m_dSideCastLength <= 0.0)
        AddDataErrorInfo(L"E边跨现浇段宽小于等于0", messages, maxCount, count);
    if (m_dSideClosureLength <= 0.0)
        AddDataErrorInfo(L"W边跨合拢段宽小于等于0", messages, maxCount, count);
    if (m_dZeroBlockLength <= 0.0)
        AddDataErrorInfo(L"E零号块长小于等于0", messages, maxCount, count);
    if (m_dMidClosureLength < 0.0)
        AddDataErrorInfo(L"W中跨合拢宽小于0", messages, maxCount, count);
    for (int i = 0; i < UsedSegmentCount(); ++i)
        if (m_adSegmentLength[i] <= 0.0)
            AddDataErrorInfo(L"E悬浇段分段小于0", messages, maxCount, count);
    if (m_iSegmentCount <= 0)
        AddDataErrorInfo(L"E悬浇段分段数小于0", messages, maxCount, count);
    return count - start;
}

void CKxLongitudinalStag::ParamScale(double factor)
{
    m_dExpansionJoint *= factor;
    m_dSideCastLength *= factor;
    m_dSideClosureLength *= factor;
    m_dZeroBlockLength *= factor;
    m_dMidClosureLength *= factor;
    for (double& length : m_adSegmentLength)
        length *= factor;
}

double CKxLongitudinalStag::GetCantiLength(int withHalfClosure) const
{
    double sum = GetPrevCantiLength(UsedSegmentCount());
    if (withHalfClosure)
        sum += 0.5 * m_dMidClosureLength;
    return sum;
}

double CKxLongitudinalStag::GetPrevCantiLength(int n) const
{
    n = std::min(n, UsedSegmentCount());
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += m_adSegmentLength[i];
    return sum;
}

double CKxLongitudinalStag::GetLastCantiLength(int n) const
{
    const int used = UsedSegmentCount();
    n = std::clamp(n, 0, used); // also keeps used - n from overflowing
    double sum = 0.0;
    for (int i = used - 1; i >= used - n; --i)
        sum += m_adSegmentLength[i];
    return sum;
}

double CKxLongitudinalStag::GetVaryZoneStart(int start) const
{
    if (start == 10)
        return 0.0;
    return 0.5 * m_dMidClosureLength + GetLastCantiLength(start);
}

double CKxLongitudinalStag::GetVaryZoneLength(int start) const
{
    if (start == 10)
        return GetCantiLength(1);
    return GetCantiLength(0) - GetLastCantiLength(start);
}

void CKxLongitudinalStag::OutputInfo(CString& text) const
{
    text.AppendFormat(L"数据版本:%d\n", m_iVersion);
    text.AppendFormat(L"伸缩缝宽:%f\n", m_dExpansionJoint);
    text.AppendFormat(L"边跨现浇段宽:%f\n", m_dSideCastLength);
    text.AppendFormat(L"边跨合拢段宽:%f\n", m_dSideClosureLength);
    text.AppendFormat(L"零号块宽:%f\n", m_dZeroBlockLength);
    text.AppendFormat(L"中跨合拢宽:%f\n", m_dMidClosureLength);
    text.AppendFormat(L"分段数:%d\n", m_iSegmentCount);
    for (int i = 0; i < MaxSegmentCount; ++i)
        text.AppendFormat(L"悬浇段分段%d:%f\n", i + 1, m_adSegmentLength[i]);
}

void CKxLongitudinalStag::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_dExpansionJoint << m_dSideCastLength << m_dSideClosureLength << m_dZeroBlockLength
       << m_dMidClosureLength << UsedSegmentCount();
    for (int i = 0; i < UsedSegmentCount(); ++i)
        ar << m_adSegmentLength[i];
}

void CKxLongitudinalStag::StoringOnVer01(CArchive& ar) const
{
    ar << m_dExpansionJoint << m_dSideCastLength << m_dSideClosureLength << m_dZeroBlockLength
       << m_dMidClosureLength;
    const int used = UsedSegmentCount();
    ar << static_cast<std::int32_t>(used);
    for (int i = 0; i < used; ++i)
        ar << m_adSegmentLength[i];
}

int CKxLongitudinalStag::LoadingOnVer01(CTextArchive& ar)
{
    CKxLongitudinalStag read(*this);
    ar >> read.m_dExpansionJoint >> read.m_dSideCastLength >> read.m_dSideClosureLength >>
        read.m_dZeroBlockLength >> read.m_dMidClosureLength >> read.m_iSegmentCount;
    CheckStoredCount(read.m_iSegmentCount);
    for (int i = 0; i < read.m_iSegmentCount; ++i)
        ar >> read.m_adSegmentLength[i];
    ParamCopy(read);
    return 1;
}

int CKxLongitudinalStag::LoadingOnVer01(CArchive& ar)
{
    CKxLongitudinalStag read(*this);
    std::int32_t stored = 0;
    ar >> read.m_dExpansionJoint >> read.m_dSideCastLength >> read.m_dSideClosureLength >>
        read.m_dZeroBlockLength >> read.m_dMidClosureLength >> stored;
    CheckStoredCount(stored);
    read.m_iSegmentCount = stored;
    for (int i = 0; i < read.m_iSegmentCount; ++i)
        ar >> read.m_adSegmentLength[i];
    ParamCopy(read);
    return 1;
}
