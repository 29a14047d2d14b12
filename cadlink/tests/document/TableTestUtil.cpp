#include "TableTestUtil.h"

#include "CurveEntities.h"
#include "Entity.h"
#include "TextEntities.h"

namespace tabletest {

CKdDrawDetailTableSteel bar(int code, char letter, int grade, int diameter, double length, int count)
{
    CKdDrawDetailTableSteel row;
    row.m_iCode = code;
    row.m_cCode = letter;
    row.m_iGrade = grade;
    row.m_iDiameter = diameter;
    row.m_dLength = length;
    row.m_iCount = count;
    return row;
}

void TableTest::SetUp()
{
    DrawTest::SetUp();
    m_doc.m_dViewScale[0] = 100.0;
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
}

namespace {

bool readText(cadhost::ObjectId id, DrawnText& out)
{
    cadhost::Database& db = cadhost::host().workingDatabase();
    const auto* entity = db.open<cadhost::Entity>(id);
    if (!entity)
        return false;
    out.layer = entity->layerId();
    out.box = entity->geomExtents(db);
    if (entity->type() == cadhost::ObjectType::Text) {
        const auto* text = static_cast<const cadhost::TextEntity*>(entity);
        out.text = text->textString();
        out.at = text->isDefaultAlignment() ? text->position() : text->alignmentPoint();
        out.height = text->height();
        out.mtext = false;
        return true;
    }
    if (entity->type() == cadhost::ObjectType::MText) {
        const auto* text = static_cast<const cadhost::MTextEntity*>(entity);
        out.text = text->contents();
        out.at = text->location();
        out.height = text->textHeight();
        out.mtext = true;
        return true;
    }
    return false;
}

} // namespace

std::vector<DrawnText> TableTest::texts(const CKdObjectIdArray& ids)
{
    std::vector<DrawnText> all;
    for (const CKdObjectId& id : ids) {
        DrawnText t;
        if (readText(id.ConvertTo(), t))
            all.push_back(t);
    }
    return all;
}

std::vector<DrawnText> TableTest::texts()
{
    std::vector<DrawnText> all;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
        DrawnText t;
        if (readText(id, t))
            all.push_back(t);
    }
    return all;
}

DrawnText TableTest::text(const std::vector<DrawnText>& all, const CString& string)
{
    const DrawnText* found = nullptr;
    int n = 0;
    for (const DrawnText& t : all)
        if (t.text == string) {
            found = &t;
            ++n;
        }
    EXPECT_EQ(n, 1) << "text \"" << string.ToUtf8() << "\"";
    return found ? *found : DrawnText{};
}

int TableTest::countText(const std::vector<DrawnText>& all, const CString& string)
{
    int n = 0;
    for (const DrawnText& t : all)
        n += t.text == string ? 1 : 0;
    return n;
}

std::vector<DrawnLine> TableTest::lines(const CKdObjectIdArray& ids)
{
    std::vector<DrawnLine> all;
    for (const CKdObjectId& id : ids) {
        const auto* entity = db().open<cadhost::Entity>(id.ConvertTo());
        if (!entity)
            continue;
        if (entity->type() == cadhost::ObjectType::Line) {
            const auto* line = static_cast<const cadhost::LineEntity*>(entity);
            all.push_back({line->startPoint(), line->endPoint(), entity->layerId()});
        } else if (entity->type() == cadhost::ObjectType::Polyline) {
            const auto* polyline = static_cast<const cadhost::PolylineEntity*>(entity);
            const int n = polyline->numVerts();
            for (int i = 0; i + 1 < n; ++i)
                all.push_back({polyline->pointAt(i), polyline->pointAt(i + 1), entity->layerId()});
            if (polyline->isClosed() && n > 2)
                all.push_back({polyline->pointAt(n - 1), polyline->pointAt(0), entity->layerId()});
        }
    }
    return all;
}

cadhost::ObjectId TableTest::layerId(CKdEnum::Layer layer)
{
    CKdParamDocument preset;
    preset.InitParamOnKDRF();
    return CKdDraw::GetLayerId(preset.m_Layer[layer].m_strName).ConvertTo();
}

void TableTest::expectTextsInside(const std::vector<DrawnText>& all, double left, double top, double right,
                                  double bottom)
{
    constexpr double kMargin = 1e-6;
    for (const DrawnText& t : all) {
        EXPECT_GE(t.box.minPoint().x, left - kMargin) << t.text.ToUtf8();
        EXPECT_LE(t.box.maxPoint().x, right + kMargin) << t.text.ToUtf8();
        EXPECT_GE(t.box.minPoint().y, bottom - kMargin) << t.text.ToUtf8();
        EXPECT_LE(t.box.maxPoint().y, top + kMargin) << t.text.ToUtf8();
    }
}

} // namespace tabletest
