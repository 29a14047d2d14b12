#include "CKxWebWidth.h"

#include "CArchive.h"
#include "CKmRealOperator.h"
#include "CKxSectionRule.h"
#include "CTextArchive.h"
#include "PlatformException.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
bool Zero(double v)
{
    return CKmRealOperator::RealEqual(v, 0.0, -1, -1);
}

void CheckStoredCount(int count)
{
    if (count < 0 || count > CKxWebWidth::MaxSectCount)
        throw CArchiveException(CArchiveException::badSchema, "web section point count " + std::to_string(count) +
                                                                  " outside 0.." +
                                                                  std::to_string(CKxWebWidth::MaxSectCount));
}
} // namespace

void CKxWebWidth::ParamInit()
{
    *this = CKxWebWidth();
}

void CKxWebWidth::ParamClear()
{
    m_iVersion = 1;
    m_iWebWidthMode = 0;
    m_iSectCount = 0;
    std::fill(std::begin(m_adMidThick), std::end(m_adMidThick), 0.0);
    m_dWebSlope = 0.0;
    std::fill(std::begin(m_adSideThick), std::end(m_adSideThick), 0.0);
}

int CKxWebWidth::UsedSectCount() const
{
    return std::clamp(m_iSectCount, 0, MaxSectCount);
}

int CKxWebWidth::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_iSectCount <= 0)
        AddDataErrorInfo(L"E腹板厚度截面个数小于等于0", messages, maxCount, count);
    for (int i = 0; i < UsedSectCount(); ++i)
    {
        if (m_adSideThick[i] < 0.0)
            AddDataErrorInfo(L"E边腹板厚度小于0", messages, maxCount, count);
        if (m_adMidThick[i] < 0.0)
            AddDataErrorInfo(L"E中腹板厚度小于0", messages, maxCount, count);
    }
    return count - start;
}

void CKxWebWidth::ParamScale(double factor)
{
    for (int i = 0; i < MaxSectCount; ++i)
    {
        m_adSideThick[i] *= factor;
        m_adMidThick[i] *= factor;
    }
}

double CKxWebWidth::SideThick(int index, int form) const
{
    if (index < 0 || index >= MaxSectCount)
        return 0.0;
    return CKxSectionRule::SideWebValue(m_adSideThick[index], m_iWebWidthMode, m_dWebSlope, form);
}

double CKxWebWidth::LastSideThick(int form) const
{
    return SideThick(UsedSectCount() - 1, form);
}

double CKxWebWidth::LastMidThick() const
{
    const int last = UsedSectCount() - 1;
    return last >= 0 ? m_adMidThick[last] : 0.0;
}

void CKxWebWidth::SetSideThick(int index, double value)
{
    if (index >= 0 && index < MaxSectCount)
        m_adSideThick[index] = value;
}

int CKxWebWidth::ObliqueVerWid() const
{
    return CKxSectionRule::ObliqueVerWid(m_iWebWidthMode, m_dWebSlope);
}

double CKxWebWidth::GetWebWidth(double d, int side, const double* lengths, int lengthCount, int form) const
{
    const int n = UsedSectCount();
    double position = 0.0;
    for (int i = 0; i + 1 < n; ++i)
    {
        const double next = position + (i < lengthCount && lengths ? lengths[i] : 0.0);
        const bool leg = !CKmRealOperator::RealEqual(position, next, -1, -1);
        if (leg && CKmRealOperator::RealCompare(d, position, -1, -1) >= 0 &&
            CKmRealOperator::RealCompare(d, next, -1, -1) <= 0)
        {
            const double a = side ? SideThick(i, form) : m_adMidThick[i];
            const double b = side ? SideThick(i + 1, form) : m_adMidThick[i + 1];
            return CKmRealOperator::LinearInterpolation(position, a, next, b, d);
        }
        position = next;
    }
    return 0.0;
}

int CKxWebWidth::FinishThick(const double* lengths, int segmentCount)
{
    const int points = std::clamp(segmentCount + 1, 0, MaxSectCount);
    if (m_iSectCount != points)
        m_iSectCount = points;
    FillThick(lengths, segmentCount, m_adSideThick);
    return FillThick(lengths, segmentCount, m_adMidThick);
}

int CKxWebWidth::FillThick(const double* lengths, int, double* values) const
{
    const int n = UsedSectCount();
    if (n <= 0 || !lengths || Zero(values[0]) || Zero(values[n - 1]))
        return 0;
    for (int i = 1; i < n - 1; ++i)
    {
        if (!Zero(values[i]))
            continue;
        const int a = i - 1;
        int b = i + 1;
        while (Zero(values[b]))
            ++b; // stops at n - 1 at the latest, which is non-zero
        double total = 0.0;
        for (int k = a; k < b; ++k)
            total += lengths[k];
        double run = 0.0;
        for (int j = a + 1; j < b; ++j)
        {
            run += lengths[j - 1];
            values[j] = values[a] + (values[b] - values[a]) * (total == 0.0 ? 0.0 : run / total);
        }
        i = b;
    }
    return 1;
}

int CKxWebWidth::AutoAdjust(int n)
{
    if (n < 0 || n >= MaxSectCount)
        return 1;
    for (double* table : {m_adSideThick, m_adMidThick})
    {
        if (!CKmRealOperator::IsZero(table[n], -1, -1))
            continue;
        for (int k = n - 1; k >= 1; --k)
            if (!CKmRealOperator::IsZero(table[k], -1, -1))
            {
                table[n] = table[k];
                break;
            }
    }
    return 1;
}

void CKxWebWidth::StoringOnVer01(CTextArchive& ar) const
{
    ar.WriteNote(L"腹板厚度方式");
    const int n = UsedSectCount();
    ar << m_iWebWidthMode << n;
    for (int i = 0; i < n; ++i)
        ar << m_adSideThick[i];
    for (int i = 0; i < n; ++i)
        ar << m_adMidThick[i];
}

void CKxWebWidth::StoringOnVer01(CArchive& ar) const
{
    ar << m_iWebWidthMode << UsedSectCount();
    for (double v : m_adSideThick)
        ar << v;
    for (double v : m_adMidThick)
        ar << v;
}

int CKxWebWidth::LoadingOnVer01(CTextArchive& ar)
{
    CKxWebWidth read(*this);
    ar >> read.m_iWebWidthMode >> read.m_iSectCount;
    CheckStoredCount(read.m_iSectCount);
    for (int i = 0; i < read.m_iSectCount; ++i)
        ar >> read.m_adSideThick[i];
    for (int i = 0; i < read.m_iSectCount; ++i)
        ar >> read.m_adMidThick[i];
    ParamCopy(read);
    return 1;
}

int CKxWebWidth::LoadingOnVer01(CArchive& ar)
{
    CKxWebWidth read(*this);
    std::int32_t mode = 0, stored = 0;
    ar >> mode >> stored;
    CheckStoredCount(stored);
    read.m_iWebWidthMode = mode;
    read.m_iSectCount = stored;
    for (double& v : read.m_adSideThick)
        ar >> v;
    for (double& v : read.m_adMidThick)
        ar >> v;
    ParamCopy(read);
    return 1;
}
