// Writes the installation's Chinese SHX big font from a TrueType font: the
// GB2312 characters, the CJK punctuation and the full-width forms, each keyed
// by its GBK code, its outlines flattened to pen-up moves and polyline
// strokes. A glyph's em box fills the cell of the Latin shape font (8 units
// high, raised so that the ideographs stand on the baseline), and a wide
// character advances by the em.
//
// Usage: shx_bigfont_maker <font.ttf|ttc> <out.shx>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
// Operand units per em: with the scale divided by kDivisor the em is 8
// shape-font units, the cell height of the Latin font.
const int kEm = 128;
const int kDivisor = 16;
// Largest operand of a displacement.
const int kStep = 127;

using Bytes = std::vector<unsigned char>;

struct Point
{
    double x = 0.0;
    double y = 0.0;
};

// One glyph's pen path on the integer operand grid.
class Pen
{
public:
    explicit Pen(Bytes& out) : m_out(out) {}

    void MoveTo(Point p)
    {
        EndStroke();
        const int x = Round(p.x), y = Round(p.y);
        if (x == m_x && y == m_y)
            return;
        m_out.push_back(2);
        Displace(x - m_x, y - m_y, true);
        m_x = x;
        m_y = y;
    }

    void LineTo(Point p)
    {
        const int x = Round(p.x), y = Round(p.y);
        if (x == m_x && y == m_y)
            return;
        if (!m_inStroke)
        {
            m_out.push_back(1);
            m_out.push_back(9);
            m_inStroke = true;
        }
        Displace(x - m_x, y - m_y, false);
        m_x = x;
        m_y = y;
    }

    void EndStroke()
    {
        if (!m_inStroke)
            return;
        m_out.push_back(0);
        m_out.push_back(0);
        m_inStroke = false;
    }

private:
    static int Round(double v) { return static_cast<int>(std::lround(v)); }

    // Splits a displacement into equal steps within the operand range; a
    // pen-up move takes one code 8 per step, a stroke continues its code 9.
    void Displace(int dx, int dy, bool move)
    {
        const int n = std::max((std::abs(dx) + kStep - 1) / kStep, (std::abs(dy) + kStep - 1) / kStep);
        int doneX = 0, doneY = 0;
        for (int i = 1; i <= n; ++i)
        {
            const int tx = dx * i / n, ty = dy * i / n;
            if (move)
                m_out.push_back(8);
            m_out.push_back(static_cast<unsigned char>(static_cast<signed char>(tx - doneX)));
            m_out.push_back(static_cast<unsigned char>(static_cast<signed char>(ty - doneY)));
            doneX = tx;
            doneY = ty;
        }
    }

    Bytes& m_out;
    int m_x = 0;
    int m_y = 0;
    bool m_inStroke = false;
};

// Flattens an outline in font units into the pen, font units times k, raised by rise.
struct Flattener
{
    Pen* pen;
    double k;
    double rise;
    Point last;

    Point Map(const FT_Vector* v) const { return {v->x * k, v->y * k + rise}; }

    // Segments for a curve whose control polygon is that long (operand units).
    static int Segments(double length) { return std::clamp(static_cast<int>(length / 6.0) + 1, 1, 16); }

    static int MoveTo(const FT_Vector* to, void* user)
    {
        auto* f = static_cast<Flattener*>(user);
        f->last = f->Map(to);
        f->pen->MoveTo(f->last);
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user)
    {
        auto* f = static_cast<Flattener*>(user);
        f->last = f->Map(to);
        f->pen->LineTo(f->last);
        return 0;
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        auto* f = static_cast<Flattener*>(user);
        const Point p0 = f->last, p1 = f->Map(control), p2 = f->Map(to);
        const int n = Segments(std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y));
        for (int i = 1; i <= n; ++i)
        {
            const double t = static_cast<double>(i) / n, s = 1.0 - t;
            f->pen->LineTo(
                {s * s * p0.x + 2 * s * t * p1.x + t * t * p2.x, s * s * p0.y + 2 * s * t * p1.y + t * t * p2.y});
        }
        f->last = p2;
        return 0;
    }
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        auto* f = static_cast<Flattener*>(user);
        const Point p0 = f->last, p1 = f->Map(c1), p2 = f->Map(c2), p3 = f->Map(to);
        const int n = Segments(std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                               std::hypot(p3.x - p2.x, p3.y - p2.y));
        for (int i = 1; i <= n; ++i)
        {
            const double t = static_cast<double>(i) / n, s = 1.0 - t;
            f->pen->LineTo({s * s * s * p0.x + 3 * s * s * t * p1.x + 3 * s * t * t * p2.x + t * t * t * p3.x,
                            s * s * s * p0.y + 3 * s * s * t * p1.y + 3 * s * t * t * p2.y + t * t * t * p3.y});
        }
        f->last = p3;
        return 0;
    }
};

// Converts between encodings one character at a time; empty when the
// character has no code there.
class Converter
{
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    std::string Convert(const std::string& in)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string src = in;
        char out[16];
        char* inPtr = src.data();
        size_t inLeft = src.size();
        char* outPtr = out;
        size_t outLeft = sizeof out;
        if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
            return {};
        return std::string(out, outPtr);
    }

private:
    iconv_t m_cd;
};

std::string Utf32(char32_t c)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    return s;
}

char32_t FromUtf32(const std::string& s)
{
    if (s.size() != 4)
        return 0;
    char32_t c = 0;
    for (int i = 0; i < 4; ++i)
        c |= static_cast<char32_t>(static_cast<unsigned char>(s[i])) << (8 * i);
    return c;
}

// GBK code (lead << 8 | trail) -> character, for every character of the set.
std::map<std::uint16_t, char32_t> Charset()
{
    std::map<std::uint16_t, char32_t> set;
    Converter decode("UTF-32LE", "GBK");
    Converter encode("GBK", "UTF-32LE");
    if (!decode.Ok() || !encode.Ok())
        return set;
    for (int lead = 0xA1; lead <= 0xF7; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
        {
            const char32_t c = FromUtf32(decode.Convert({static_cast<char>(lead), static_cast<char>(trail)}));
            if (c != 0)
                set[static_cast<std::uint16_t>(lead << 8 | trail)] = c;
        }
    // CJK symbols and punctuation, full-width and half-width forms.
    std::vector<char32_t> extra;
    for (char32_t c = 0x3000; c <= 0x303F; ++c)
        extra.push_back(c);
    for (char32_t c = 0xFF01; c <= 0xFFEF; ++c)
        extra.push_back(c);
    for (char32_t c : extra)
    {
        const std::string g = encode.Convert(Utf32(c));
        if (g.size() == 2 && static_cast<unsigned char>(g[0]) >= 0x81)
            set.emplace(
                static_cast<std::uint16_t>(static_cast<unsigned char>(g[0]) << 8 | static_cast<unsigned char>(g[1])),
                c);
    }
    return set;
}

bool Wide(char32_t c)
{
    return c >= 0x2E80 && !(c >= 0xFF61 && c <= 0xFFDC);
}

void Word(Bytes& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

struct Shape
{
    std::uint16_t code;
    Bytes bytes;
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <font.ttc> <out.shx>\n", argv[0]);
        return 2;
    }
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0)
    {
        std::fprintf(stderr, "shx_bigfont_maker: cannot open the font %s\n", argv[1]);
        return 1;
    }
    const double k = static_cast<double>(kEm) / face->units_per_EM;

    // The em box is centred on the ink of a full ideograph.
    double rise = 0.0;
    if (FT_Load_Char(face, U'国', FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
    {
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        rise = kEm / 2.0 - (box.yMin + box.yMax) / 2.0 * k;
    }

    const std::map<std::uint16_t, char32_t> charset = Charset();
    if (charset.empty())
    {
        std::fprintf(stderr, "shx_bigfont_maker: no GBK converter\n");
        return 1;
    }
    std::vector<Shape> shapes;
    FT_Outline_Funcs funcs = {&Flattener::MoveTo, &Flattener::LineTo, &Flattener::ConicTo, &Flattener::CubicTo, 0, 0};
    for (const auto& [code, c] : charset)
    {
        const FT_UInt index = FT_Get_Char_Index(face, c);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        Shape shape{code, {0, 3, kDivisor}};
        Pen pen(shape.bytes);
        Flattener flat{&pen, k, rise, {}};
        if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &flat) != 0)
            continue;
        const double advance = Wide(c) ? kEm : face->glyph->metrics.horiAdvance * k;
        pen.MoveTo({advance, 0.0});
        pen.EndStroke();
        shape.bytes.push_back(4);
        shape.bytes.push_back(kDivisor);
        shape.bytes.push_back(0);
        if (shape.bytes.size() > 0xFFFF)
            continue;
        shapes.push_back(std::move(shape));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const std::string mark = "AutoCAD-86 bigfont 1.0\r\n\x1a";
    Bytes out(mark.begin(), mark.end());
    Word(out, 8);
    Word(out, static_cast<unsigned>(shapes.size()));
    Word(out, 1);
    Word(out, 0x81);
    Word(out, 0xFE);
    std::size_t offset = out.size() + 8 * shapes.size();
    for (const Shape& s : shapes)
    {
        out.push_back(static_cast<unsigned char>(s.code & 0xFF));
        out.push_back(static_cast<unsigned char>(s.code >> 8));
        Word(out, static_cast<unsigned>(s.bytes.size()));
        Word(out, static_cast<unsigned>(offset & 0xFFFF));
        Word(out, static_cast<unsigned>(offset >> 16));
        offset += s.bytes.size();
    }
    for (const Shape& s : shapes)
        out.insert(out.end(), s.bytes.begin(), s.bytes.end());

    const std::string path = argv[2];
    const std::string partial = path + ".part";
    {
        std::ofstream f(partial, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!f)
        {
            std::fprintf(stderr, "shx_bigfont_maker: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0)
    {
        std::fprintf(stderr, "shx_bigfont_maker: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("shx_bigfont_maker: %zu shapes, %zu bytes\n", shapes.size(), out.size());
    return 0;
}
