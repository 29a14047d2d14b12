// View titles and notes against the title block of a page framed at the
// origin: its drawing area's foot at y 22, the strip under it from x 25 to
// 410; texts 3 high, whose descent the check takes as 0.75.
#include "TitleBlockCheck.h"

#include "BlockReference.h"
#include "Database.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using cadhost::Point3;

struct TitleRow
{
    const char* name;
    const wchar_t* layer;
    const wchar_t* style;
    double x, y; // the text's base point
    int found;
};

class TitleBlockCheckTest : public ::testing::TestWithParam<TitleRow>
{
protected:
    template <class Kind>
    cadhost::ObjectId Record(const cadhost::SymbolTable& table, const wchar_t* name)
    {
        const cadhost::ObjectId found = table.getAt(name);
        if (!found.isNull())
            return found;
        auto record = std::make_unique<Kind>();
        record->setName(name);
        return db.addRecord(std::move(record));
    }

    cadhost::Database db;
};

TEST_P(TitleBlockCheckTest, FindsTextsReachingIntoTheStrip)
{
    db.appendEntity(db.modelSpaceId(), std::make_unique<cadhost::BlockReference>(db.addBlock(L"TK"), Point3{}));
    const TitleRow& row = GetParam();
    auto text = std::make_unique<cadhost::TextEntity>();
    text->setTextString(L"1、图中尺寸均以厘米为单位。");
    text->setPosition({row.x, row.y, 0});
    text->setHeight(3.0);
    text->setLayerId(Record<cadhost::LayerRecord>(db.layers(), row.layer));
    text->setTextStyleId(Record<cadhost::TextStyleRecord>(db.textStyles(), row.style));
    db.appendEntity(db.modelSpaceId(), std::move(text));
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckTitleBlocks(db);
    EXPECT_EQ(static_cast<int>(findings.size()), row.found) << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(TitleBlocks, TitleBlockCheckTest,
                         ::testing::Values(TitleRow{"NoteClearOfTheFoot", L"KW-附注", L"KW-附注", 300, 23, 0},
                                           TitleRow{"NoteOnTheFoot", L"KW-附注", L"KW-附注", 300, 22, 1},
                                           TitleRow{"NoteInTheStrip", L"KW-附注", L"KW-附注", 300, 15, 1},
                                           TitleRow{"TitleOnTheFoot", L"KW-文本", L"KW-标题", 100, 22.5, 1},
                                           TitleRow{"TitleInTheStrip", L"KW-文本", L"KW-标题", 100, 17.5, 1},
                                           // A drawing's name is written into the title block.
                                           TitleRow{"DrawingNameInTheStrip", L"KW-文本", L"KW-图名", 100, 15, 0},
                                           // Another text on the foot is the drawing area's check.
                                           TitleRow{"DimensionTextOnTheFoot", L"KW-标注", L"KW-标注", 100, 22, 0},
                                           // Beside the strip, right of its end.
                                           TitleRow{"NoteBesideTheStrip", L"KW-附注", L"KW-附注", 412, 22, 0}),
                         RowName());

} // namespace
