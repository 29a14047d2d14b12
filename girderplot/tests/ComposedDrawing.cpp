#include "ComposedDrawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace plottest
{
namespace
{

struct Pair
{
    int code = 0;
    std::string value;
};

// One entity: its type (the value of its group 0) and its other groups.
struct Record
{
    std::string type;
    std::vector<Pair> pairs;
};

struct Drawing
{
    std::vector<Record> entities; // model space, in file order
    std::map<std::string, std::vector<Record>> blocks;
};

// A group as compared: reals by value, everything else by text.
struct Field
{
    int code = 0;
    std::string text;
    double real = 0.0;
    bool isReal = false;
};

using Entity = std::vector<Field>;

bool IsRealCode(int code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
           (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == '\r' || s.back() == ' '))
        s.remove_suffix(1);
    return s;
}

bool ReadPairs(const std::string& text, std::vector<Pair>& pairs, std::string& error)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
    {
        const std::string_view codeText = Trimmed(lines[i]);
        Pair p;
        const auto [end, ec] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), p.code);
        if (ec != std::errc() || end != codeText.data() + codeText.size())
        {
            error = "no group code on line " + std::to_string(i + 1);
            return false;
        }
        p.value = std::string(p.code == 0 || p.code == 2 ? Trimmed(lines[i + 1]) : lines[i + 1]);
        pairs.push_back(std::move(p));
    }
    return true;
}

// Records from pairs[i] (a group 0) up to the group 0 `last`; i ends on it.
// Paper-space entities (the sheet's viewport) are left out.
std::vector<Record> ReadRecords(const std::vector<Pair>& pairs, size_t& i, const char* last)
{
    std::vector<Record> records;
    while (i < pairs.size() && !(pairs[i].code == 0 && pairs[i].value == last))
    {
        Record r;
        r.type = pairs[i].value;
        bool paperSpace = false;
        for (++i; i < pairs.size() && pairs[i].code != 0; ++i)
        {
            paperSpace = paperSpace || (pairs[i].code == 67 && Trimmed(pairs[i].value) == "1");
            r.pairs.push_back(pairs[i]);
        }
        if (!paperSpace)
            records.push_back(std::move(r));
    }
    return records;
}

bool ReadDrawing(const std::string& text, Drawing& drawing, std::string& error)
{
    std::vector<Pair> pairs;
    if (!ReadPairs(text, pairs, error))
        return false;
    bool sawEntities = false;
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        if (!(pairs[i].code == 0 && pairs[i].value == "SECTION") || i + 1 >= pairs.size())
            continue;
        const std::string section = pairs[++i].value;
        ++i;
        if (section == "ENTITIES")
        {
            sawEntities = true;
            drawing.entities = ReadRecords(pairs, i, "ENDSEC");
        }
        else if (section == "BLOCKS")
        {
            while (i < pairs.size() && !(pairs[i].code == 0 && pairs[i].value == "ENDSEC"))
            {
                if (pairs[i].code == 0 && pairs[i].value == "BLOCK")
                {
                    std::string name;
                    for (++i; i < pairs.size() && pairs[i].code != 0; ++i)
                        if (pairs[i].code == 2)
                            name = pairs[i].value;
                    drawing.blocks[name] = ReadRecords(pairs, i, "ENDBLK");
                }
                ++i;
            }
        }
    }
    if (!sawEntities)
        error = "no ENTITIES section";
    return sawEntities;
}

bool IsShifted(const std::string& type, int code, bool& hatchElevation)
{
    if (code < 10 || code > 28 || code == 19)
        return false;
    // An MTEXT's 11 is its direction; a HATCH's first point is its elevation.
    if (type == "MTEXT" && (code == 11 || code == 21))
        return false;
    // An arc dimension's leader points are written unset (0, 0).
    if (type == "ARC_DIMENSION" && (code == 16 || code == 26 || code == 17 || code == 27))
        return false;
    if (type == "HATCH" && hatchElevation)
    {
        if (code == 20)
            hatchElevation = false;
        return false;
    }
    return true;
}

void Normalize(const Record& r, const Drawing& d, double dx, double dy, Entity& out)
{
    out.push_back({0, r.type});
    bool hatchElevation = r.type == "HATCH";
    for (const Pair& p : r.pairs)
    {
        if (p.code == 5 || p.code == 102 || p.code == 330 || p.code == 360)
            continue;
        if (r.type.ends_with("DIMENSION") && p.code == 2)
        {
            const auto found = d.blocks.find(p.value);
            if (found == d.blocks.end())
            {
                out.push_back({2, "missing picture " + p.value});
                continue;
            }
            out.push_back({2, "picture"});
            for (const Record& part : found->second)
                Normalize(part, d, dx, dy, out);
            out.push_back({0, "end of picture"});
            continue;
        }
        Field f{p.code, p.value};
        if (IsRealCode(p.code))
        {
            const std::string_view v = Trimmed(p.value);
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f.real);
            f.isReal = ec == std::errc() && end == v.data() + v.size();
            if (f.isReal && IsShifted(r.type, p.code, hatchElevation))
                f.real += p.code < 20 ? dx : dy;
        }
        out.push_back(std::move(f));
    }
}

bool SameField(const Field& a, const Field& b)
{
    if (a.code != b.code || a.isReal != b.isReal)
        return false;
    if (!a.isReal)
        return a.text == b.text;
    // Angles in degrees: 360 is 0 (a direction worked out at other places).
    if (a.code >= 50 && a.code <= 58)
    {
        const double turn = std::fmod(std::fabs(a.real - b.real), 360.0);
        return std::min(turn, 360.0 - turn) <= 1e-6;
    }
    return std::fabs(a.real - b.real) <= 1e-6 * std::max({1.0, std::fabs(a.real), std::fabs(b.real)});
}

bool SameEntity(const Entity& a, const Entity& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameField);
}

// The entity's type and up to 40 groups, from around group `from`.
std::string Describe(const Entity& e, size_t from)
{
    std::ostringstream s;
    s.precision(17);
    const size_t first = from < 40 ? 1 : from - 10;
    s << e[0].text << (first > 1 ? " ..." : "");
    for (size_t i = first; i < e.size() && i < first + 40; ++i)
    {
        s << ' ' << e[i].code << '=';
        if (e[i].isReal)
            s << e[i].real;
        else
            s << e[i].text;
    }
    if (e.size() > first + 40)
        s << " ... (" << e.size() << " groups)";
    return s.str();
}

} // namespace

::testing::AssertionResult IsComposedOf(const std::string& dxf, const std::vector<ShiftedDrawing>& parts)
{
    Drawing whole;
    std::string error;
    if (!ReadDrawing(dxf, whole, error))
        return ::testing::AssertionFailure() << "the drawing: " << error;

    std::vector<Entity> expected;
    std::vector<size_t> partOf;
    for (size_t k = 0; k < parts.size(); ++k)
    {
        Drawing part;
        if (!ReadDrawing(parts[k].dxf, part, error))
            return ::testing::AssertionFailure() << "drawing " << k << ": " << error;
        for (const Record& r : part.entities)
        {
            expected.emplace_back();
            Normalize(r, part, parts[k].dx, parts[k].dy, expected.back());
            partOf.push_back(k);
        }
        // Named blocks are inserted, not drawn: the same definitions.
        for (const auto& [name, records] : part.blocks)
        {
            if (name.empty() || name.front() == '*')
                continue;
            const auto found = whole.blocks.find(name);
            if (found == whole.blocks.end())
                return ::testing::AssertionFailure() << "block " << name << " of drawing " << k << " missing";
            Entity mine, theirs;
            for (const Record& r : found->second)
                Normalize(r, whole, 0.0, 0.0, mine);
            for (const Record& r : records)
                Normalize(r, part, 0.0, 0.0, theirs);
            if (!SameEntity(mine, theirs))
                return ::testing::AssertionFailure() << "block " << name << " differs from drawing " << k << "'s";
        }
    }

    const size_t common = std::min(expected.size(), whole.entities.size());
    for (size_t i = 0; i < common; ++i)
    {
        Entity actual;
        Normalize(whole.entities[i], whole, 0.0, 0.0, actual);
        if (!SameEntity(actual, expected[i]))
        {
            size_t k = 0;
            while (k < actual.size() && k < expected[i].size() && SameField(actual[k], expected[i][k]))
                ++k;
            return ::testing::AssertionFailure()
                   << "entity " << i << " (of drawing " << partOf[i] << ") differs from group " << k
                   << "\n  drawn:    " << Describe(actual, k) << "\n  expected: " << Describe(expected[i], k);
        }
    }
    if (expected.size() != whole.entities.size())
        return ::testing::AssertionFailure()
               << whole.entities.size() << " entities drawn, " << expected.size() << " in the drawings it is made of";
    return ::testing::AssertionSuccess() << expected.size() << " entities";
}

} // namespace plottest
