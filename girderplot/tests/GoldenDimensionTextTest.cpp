// The dimensions of every reference drawing as other readers print them:
// their texts state the value without inline formatting codes (readers that
// draw a dimension from its own text rather than its picture, LibreCAD,
// would print the codes) and equal to the picture the host shows.
#include "TestFiles.h"

#include <NumberText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The group-1 texts of the DIMENSION and ARC_DIMENSION entities of a DXF file.
std::vector<std::string> dimensionTexts(const std::string& dxf)
{
    std::vector<std::string> texts;
    std::string_view rest(dxf);
    const auto nextLine = [&rest](std::string_view& line) {
        if (rest.empty())
            return false;
        const std::size_t end = rest.find('\n');
        line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    };
    bool inDimension = false;
    std::string_view code, value;
    while (nextLine(code) && nextLine(value)) {
        while (!code.empty() && code.front() == ' ')
            code.remove_prefix(1);
        if (code == "0")
            inDimension = value == "DIMENSION" || value == "ARC_DIMENSION";
        else if (inDimension && code == "1")
            texts.emplace_back(value);
    }
    return texts;
}

// An MTEXT code starts with a backslash or a brace; a plain text has neither.
bool holdsFormattingCode(const std::string& text)
{
    return text.find_first_of("\\{}") != std::string::npos;
}

} // namespace

TEST(GoldenDimensionText, ReadersSeeDimensionTextsWithoutFormattingCodes)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator("golden"))
        if (entry.path().extension() == ".dxf")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no reference drawings in golden/";
    std::size_t dimensions = 0;
    for (const auto& file : files) {
        const std::vector<std::string> texts = dimensionTexts(ReadFileBytes(file));
        dimensions += texts.size();
        const auto coded = std::find_if(texts.begin(), texts.end(), holdsFormattingCode);
        const auto count = std::count_if(texts.begin(), texts.end(), holdsFormattingCode);
        EXPECT_EQ(coded, texts.end()) << file.filename() << ": " << count << " dimension texts with codes, the first "
                                      << *coded;
    }
    EXPECT_GT(dimensions, 0u);
}

namespace {

// The texts a reader meets in a DXF file, as far as dimensions need them.
struct DrawingTexts
{
    std::map<std::string, double> header;              // the header's real and integer variables
    std::map<std::string, std::string> blockLabels;    // a dimension block's text, as shown
    struct Dimension
    {
        std::string block, text;
        bool hasText = false;
        double measurement = 0.0;
        int type = 0;
    };
    std::vector<Dimension> dimensions;
};

// The text as every reader shows it: "%%d" as the degree sign, a leading
// width wrapper "{\W<f>;...}" left out.
std::string shownLabel(std::string text)
{
    if (text.rfind("{\\W", 0) == 0 && !text.empty() && text.back() == '}') {
        const std::size_t semi = text.find(';');
        if (semi != std::string::npos)
            text = text.substr(semi + 1, text.size() - semi - 2);
    }
    for (const char* code : {"%%d", "%%D"})
        for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at))
            text.replace(at, 3, "\xC2\xB0");
    return text;
}

DrawingTexts readTexts(const std::string& dxf)
{
    DrawingTexts out;
    std::string_view rest(dxf);
    const auto nextLine = [&rest](std::string_view& line) {
        if (rest.empty())
            return false;
        const std::size_t end = rest.find('\n');
        line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        return true;
    };
    std::string section, entity, block, variable, chunks;
    DrawingTexts::Dimension dimension;
    const auto finish = [&]() {
        if (entity == "DIMENSION")
            out.dimensions.push_back(dimension);
        dimension = DrawingTexts::Dimension();
        chunks.clear();
    };
    std::string_view code, value;
    bool sectionName = false;
    while (nextLine(code) && nextLine(value)) {
        if (code == "0") {
            finish();
            entity = std::string(value);
            sectionName = value == "SECTION";
            continue;
        }
        if (sectionName && code == "2") {
            section = std::string(value);
            sectionName = false;
            continue;
        }
        if (section == "HEADER") {
            if (code == "9")
                variable = std::string(value);
            else if (code == "40" || code == "70")
                out.header[variable] = std::stod(std::string(value));
            continue;
        }
        if (entity == "BLOCK" && code == "2")
            block = std::string(value);
        if (section == "BLOCKS" && (entity == "TEXT" || entity == "MTEXT")) {
            if (code == "3")
                chunks += value;
            else if (code == "1")
                out.blockLabels.try_emplace(block, shownLabel(chunks + std::string(value)));
        }
        if (entity != "DIMENSION")
            continue;
        if (code == "1") {
            dimension.text = shownLabel(std::string(value));
            dimension.hasText = true;
        } else if (code == "2") {
            dimension.block = std::string(value);
        } else if (code == "42") {
            dimension.measurement = std::stod(std::string(value));
        } else if (code == "70") {
            dimension.type = std::stoi(std::string(value)) & 7;
        }
    }
    finish();
    return out;
}

// What a reader that formats a measured dimension from the header's
// variables alone prints: the measurement times DIMLFAC (linear only) with
// DIMDEC or DIMADEC decimals, trailing zeros dropped when DIMZIN asks.
std::string headerValue(const DrawingTexts& d, const DrawingTexts::Dimension& dim)
{
    const auto var = [&d](const char* name, double fallback) {
        const auto it = d.header.find(name);
        return it == d.header.end() ? fallback : it->second;
    };
    const bool angular = dim.type == 2 || dim.type == 5;
    const double value = angular ? dim.measurement : dim.measurement * var("$DIMLFAC", 1.0);
    const int decimals = static_cast<int>(var(angular ? "$DIMADEC" : "$DIMDEC", 4.0));
    std::string text = NumberText::RealToFixed(value, decimals);
    if ((static_cast<int>(var(angular ? "$DIMAZIN" : "$DIMZIN", 0.0)) & 8) && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return angular ? text + "\xC2\xB0" : text;
}

} // namespace

// Every dimension prints in every reader the value the host's own picture
// shows: its text is stated (the host's formatting, not left for a reader
// to format from the header's variables, which differ from most styles'),
// or else the header's formatting gives the same value.
TEST(GoldenDimensionText, EveryReaderPrintsTheValueTheHostShows)
{
    std::size_t files = 0, dimensions = 0, stated = 0;
    for (const auto& entry : std::filesystem::directory_iterator("golden")) {
        if (entry.path().extension() != ".dxf")
            continue;
        ++files;
        const DrawingTexts d = readTexts(ReadFileBytes(entry.path()));
        std::size_t wrong = 0;
        std::string first;
        for (const DrawingTexts::Dimension& dim : d.dimensions) {
            ++dimensions;
            const auto label = d.blockLabels.find(dim.block);
            const std::string shown = label == d.blockLabels.end() ? std::string(" ") : label->second;
            std::string printed = dim.text;
            if (dim.hasText && dim.text.find("<>") == std::string::npos && !dim.text.empty()) {
                ++stated;
            } else {
                printed = dim.text.empty() ? std::string("<>") : dim.text;
                printed.replace(printed.find("<>"), 2, headerValue(d, dim));
            }
            if (printed != shown && ++wrong == 1)
                first = dim.block + " prints \"" + printed + "\", the host shows \"" + shown + "\"";
        }
        EXPECT_EQ(wrong, 0u) << entry.path().filename() << ": " << wrong << " of " << d.dimensions.size()
                             << " dimensions print another value; " << first;
    }
    EXPECT_GT(files, 0u);
    EXPECT_GT(dimensions, 0u);
    EXPECT_EQ(stated, dimensions) << "every dimension states its text";
}
