#include "CKuHoopGeometry.h"

#include "CKuHoopSet.h"

#include <cstdlib>

CKuHoopGeometry::CKuHoopGeometry(const RECT& client, int barCount)
    : m_client(client), m_barCount(barCount > 0 ? barCount : 1),
      m_spacing((client.right - client.left - 60) / m_barCount)
{
}

int CKuHoopGeometry::BarX(int bar) const
{
    const int middle = m_barCount / 2;
    const int middleX = m_barCount % 2 == 0 ? m_client.right / 2 + m_spacing / 2 : m_client.right / 2;
    return middleX + (bar - middle) * m_spacing;
}

int CKuHoopGeometry::TopBarY(int state) const
{
    return m_client.top + 50 + 15 * std::abs(state);
}

int CKuHoopGeometry::BottomBarY(int state) const
{
    return m_client.bottom - 50 - 15 * std::abs(state);
}

RECT CKuHoopGeometry::HoopOutline(int start, int end) const
{
    return RECT{BarX(start) - 5, m_client.top + 60, BarX(end) + 5, m_client.bottom - 60};
}

int CKuHoopGeometry::HitTest(const CKuHoopGeometry& geometry, int spacing, const CKuHoopSet& set, int x, int y)
{
    if (y < 65 || y > geometry.m_client.bottom - 65)
        return -1;
    for (int k = 0; k < set.GetHoopCount(); ++k)
    {
        const int a = geometry.BarX(set.GetStart(k));
        const int b = geometry.BarX(set.GetEnd(k));
        if ((x >= a - spacing - 5 && x <= a + spacing - 5) || (x >= b - spacing + 5 && x <= b + spacing + 5))
            return k;
    }
    return -1;
}
