#include "CKuHoopSet.h"

#include <algorithm>
#include <utility>

bool CKuHoopSet::SetPBCount(int count)
{
    if (count < 1 || count > kMaxBars)
        return false;
    m_nPBCount = count;
    return true;
}

void CKuHoopSet::SetPBStatus(const int* states)
{
    if (states)
        std::copy(states, states + m_nPBCount, m_PBStatus);
}

void CKuHoopSet::GetPBStatus(int* states) const
{
    if (states)
        std::copy(m_PBStatus, m_PBStatus + m_nPBCount, states);
}

bool CKuHoopSet::SetHoop(const int* starts, const int* ends, int count)
{
    if (count < 0 || count > kMaxHoops || (count > 0 && (!starts || !ends)))
        return false;
    std::copy(starts, starts + count, m_hoopStart);
    std::copy(ends, ends + count, m_hoopEnd);
    m_hoopCount = count;
    return true;
}

void CKuHoopSet::GetHoop(int* starts, int* ends, int& count) const
{
    if (starts)
        std::copy(m_hoopStart, m_hoopStart + m_hoopCount, starts);
    if (ends)
        std::copy(m_hoopEnd, m_hoopEnd + m_hoopCount, ends);
    count = m_hoopCount;
}

int CKuHoopSet::Find(int start, int end, int except) const
{
    for (int k = 0; k < m_hoopCount; ++k)
        if (k != except && m_hoopStart[k] == start && m_hoopEnd[k] == end)
            return k;
    return -1;
}

bool CKuHoopSet::Add(int start, int end)
{
    if (IsFull())
        return false;
    m_hoopStart[m_hoopCount] = start;
    m_hoopEnd[m_hoopCount] = end;
    ++m_hoopCount;
    return true;
}

void CKuHoopSet::Modify(int hoop, int start, int end)
{
    if (hoop < 0 || hoop >= m_hoopCount)
        return;
    m_hoopStart[hoop] = start;
    m_hoopEnd[hoop] = end;
}

void CKuHoopSet::Delete(int hoop)
{
    if (hoop < 0 || hoop >= m_hoopCount)
        return;
    for (int k = hoop; k + 1 < m_hoopCount; ++k)
    {
        m_hoopStart[k] = m_hoopStart[k + 1];
        m_hoopEnd[k] = m_hoopEnd[k + 1];
    }
    --m_hoopCount;
}

void CKuHoopSet::Sort()
{
    std::pair<int, int> hoops[kMaxHoops];
    for (int k = 0; k < m_hoopCount; ++k)
        hoops[k] = {m_hoopStart[k], m_hoopEnd[k]};
    std::stable_sort(hoops, hoops + m_hoopCount);
    for (int k = 0; k < m_hoopCount; ++k)
    {
        m_hoopStart[k] = hoops[k].first;
        m_hoopEnd[k] = hoops[k].second;
    }
}

bool operator==(const CKuHoopSet& a, const CKuHoopSet& b)
{
    return a.m_nPBCount == b.m_nPBCount && a.m_hoopCount == b.m_hoopCount &&
           std::equal(a.m_PBStatus, a.m_PBStatus + CKuHoopSet::kMaxBars, b.m_PBStatus) &&
           std::equal(a.m_hoopStart, a.m_hoopStart + a.m_hoopCount, b.m_hoopStart) &&
           std::equal(a.m_hoopEnd, a.m_hoopEnd + a.m_hoopCount, b.m_hoopEnd) && a.m_xmlPath == b.m_xmlPath;
}
