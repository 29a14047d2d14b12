#include "PrintedValues.h"
#include "DrawingScene.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace drawcheck
{
namespace
{

// A printed value is its measure rounded to its last decimal, either way: a
// chain's part is the difference of its ends' positions rounded along the
// chain (so that the parts add up to the overall), and may so differ from
// its own length by up to one unit of that decimal. Floating noise of a
// measured length, printed units.
constexpr double kNoise = 1e-6;

std::string fixed(double v, int decimals)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(v) < 0.5e-9 ? 0.0 : v);
    return buf;
}

std::string shortest(double v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string where(Point p)
{
    return "(" + fixed(p.x, 2) + ", " + fixed(p.y, 2) + ")";
}

// A plain decimal number and one unit of its last decimal.
bool decimal(std::string_view s, double& v, double& unit)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return false;
    if (s.find_first_of("eE") != std::string_view::npos)
        return false;
    const size_t point = s.find('.');
    unit = point == std::string_view::npos ? 1.0 : std::pow(10.0, -static_cast<double>(s.size() - point - 1));
    return true;
}

// A number or a fraction of two ("7/2" of a half span: its unit shares the divisor).
bool numberWithUnit(std::string_view s, double& v, double& unit)
{
    const size_t slash = s.find('/');
    if (slash == std::string_view::npos)
        return decimal(s, v, unit);
    double a = 0.0, b = 0.0, ua = 1.0, ub = 1.0;
    if (!decimal(s.substr(0, slash), a, ua) || !decimal(s.substr(slash + 1), b, ub) || b == 0.0)
        return false;
    v = a / b;
    unit = ua / std::fabs(b);
    return true;
}

std::string stripped(const std::string& text)
{
    std::string s;
    for (char c : text)
        if (c != ' ')
            s += c;
    if (s.rfind("{\\W", 0) == 0 && s.size() > 1 && s.back() == '}' && s.find(';') != std::string::npos)
        s = s.substr(s.find(';') + 1, s.size() - s.find(';') - 2);
    return s;
}

double measuredOf(const LinearDimension& d)
{
    const double ux = std::cos(d.angle), uy = std::sin(d.angle);
    return std::fabs((d.second.x - d.first.x) * ux + (d.second.y - d.first.y) * uy) * d.factor;
}

// True where a straight line of a break crosses the dimension's measured
// span between its extension lines: the view is cut short there and the
// dimension prints the whole length, more than it measures.
bool spansABreak(const Scene& scene, const LinearDimension& d)
{
    const double ux = std::cos(d.angle), uy = std::sin(d.angle);
    const double along = (d.second.x - d.first.x) * ux + (d.second.y - d.first.y) * uy;
    for (const std::array<Point, 2>& b : scene.breaks)
    {
        const double bx = b[1].x - b[0].x, by = b[1].y - b[0].y;
        const double cross = ux * by - uy * bx;
        if (std::fabs(cross) < 1e-9 * std::hypot(bx, by))
            continue; // along the dimension
        // Either extension line's foot, walked along the measure.
        for (const Point& from : {d.first, Point{d.second.x - along * ux, d.second.y - along * uy}})
        {
            const double wx = b[0].x - from.x, wy = b[0].y - from.y;
            const double t = (wx * by - wy * bx) / cross; // along the measure from `from`
            const double s = (wx * uy - wy * ux) / cross; // along the break, 0 .. 1
            if (s >= 0.0 && s <= 1.0 && t * along > 0.0 && std::fabs(t) < std::fabs(along))
                return true;
        }
    }
    return false;
}

std::string pageText(const Scene& scene, const PageArea& area, Point at)
{
    const int page = PageOf(scene, area, at);
    return page < 0 ? std::string() : " on page " + std::to_string(page + 1);
}

} // namespace

bool ReadPrintedNumber(const std::string& text, PrintedNumber& number)
{
    const std::string s = stripped(text);
    std::string_view group(s);
    const size_t eq = s.rfind('=');
    number = PrintedNumber();
    if (eq != std::string::npos)
    {
        if (!numberWithUnit(std::string_view(s).substr(eq + 1), number.value, number.unit))
            return false;
        number.total = true;
        group = std::string_view(s).substr(0, eq);
    }
    for (const std::string_view times : {"×", "*", "x", "X"})
    {
        const size_t at = group.find(times);
        if (at == std::string_view::npos)
            continue;
        double countUnit = 1.0;
        if (!numberWithUnit(group.substr(0, at), number.count, countUnit) ||
            !numberWithUnit(group.substr(at + times.size()), number.spacing, number.spacingUnit))
            return false;
        if (!number.total)
        {
            number.value = number.count * number.spacing;
            number.unit = std::fabs(number.count) * number.spacingUnit;
        }
        return true;
    }
    if (number.total)
        return false; // "a=b" without a group
    return numberWithUnit(group, number.value, number.unit);
}

std::vector<Finding> CheckPrintedValues(const Scene& scene, const PageArea& area)
{
    std::vector<Finding> out;
    for (const LinearDimension& d : scene.dimensions)
    {
        PrintedNumber n;
        if (!ReadPrintedNumber(d.text, n))
            continue;
        const Point middle{(d.first.x + d.second.x) / 2.0, (d.first.y + d.second.y) / 2.0};
        const std::string at = " (" + d.entity + ") from " + where(d.first) + " to " + where(d.second) +
                               pageText(scene, area, middle);
        // The group's parts agree with its total within both roundings.
        if (n.total && n.count != 0.0 &&
            std::fabs(n.count * n.spacing - n.value) >= std::fabs(n.count) * n.spacingUnit / 2.0 + n.unit + kNoise)
            out.push_back({FindingKind::PrintedValueNotMeasured,
                           "\"" + d.text + "\": " + shortest(n.count) + " × " + shortest(n.spacing) +
                               " is not its total" + at});
        const double measured = measuredOf(d);
        const double tolerance = n.unit + kNoise * std::max(1.0, measured);
        // Across a break the dimension may print more than it measures.
        if (n.value - measured >= tolerance && spansABreak(scene, d))
            continue;
        if (std::fabs(measured - n.value) >= tolerance)
            out.push_back({FindingKind::PrintedValueNotMeasured,
                           "\"" + d.text + "\" prints " + shortest(n.value) + " where it measures " +
                               fixed(measured, 4) + at});
    }
    return out;
}

} // namespace drawcheck
