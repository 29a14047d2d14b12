#include "CKrAnalyzeSpace.h"

#include <CKmRealOperator.h>

#include <climits>
#include <cmath>

namespace
{
bool RealEqual(double a, double b)
{
    return CKmRealOperator::RealEqual(a, b, -1, -1);
}

// Whole part of a non-negative count, refused when it does not fit an int.
bool WholeCount(double q, int& out)
{
    if (!(q >= 0.0) || q >= static_cast<double>(INT_MAX))
        return false;
    out = static_cast<int>(q);
    return true;
}

// Integer part of v + 0.5, the whole-unit rounding of the reserve strategy.
double WholeUnit(double v)
{
    return std::trunc(v + 0.5);
}
} // namespace

int CKrAnalyzeSpace::ResidueSpaceByAdjustSpace(double length, double startReserve,
                                               double endReserve, double space, double& residue,
                                               int& fullCount, int& residueCount)
{
    const double s = space;
    if (!(s > 0.0))
        return 0;
    const double N = length - startReserve - endReserve;
    if (s > N)
    {
        fullCount = 0;
        residueCount = 1;
        residue = N;
        return N >= 0.7 * s ? 1 : 0;
    }
    int m = 0;
    if (!WholeCount(N / s, m))
        return 0;
    if (RealEqual(N / s, m))
    {
        fullCount = m;
        residueCount = 0;
        residue = 0;
        return 1;
    }
    // The pair with the most full spaces whose adjusted spacing stays within
    // [0.7 s, s] wins.
    int found = 0;
    for (int i = 1; i <= m; ++i)
    {
        const int f = m + 1 - i;
        const double h = (N - i * s) / f;
        if (h >= 0.7 * s && h <= s)
        {
            fullCount = i;
            residueCount = f;
            residue = h;
            found = 1;
        }
    }
    if (!found)
        residue = N - m * s;
    return found;
}

int CKrAnalyzeSpace::ApproxSpaceByAdjustSpace(double length, double startReserve,
                                              double endReserve, double space, double& spaceA,
                                              double& spaceB, int& countA, int& countB)
{
    const double s = space;
    if (!(s > 0.0))
        return 0;
    const double N = length - startReserve - endReserve;
    if (s > N)
    {
        spaceA = N;
        countA = 1;
        spaceB = 0;
        countB = 0;
        return 1;
    }
    int m = 0;
    if (!WholeCount(N / s, m))
        return 0;
    if (RealEqual(N / s, m))
    {
        spaceA = s;
        countA = m;
        spaceB = 0;
        countB = 0;
        return 1;
    }
    const int spaces = m + 1;
    spaceB = std::trunc(N / spaces);
    spaceA = spaceB + 1;
    countA = static_cast<int>(std::trunc(N - spaces * spaceB + 0.5));
    countB = spaces - countA;
    return 1;
}

int CKrAnalyzeSpace::UniformSpaceByAdjustReserve(double length, double& startReserve,
                                                 double& endReserve, double& space, int& count)
{
    double s = WholeUnit(space);
    if (!(s > 0.0))
        return 0;
    double start = WholeUnit(startReserve);
    double end = WholeUnit(endReserve);
    const double N = WholeUnit(length) - start - end;

    int n = 1;
    if (s <= N)
    {
        if (!WholeCount(N / s, n))
            return 0;
        if (!RealEqual(N / s, n))
        {
            if (N / n > s)
                ++n;
            s = std::trunc(N / n);
            if (N != n * s)
            {
                // Leftover units go into the reserves, the odd one to the larger.
                const double e = std::trunc(std::fabs(N - n * s));
                const double half = std::floor(e / 2);
                if (std::fmod(e, 2.0) == 0.0 || start == end)
                {
                    start += half;
                    end += half;
                }
                else if (start > end)
                {
                    start += half + 1;
                    end += e - half - 1;
                }
                else
                {
                    end += half + 1;
                    start += e - half - 1;
                }
            }
        }
    }
    startReserve = start;
    endReserve = end;
    space = s;
    count = n;
    return 1;
}

int CKrAnalyzeSpace::GetLayoutCoordOnDenseness(const CArray<CKmInterzone, CKmInterzone>& zones,
                                               double space, double denseSpace, double lower,
                                               double upper, double start, int mode,
                                               CArray<double, double>& coords) const
{
    if (!(space > 0.0) || !(denseSpace > 0.0))
        return 0;
    auto step = [&](double x) {
        for (const CKmInterzone& zone : zones)
            if (zone.InInterzone(x))
                return std::fabs(denseSpace);
        return std::fabs(space);
    };

    bool startListed = false;
    if (mode == 1 || mode == 3)
    {
        for (double l = start; l > lower;)
        {
            coords.InsertAt(0, l);
            startListed = true;
            const double next = l - step(l);
            if (next == l)  // step below the resolution of l: no progress
                break;
            l = next;
        }
        if (coords.GetSize() > 0 && !RealEqual(coords[0], lower))
            coords.InsertAt(0, lower);
    }
    if (mode == 2 || mode == 3)
    {
        for (double f = start; f < upper;)
        {
            if (!(mode == 3 && startListed && f == start))
                coords.Add(f);
            const double next = f + step(f);
            if (next == f)
                break;
            f = next;
        }
        if (coords.GetSize() > 0 && !RealEqual(coords[coords.GetUpperBound()], upper))
            coords.Add(upper);
    }
    return coords.GetSize();
}
