#include "CKrStirrupDispose.h"

#include <array>

int CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(int stirrupCount, int barCount,
                                                     int* const firstBar, int* const lastBar)
{
    const int S = stirrupCount;
    const int N = barCount;
    if (N < 2 * S)
        return 0;
    if (S < 1)
        return 1;
    if (S > MAX_STIRRUP_NUM || !firstBar || !lastBar)
        return 0;
    if (S == 1)
    {
        firstBar[0] = 0;
        lastBar[0] = N - 1;
        return 1;
    }

    // Gaps between the 2S leg bars; the remainder goes out in pairs at the odd
    // positions from both ends inwards, the middle gap takes what is left.
    const int G = 2 * S - 1;
    std::array<int, 2 * MAX_STIRRUP_NUM> gap{};
    const int b = (N - 1) / G;
    int r = (N - 1) - b * G;
    int sum = 0;
    for (int i = 0; i <= S - 2; ++i)
    {
        gap[i] = b;
        if (i % 2 == 1 && r >= 2)
        {
            gap[i] = b + 1;
            r -= 2;
        }
        gap[G - 1 - i] = gap[i];
        sum += 2 * gap[i];
    }
    gap[S - 1] = N - 1 - sum;

    std::array<int, 2 * MAX_STIRRUP_NUM> leg{};
    for (int i = 1; i < 2 * S; ++i)
        leg[i] = leg[i - 1] + gap[i - 1];

    firstBar[0] = leg[0];
    lastBar[0] = leg[2];
    for (int j = 1; j < S - 1; ++j)
    {
        firstBar[j] = leg[2 * j - 1];
        lastBar[j] = leg[2 * j + 2];
    }
    firstBar[S - 1] = leg[2 * S - 3];
    lastBar[S - 1] = leg[2 * S - 1];
    return 1;
}
