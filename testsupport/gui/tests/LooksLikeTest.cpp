// Screenshots against reference pictures: pictures of a text drawn by the
// toolkit, compared again after anti-aliasing noise (must pass) or with the
// text changed (must fail).
#include "Screenshot.h"

#include "GoldenFile.h"
#include "RowName.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>

namespace
{
enum class Noise
{
    None,
    EdgeShades, // every anti-aliased pixel 32 lighter or darker, alternately
    Gamma,      // every channel through a gamma of 0.8
    Specks,     // a few single pixels inverted, far apart
};

struct Look
{
    wxColour ink;
    wxColour paper;
    int pixelHeight;
};
// A label of a dialog, and a dimension's text on the black sketch.
const Look kLabel{wxColour(0, 0, 0), wxColour(255, 255, 255), 14};
const Look kSketch{wxColour(255, 255, 0), wxColour(0, 0, 0), 9};

// A text drawn at (8, 20) on a 400 × 120 picture.
wxImage TextPicture(const wxString& text, const Look& look)
{
    wxBitmap bitmap(400, 120, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(look.paper));
        dc.Clear();
        wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        font.SetPixelSize(wxSize(0, look.pixelHeight));
        dc.SetFont(font);
        dc.SetTextForeground(look.ink);
        dc.DrawText(text, 8, 20);
    }
    return bitmap.ConvertToImage();
}

unsigned char Clamp(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

wxImage WithNoise(wxImage picture, Noise noise, const Look& look)
{
    const int w = picture.GetWidth(), h = picture.GetHeight();
    unsigned char* data = picture.GetData();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned char* p = data + 3 * (y * w + x);
            const bool paper = p[0] == look.paper.Red() && p[1] == look.paper.Green() && p[2] == look.paper.Blue();
            const bool ink = p[0] == look.ink.Red() && p[1] == look.ink.Green() && p[2] == look.ink.Blue();
            for (int c = 0; c < 3; ++c)
                switch (noise)
                {
                case Noise::EdgeShades:
                    if (!paper && !ink)
                        p[c] = Clamp(p[c] + ((x + y) % 2 ? 32 : -32));
                    break;
                case Noise::Gamma:
                    p[c] = Clamp(static_cast<int>(std::lround(255.0 * std::pow(p[c] / 255.0, 0.8))));
                    break;
                case Noise::Specks:
                    if (x % 53 == 11 && y % 41 == 23)
                        p[c] = static_cast<unsigned char>(255 - p[c]);
                    break;
                case Noise::None:
                    break;
                }
        }
    return picture;
}

struct PictureRow
{
    const char* name;
    const wchar_t* reference;
    const wchar_t* shown;
    Look look;
    Noise noise;
    bool alike;
};

const PictureRow kPictureRows[] = {
    {"SameText", L"顶板厚度 0.5", L"顶板厚度 0.5", kLabel, Noise::None, true},
    {"EdgesShadedOtherwise", L"顶板厚度 11.75", L"顶板厚度 11.75", kLabel, Noise::EdgeShades, true},
    {"SketchEdgesShadedOtherwise", L"0.5 1.5 h0", L"0.5 1.5 h0", kSketch, Noise::EdgeShades, true},
    {"OtherGamma", L"零号块 1.5", L"零号块 1.5", kLabel, Noise::Gamma, true},
    {"ScatteredSpecks", L"零号块 1.5", L"零号块 1.5", kLabel, Noise::Specks, true},
    {"DigitChanged", L"顶板厚度 0.5", L"顶板厚度 0.6", kLabel, Noise::None, false},
    {"DigitChangedUnderNoise", L"顶板厚度 0.5", L"顶板厚度 0.6", kLabel, Noise::EdgeShades, false},
    {"LastOfManyDigitsChanged", L"11.75", L"11.76", kLabel, Noise::None, false},
    {"EightBecameThree", L"8", L"3", kLabel, Noise::None, false},
    {"DecimalPointMoved", L"12.5", L"1.25", kLabel, Noise::None, false},
    {"SignAdded", L"5", L"-5", kLabel, Noise::None, false},
    {"CharacterChanged", L"顶板厚度", L"底板厚度", kLabel, Noise::None, false},
    {"SketchSymbolBecameNumber", L"h0", L"0.5", kSketch, Noise::None, false},
    {"SketchDigitChanged", L"0.5", L"0.6", kSketch, Noise::None, false},
    {"SketchDigitChangedUnderNoise", L"0.5", L"0.8", kSketch, Noise::EdgeShades, false},
};

void PrintTo(const PictureRow& row, std::ostream* out)
{
    *out << row.name;
}

class PictureTable : public testing::TestWithParam<PictureRow>
{
};

TEST_P(PictureTable, PassesNoiseAndCatchesAChangedText)
{
    const PictureRow& row = GetParam();
    TestFolder folder;
    const std::filesystem::path reference = folder / "reference.png";
    ASSERT_TRUE(TextPicture(row.reference, row.look).SaveFile(reference.string(), wxBITMAP_TYPE_PNG));
    const wxImage shown = WithNoise(TextPicture(row.shown, row.look), row.noise, row.look);
    const std::filesystem::path kept = MismatchOutputPath(reference, ".out.png");
    std::filesystem::remove(kept);
    EXPECT_EQ(static_cast<bool>(LooksLike(reference, shown)), row.alike);
    EXPECT_EQ(std::filesystem::exists(kept), !row.alike) << "the picture is kept on a mismatch only";
    EXPECT_FALSE(std::filesystem::exists(reference.string() + ".out.png")) << "nothing is written beside the reference";
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureTable, testing::ValuesIn(kPictureRows), RowName());

TEST(LooksLike, OtherSizeOrNoReferenceFails)
{
    TestFolder folder;
    const std::filesystem::path reference = folder / "reference.png";
    EXPECT_FALSE(LooksLike(reference, TextPicture(L"0.5", kLabel))) << "no reference yet";
    ASSERT_TRUE(TextPicture(L"0.5", kLabel).SaveFile(reference.string(), wxBITMAP_TYPE_PNG));
    const wxImage smaller = TextPicture(L"0.5", kLabel).GetSubImage(wxRect(0, 0, 399, 120));
    EXPECT_FALSE(LooksLike(reference, smaller));
    EXPECT_FALSE(LooksLike(reference, wxImage()));
}
} // namespace
