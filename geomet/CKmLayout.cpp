#include "CKmLayout.h"

int CKmLayout::RowLayoutOnFrame(const CArray<double, double>& heights, const CKmPoint3d& base, double rowWidth,
                                double frameHeight, double rowPitch, double topMargin, double bottomMargin,
                                double gap, CArray<CKmPoint3d, CKmPoint3d&>& points, int paired,
                                CArray<int, int>*)
{
    const int n = heights.GetSize();
    const int pairing = paired ? 1 : 0;
    if (pairing && n % 2 != 0)
        return 0;
    const double freeBand = frameHeight - topMargin - bottomMargin;
    int row = 0;
    int i = 0;
    while (i < n)
    {
        const int s = i;
        int k = 0;
        double remaining = freeBand;
        bool overflow = false;
        while (i < n)
        {
            const double need = heights[i] + (k > 0 ? gap : 0.0);
            if (need > remaining)
            {
                overflow = true;
                break;
            }
            remaining -= heights[i] + gap;
            if (k > 0)
                remaining -= gap;
            ++k;
            ++i;
        }
        if (overflow)
        {
            if (k == 0)
            {
                // A chart taller than the band still gets a row (with its partner).
                k = pairing + 1;
                i += pairing + 1;
            }
            if (pairing && k % 2 != 0)
            {
                if (k == 1)
                {
                    k = 2;
                    i += 1;
                }
                else
                {
                    k -= 1;
                    i -= 1;
                }
            }
        }
        const double x = base.x + rowWidth / 2.0 + row * rowPitch;
        if (k == 1)
        {
            const double h = heights[s];
            CKmPoint3d top(x, base.y + bottomMargin + (freeBand - h) / 2.0 + h, 0.0);
            points.Add(top);
        }
        else
        {
            double sum = 0.0;
            for (int j = s; j < s + k; ++j)
                sum += heights[j];
            const double spread = (freeBand - sum - (k - 1) * gap) / (k + 1);
            double y = base.y + frameHeight - topMargin - spread;
            for (int j = s; j < s + k; ++j)
            {
                CKmPoint3d top(x, y, 0.0);
                points.Add(top);
                y -= spread + gap + heights[j];
            }
        }
        ++row;
    }
    return row;
}

int CKmLayout::RowLayoutOnFrame(double height, int count, const CKmPoint3d& base, double rowWidth,
                                double frameHeight, double rowPitch, double topMargin, double bottomMargin,
                                double gap, CArray<CKmPoint3d, CKmPoint3d&>& points, int paired,
                                CArray<int, int>* unused)
{
    CArray<double, double> heights;
    for (int i = 0; i < count; ++i)
        heights.Add(height);
    return RowLayoutOnFrame(heights, base, rowWidth, frameHeight, rowPitch, topMargin, bottomMargin, gap, points,
                            paired, unused);
}
