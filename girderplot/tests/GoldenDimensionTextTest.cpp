// The dimensions of every reference drawing state their texts without inline
// formatting codes: readers that draw a dimension from its own text rather
// than its picture (LibreCAD) would print the codes.
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
