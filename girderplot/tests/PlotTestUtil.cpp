#include "PlotTestUtil.h"

#include "CKxProjectContour.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"

#include "BlockReference.h"
#include "Dimension.h"
#include "Entity.h"
#include "SymbolRecords.h"

#include "Registry.h"

#include "CKdDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace plottest {

namespace
{
std::filesystem::path MakeTestFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "girderplot-test-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}
} // namespace

void PlotTest::SetUp()
{
    m_folder = MakeTestFolder();
    ASSERT_FALSE(m_folder.empty());
    for (const char* name : {"BOXGIRDER_REGISTRY_USER", "BOXGIRDER_REGISTRY_MACHINE", "XDG_RUNTIME_DIR"}) {
        const char* old = std::getenv(name);
        m_savedEnvironment.emplace_back(name, old ? old : "");
    }
    ::setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").c_str(), 1);
    ::setenv("BOXGIRDER_REGISTRY_MACHINE", (m_folder / "machine.reg").c_str(), 1);
    std::filesystem::create_directory(m_folder / "run");
    std::filesystem::permissions(m_folder / "run", std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (m_folder / "run").c_str(), 1);

    m_installation = m_folder / "install";
    for (const char* sub : {"Config", "Support", "Font", "Help"})
        std::filesystem::create_directories(m_installation / sub);
    ASSERT_EQ(CRegistry::SetValue(HKEY_LOCAL_MACHINE, CKxSystem::InstallKey, L"Location",
                                  CRegistryValue::String(CString::FromUtf8(m_installation.string()))),
              CRegistry::Ok);
    CKxSystem::SetCurrentProjectFile(L"NULL");

    m_installedSink = std::make_unique<CScopedMessageSink>(m_messages);
    cadhost::host().newDrawing();
    cadhost::host().editor().pendingInput().clear();
    m_transcriptStart = cadhost::host().editor().transcript().GetLength();
}

void PlotTest::TearDown()
{
    if (m_checkAtEnd && !HasFatalFailure())
        ExpectEndCheck("(the drawing the test leaves)");
    cadhost::host().editor().pendingInput().clear();
    m_installedSink.reset();
    for (const auto& [name, value] : m_savedEnvironment) {
        if (value.empty())
            ::unsetenv(name.c_str());
        else
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void PlotTest::ExpectEndCheck(const char* what) const
{
    drawcheck::KnownFindings known = m_knownAtEnd;
    if (!m_checkOutsideAtEnd)
        known.outsideDrawingArea = std::numeric_limits<int>::max();
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), known)) << what;
}

void PlotTest::EraseModelSpace()
{
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        db().erase(id);
}

std::vector<const cadhost::DbObject*> PlotTest::entities(cadhost::ObjectType type, const wchar_t* layer)
{
    std::vector<const cadhost::DbObject*> found;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
        const cadhost::DbObject* object = db().object(id);
        if (object->type() == type && (!layer || layerName(object) == layer))
            found.push_back(object);
    }
    return found;
}

std::vector<ChainPartAt> PlotTest::ChainPartsEndingAt(double axis)
{
    constexpr double kSame = 1e-6;
    std::vector<ChainPartAt> parts;
    for (const cadhost::DbObject* object : entities(cadhost::ObjectType::Dimension)) {
        const auto* d = static_cast<const cadhost::Dimension*>(object);
        if (std::fabs(d->xLine1.x - d->xLine2.x) > kSame || std::fabs(d->xLine1.y - d->xLine2.y) < kSame)
            continue;
        ChainPartAt part;
        part.x = d->xLine1.x;
        part.low = std::min(d->xLine1.y, d->xLine2.y);
        part.high = std::max(d->xLine1.y, d->xLine2.y);
        if (std::fabs(part.low - axis) > kSame && std::fabs(part.high - axis) > kSame)
            continue;
        part.text = d->dimensionText();
        cadhost::Extents3 box;
        for (const auto& piece : d->renderGeometry(db()))
            if (piece->type() == cadhost::ObjectType::MText || piece->type() == cadhost::ObjectType::Text)
                box.add(piece->geomExtents(db()));
        if (!box.isValid())
            continue;
        part.textLow = box.minPoint().y;
        part.textHigh = box.maxPoint().y;
        parts.push_back(part);
    }
    std::sort(parts.begin(), parts.end(), [](const ChainPartAt& a, const ChainPartAt& b) {
        return a.x != b.x ? a.x < b.x : a.low > b.low;
    });
    return parts;
}

void PlotTest::ExpectChainsMeetEachOnItsSide(double axis, bool alike)
{
    std::vector<ChainPartAt> parts;
    for (const ChainPartAt& p : ChainPartsEndingAt(axis))
        if (p.text.Find(L"/2") < 0) // the half widths
            parts.push_back(p);
    ASSERT_EQ(parts.size(), 4u);
    for (size_t i = 0; i < parts.size(); i += 2) {
        const ChainPartAt& top = parts[i];
        const ChainPartAt& bottom = parts[i + 1];
        EXPECT_NEAR(top.low, axis, 1e-6);
        EXPECT_NEAR(bottom.high, axis, 1e-6);
        EXPECT_GT(top.textLow, axis) << top.text.ToUtf8();
        EXPECT_LT(bottom.textHigh, axis) << bottom.text.ToUtf8();
        if (alike)
        {
            EXPECT_EQ(top.text, bottom.text);
        }
    }
}

double PlotTest::HalfWidthAxis()
{
    double axis = std::nan("");
    double top = -1e300;
    for (const cadhost::DbObject* object : entities(cadhost::ObjectType::Dimension)) {
        const auto* d = static_cast<const cadhost::Dimension*>(object);
        if (d->dimensionText().Right(2) != L"/2" || std::fabs(d->xLine1.x - d->xLine2.x) > 1e-6)
            continue;
        const double high = std::max(d->xLine1.y, d->xLine2.y);
        if (high > top) {
            top = high;
            axis = std::min(d->xLine1.y, d->xLine2.y);
        }
    }
    return axis;
}

CString PlotTest::layerName(const cadhost::DbObject* entity)
{
    const auto* e = static_cast<const cadhost::Entity*>(entity);
    const auto* layer = db().open<cadhost::LayerRecord>(e->layerId());
    return layer ? layer->name() : CString();
}

CString PlotTest::printed() const
{
    return cadhost::host().editor().transcript().Mid(m_transcriptStart);
}

std::filesystem::path PlotTest::WriteProject(const std::string& name,
                                             const std::function<void(CKxProject&)>& edit) const
{
    CKxProject project;
    if (edit)
        edit(project);
    const std::filesystem::path path = m_folder / name;
    EXPECT_EQ(CKxProjectFile::WriteFile(CString::FromUtf8(path.string()), &project), CKxProjectFile::FileOk);
    return path;
}

void PlotTest::SetCurrentProject(const std::filesystem::path& path)
{
    CKxSystem::SetCurrentProjectFile(CString::FromUtf8(path.string()));
}

void PlotTest::SaveDrawing(const std::string& name)
{
    const char* env = std::getenv("BOXGIRDER_TEST_OUT");
    std::filesystem::path dir = env ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
    dir /= "dxf";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(db().saveAs(dir / (name + ".dxf")), cadhost::DbStatus::Ok);
}

void PlotTest::InstallEmptyTitleBlock() const
{
    std::filesystem::create_directories(m_installation / "Support");
    ASSERT_EQ(cadhost::Database().saveAs(m_installation / "Support" / "TK.dxf"), cadhost::DbStatus::Ok);
}

std::vector<std::pair<double, double>> PlotTest::FramePlaces()
{
    std::vector<std::pair<double, double>> places;
    const CKdObjectId tk = CKdDraw::GetBlockId(L"TK");
    for (const cadhost::DbObject* r : entities(cadhost::ObjectType::BlockReference)) {
        const auto* ref = static_cast<const cadhost::BlockReference*>(r);
        if (ref->blockId() == tk.ConvertTo())
            places.emplace_back(ref->position().x, ref->position().y);
    }
    return places;
}

int PlotTest::CheckPageArea(double x0, double y0, std::vector<std::string>& outside, const PageArea& area)
{
    int inside = 0;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
        const cadhost::DbObject* o = db().object(id);
        const auto* e = dynamic_cast<const cadhost::Entity*>(o);
        if (e == nullptr || o->isErased() || o->type() == cadhost::ObjectType::BlockReference)
            continue;
        const cadhost::Extents3 box = e->geomExtents(db());
        if (!box.isValid())
            continue;
        const double mid = (box.minPoint().x + box.maxPoint().x) / 2.0;
        const double midY = (box.minPoint().y + box.maxPoint().y) / 2.0;
        if (mid < x0 || mid >= x0 + area.pitch || midY < y0 || midY >= y0 + area.height + 2.0 * area.marginY ||
            layerName(o) == CString(L"KW-附注"))
            continue;
        ++inside;
        const double left = x0 + area.marginX, right = left + area.width;
        const double bottom = y0 + area.marginY, top = bottom + area.height;
        if (box.minPoint().x < left || box.maxPoint().x > right || box.minPoint().y < bottom ||
            box.maxPoint().y > top) {
            char text[200];
            std::snprintf(text, sizeof text, "%s (%.2f, %.2f)-(%.2f, %.2f)", layerName(o).ToUtf8().c_str(),
                          box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y);
            outside.emplace_back(text);
        }
    }
    return inside;
}

void SetCells(CKxBoxGriderSection& section, CKxTransSlope& slope, int cells)
{
    section.m_iBoxCount = cells;
    if (cells < 3)
        return;
    section.m_dTopWidth = 17.0 + 4.0 * (cells - 3);
    slope.m_dCrownDist = section.m_dTopWidth / 2.0;
}

void SetCells(CKxProject& project, int cells)
{
    SetCells(project.m_Contour.m_BoxGriderSection, project.m_General.m_TransSlope, cells);
}

void SetCells(CKxProjectContour& contour, int cells)
{
    CKxProject project;
    SetCells(project.m_Contour.m_BoxGriderSection, project.m_General.m_TransSlope, cells);
    EXPECT_EQ(DataCheckErrors(project), std::vector<CString>()) << cells << " cells";
    SetCells(contour.m_BoxGriderSection, contour.m_TransSlope, cells);
}

std::vector<CString> DataCheckErrors(const std::function<void(CKxProject&)>& edit)
{
    CKxProject project;
    if (edit)
        edit(project);
    return DataCheckErrors(project);
}

} // namespace plottest
