#include "CKgFontCode.h"

#include "CKmArc.h"
#include "CKmLine3d.h"
#include "CKmPoint3d.h"
#include "CKmPolyline.h"

#include <cmath>
#include <numbers>

namespace
{
// The sixteen directions of the shape language, each doubled.
const int kDirections[16][2] = {{2, 0},  {2, 1},   {2, 2},   {1, 2},  {0, 2},   {-1, 2}, {-2, 2}, {-2, 1},
                                {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {2, -1}};

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
}  // namespace

bool CKgFontCode::MemoryMalloc(std::uint16_t n)
{
    m_data.assign(n, 0);
    return true;
}

bool CKgFontCode::GeometryCmd(CPtrArray& curves, CKmPoint3d& point) const
{
    const size_t size = std::min<size_t>(m_length, m_data.size());
    if (size == 0)
        return false;
    CKmPoint3d pen = point;
    bool down = true;
    double scale = 1.0;
    bool skip = false;
    CKmPoint3d stack[kStackSize];
    int depth = 0;
    size_t i = 1;
    // Takes the next operand byte; false at the end of the data.
    auto take = [&](unsigned char& out) {
        if (i >= size)
            return false;
        out = m_data[i++];
        return true;
    };
    auto line = [&](const CKmVector3d& v) {
        if (down)
            curves.Add(new CKmLine3d(pen, pen + v));
        pen += v;
    };

    while (i < size)
    {
        const unsigned char b = m_data[i++];
        switch (b)
        {
        case 1: down = true; break;
        case 2: down = false; break;
        case 3:
        case 4:
        {
            unsigned char n;
            if (!take(n))
                i = size;
            else if (!skip && b == 4)
                scale *= n;
            else if (!skip && n != 0)
                scale /= n;
            skip = false;
            break;
        }
        case 5:
            if (!skip && depth < kStackSize)
                stack[depth++] = pen;
            skip = false;
            break;
        case 6:
            if (!skip && depth > 0)
                pen = stack[--depth];
            skip = false;
            break;
        case 7:
        {
            unsigned char n;
            if (!take(n) || (m_wideSubshape && !take(n)))
                i = size;
            skip = false;
            break;
        }
        case 8:
        {
            unsigned char dx, dy;
            if (!take(dx) || !take(dy))
            {
                i = size;
                break;
            }
            if (!skip)
                line(CKmVector3d(2.0 * static_cast<signed char>(dx) * scale,
                                 2.0 * static_cast<signed char>(dy) * scale, 0.0));
            skip = false;
            break;
        }
        case 9:
        {
            auto* poly = skip ? nullptr : new CKmPolyline();
            if (poly)
                poly->AddPoint(pen);
            unsigned char dx, dy;
            while (true)
            {
                if (!take(dx) || !take(dy))
                {
                    i = size;
                    break;
                }
                if (dx == 0 && dy == 0)
                    break;
                if (skip)
                    continue;
                pen += CKmVector3d(2.0 * static_cast<signed char>(dx) * scale,
                                   2.0 * static_cast<signed char>(dy) * scale, 0.0);
                if (down)
                    poly->AddPoint(pen);
            }
            if (poly && poly->GetVertexSize() > 1)
                curves.Add(poly);
            else
                delete poly;
            skip = false;
            break;
        }
        case 10:
        {
            unsigned char r, o;
            if (!take(r) || !take(o))
            {
                i = size;
                break;
            }
            if (!skip)
            {
                const double radius = 2.0 * r * scale;
                const int start = (o >> 4) & 7;
                const int count = o & 7;
                const bool clockwise = (o & 0x80) != 0;
                const double a0 = Radians(45.0 * start);
                const double a1 = Radians(45.0 * (clockwise ? start - count : start + count));
                const CKmPoint3d c = pen - CKmVector3d(radius * std::cos(a0), radius * std::sin(a0), 0.0);
                if (down && radius > 0.0)
                    curves.Add(clockwise ? new CKmArc(c, radius, a1, a0) : new CKmArc(c, radius, a0, a1));
                pen = c + CKmVector3d(radius * std::cos(a1), radius * std::sin(a1), 0.0);
            }
            skip = false;
            break;
        }
        case 14: skip = true; break;
        case 0:
        case 11:
        case 12:
        case 13:
        case 15: break;
        default:
        {
            if (!skip)
            {
                const int length = b >> 4;
                const int* d = kDirections[b & 15];
                line(CKmVector3d(d[0] * length * scale, d[1] * length * scale, 0.0));
            }
            skip = false;
            break;
        }
        }
    }
    point = pen;
    return true;
}
