#include "StrokeFont.h"

#include <map>
#include <string>

namespace
{
// Each glyph: strokes separated by '|', points "x,y" separated by ' '.
const std::map<int, std::string>& Glyphs()
{
    static const std::map<int, std::string> g = {
        {'0', "1,0 5,0 6,1 6,7 5,8 1,8 0,7 0,1 1,0|0,1 6,7"},
        {'1', "1,6 3,8 3,0|1,0 5,0"},
        {'2', "0,7 1,8 5,8 6,7 6,5 0,0 6,0"},
        {'3', "0,8 6,8 3,5 5,5 6,4 6,1 5,0 1,0 0,1"},
        {'4', "5,0 5,8 0,2 6,2"},
        {'5', "6,8 0,8 0,5 5,5 6,4 6,1 5,0 0,0"},
        {'6', "5,8 2,8 0,6 0,1 1,0 5,0 6,1 6,3 5,4 0,4"},
        {'7', "0,8 6,8 2,0"},
        {'8', "1,4 0,5 0,7 1,8 5,8 6,7 6,5 5,4 1,4 0,3 0,1 1,0 5,0 6,1 6,3 5,4"},
        {'9', "6,4 1,4 0,5 0,7 1,8 5,8 6,7 6,2 4,0 1,0"},
        {'A', "0,0 3,8 6,0|1,3 5,3"},
        {'B', "0,0 0,8 5,8 6,7 6,5 5,4 0,4|5,4 6,3 6,1 5,0 0,0"},
        {'C', "6,7 5,8 1,8 0,7 0,1 1,0 5,0 6,1"},
        {'D', "0,0 0,8 4,8 6,6 6,2 4,0 0,0"},
        {'E', "6,8 0,8 0,0 6,0|0,4 4,4"},
        {'F', "6,8 0,8 0,0|0,4 4,4"},
        {'G', "6,7 5,8 1,8 0,7 0,1 1,0 5,0 6,1 6,4 3,4"},
        {'H', "0,0 0,8|6,0 6,8|0,4 6,4"},
        {'I', "1,8 5,8|3,8 3,0|1,0 5,0"},
        {'J', "6,8 6,1 5,0 1,0 0,1 0,2"},
        {'K', "0,0 0,8|6,8 0,3|2,5 6,0"},
        {'L', "0,8 0,0 6,0"},
        {'M', "0,0 0,8 3,4 6,8 6,0"},
        {'N', "0,0 0,8 6,0 6,8"},
        {'O', "1,0 5,0 6,1 6,7 5,8 1,8 0,7 0,1 1,0"},
        {'P', "0,0 0,8 5,8 6,7 6,5 5,4 0,4"},
        {'Q', "1,0 5,0 6,1 6,7 5,8 1,8 0,7 0,1 1,0|4,2 6,0"},
        {'R', "0,0 0,8 5,8 6,7 6,5 5,4 0,4|3,4 6,0"},
        {'S', "6,7 5,8 1,8 0,7 0,5 1,4 5,4 6,3 6,1 5,0 1,0 0,1"},
        {'T', "0,8 6,8|3,8 3,0"},
        {'U', "0,8 0,1 1,0 5,0 6,1 6,8"},
        {'V', "0,8 3,0 6,8"},
        {'W', "0,8 1,0 3,5 5,0 6,8"},
        {'X', "0,0 6,8|0,8 6,0"},
        {'Y', "0,8 3,4 6,8|3,4 3,0"},
        {'Z', "0,8 6,8 0,0 6,0"},
        {'.', "3,0 3,1"},
        {',', "3,1 3,0 2,-1"},
        {'-', "1,4 5,4"},
        {'+', "1,4 5,4|3,2 3,6"},
        {'=', "1,3 5,3|1,5 5,5"},
        {'/', "0,0 6,8"},
        {'\\', "0,8 6,0"},
        {':', "3,1 3,2|3,5 3,6"},
        {'(', "4,9 2,7 2,1 4,-1"},
        {')', "2,9 4,7 4,1 2,-1"},
        {'[', "4,9 2,9 2,-1 4,-1"},
        {']', "2,9 4,9 4,-1 2,-1"},
        {'%', "0,0 6,8|1,8 0,7 1,6 2,7 1,8|5,2 4,1 5,0 6,1 5,2"},
        {'*', "3,2 3,6|1,3 5,5|1,5 5,3"},
        {'@', "5,3 3,3 3,5 5,5 5,2 6,2 6,7 5,8 1,8 0,7 0,1 1,0 5,0"},
        {'#', "2,0 2,8|4,0 4,8|0,3 6,3|0,5 6,5"},
        {'<', "5,7 1,4 5,1"},
        {'>', "1,7 5,4 1,1"},
        {'?', "0,7 1,8 5,8 6,7 6,5 3,3 3,2|3,0 3,1"},
        {'!', "3,8 3,2|3,0 3,1"},
        {'|', "3,9 3,-1"},
        {'_', "0,-1 6,-1"},
        {'\'', "3,8 3,6"},
        {'"', "2,8 2,6|4,8 4,6"},
        {'~', "0,4 1,5 3,4 5,5 6,4"},
        {0x00B0, "2,8 3,9 4,8 3,7 2,8"},          // degree
        {0x00B1, "1,5 5,5|3,3 3,7|1,1 5,1"},       // plus-minus
        {0x00D7, "1,2 5,6|1,6 5,2"},               // multiplication
        {0x03A6, "1,1 5,1 6,3 6,5 5,7 1,7 0,5 0,3 1,1|3,-1 3,9"},  // phi, bar diameter
        {0x2030, "0,0 6,8|1,8 0,7 1,6 2,7 1,8|4,2 3,1 4,0 5,1 4,2"},  // per mille
    };
    return g;
}

void Move(std::vector<unsigned char>& b, int dx, int dy)
{
    b.push_back(8);
    b.push_back(static_cast<unsigned char>(static_cast<signed char>(dx)));
    b.push_back(static_cast<unsigned char>(static_cast<signed char>(dy)));
}

std::vector<unsigned char> Compile(const std::string& strokes)
{
    std::vector<unsigned char> b = {0};  // empty shape name
    int x = 0, y = 0;
    size_t pos = 0;
    while (pos <= strokes.size())
    {
        const size_t bar = strokes.find('|', pos);
        const std::string stroke = strokes.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos);
        bool first = true;
        size_t p = 0;
        while (p < stroke.size())
        {
            const size_t sp = stroke.find(' ', p);
            const std::string pt = stroke.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
            const size_t comma = pt.find(',');
            const int px = std::stoi(pt.substr(0, comma));
            const int py = std::stoi(pt.substr(comma + 1));
            b.push_back(first ? 2 : 1);
            Move(b, px - x, py - y);
            x = px;
            y = py;
            first = false;
            if (sp == std::string::npos)
                break;
            p = sp + 1;
        }
        if (bar == std::string::npos)
            break;
        pos = bar + 1;
    }
    b.push_back(2);
    Move(b, 8 - x, -y);  // advance to the next character on the baseline
    b.push_back(0);
    return b;
}
}  // namespace

std::vector<ShxShape> StrokeFontShapes()
{
    std::vector<ShxShape> shapes;
    shapes.push_back({' ', {0, 2, 8, 8, 0, 0}});
    for (const auto& [code, strokes] : Glyphs())
    {
        shapes.push_back({static_cast<std::uint16_t>(code), Compile(strokes)});
        // Lower case letters share the capitals' strokes.
        if (code >= 'A' && code <= 'Z')
            shapes.push_back({static_cast<std::uint16_t>(code + 32), Compile(strokes)});
    }
    return shapes;
}
