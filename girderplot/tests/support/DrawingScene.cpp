#include "DrawingScene.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "DxfReader.h"
#include "HatchEntity.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "TextMeasure.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

namespace drawcheck
{
namespace
{

using cadhost::Database;
using cadhost::Entity;
using cadhost::ObjectId;
using cadhost::ObjectType;
using cadhost::Point3;

// Keys round coordinates to this step, far below anything a drafter sees.
constexpr double kKeyStep = 1e-4;
// Nested block references are followed this deep for their texts.
constexpr int kMaxBlockDepth = 8;

std::string num(double v)
{
    long long q = std::llround(v / kKeyStep);
    return std::to_string(q);
}

std::string pointKey(Point3 p)
{
    return num(p.x) + "," + num(p.y);
}

std::string blockName(const Database& db, ObjectId block)
{
    const auto* record = db.open<cadhost::BlockRecord>(block, true);
    return record ? record->name().ToUtf8() : std::string();
}

std::string layerName(const Database& db, const Entity& e)
{
    const auto* layer = db.open<cadhost::LayerRecord>(e.layerId(), true);
    return layer ? layer->name().ToUtf8() : std::string("?");
}

bool isFrameBlock(const std::string& name)
{
    return name == "TK" || name == "tk" || name == "Tk" || name == "tK";
}

// Where the collection runs: entity names carry handles only for an
// in-memory drawing (a file read gives its objects new ones).
struct Context
{
    const Database& db;
    bool handles;
    Scene& scene;

    std::string describe(const Entity& e, const char* type = nullptr) const
    {
        std::string s = type ? type : e.dxfType();
        if (handles)
        {
            char buf[24];
            std::snprintf(buf, sizeof buf, " %llX", static_cast<unsigned long long>(e.id().handle()));
            s += buf;
        }
        return s + " on layer " + layerName(db, e);
    }
};

// The box of a text in its own frame, by the host's measure: the extents of
// the text turned upright, turned back.
std::array<Point, 4> textCorners(const Database& db, const Entity& text, double rotation)
{
    std::unique_ptr<Entity> upright = text.clone();
    const Point3 base = {};
    upright->transformBy(cadhost::Matrix3::rotation(-rotation, base));
    const cadhost::Extents3 ext = upright->geomExtents(db);
    std::array<Point, 4> corners{};
    if (!ext.isValid())
        return corners;
    const Point3 lo = ext.minPoint(), hi = ext.maxPoint();
    const Point3 local[4] = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
    const cadhost::Matrix3 back = cadhost::Matrix3::rotation(rotation, base);
    for (int i = 0; i < 4; ++i)
    {
        const Point3 p = back.apply(local[i]);
        corners[i] = {p.x, p.y};
    }
    return corners;
}

std::string plainMText(const CString& contents)
{
    std::string out;
    for (const CString& line : cadhost::mtextPlainLines(contents))
    {
        if (!out.empty())
            out += " / ";
        out += line.ToUtf8();
    }
    return out;
}

bool isBlank(const std::string& s)
{
    return s.find_first_not_of(" \t") == std::string::npos;
}

// Adds the text of a text entity (or nothing for other kinds).
void addText(const Context& c, const Entity& e, const std::string& entity, bool ofDimension = false)
{
    TextBox box;
    box.entity = entity;
    box.ofDimension = ofDimension;
    if (const auto* t = dynamic_cast<const cadhost::TextEntity*>(&e))
    {
        box.text = cadhost::expandTextCodes(t->textString()).ToUtf8();
        box.corners = textCorners(c.db, e, t->rotation());
    }
    else if (const auto* m = dynamic_cast<const cadhost::MTextEntity*>(&e))
    {
        box.text = plainMText(m->contents());
        if (c.handles)
        {
            box.corners = textCorners(c.db, e, m->rotation());
        }
        else
        {
            // A file keeps no measuring factor: take the width factor of the text's style.
            std::unique_ptr<Entity> copy = m->clone();
            if (const auto* style = c.db.open<cadhost::TextStyleRecord>(m->textStyleId(), true))
                static_cast<cadhost::MTextEntity&>(*copy).setMeasureFactor(style->xScale() > 0.0 ? style->xScale()
                                                                                                 : 1.0);
            box.corners = textCorners(c.db, *copy, m->rotation());
        }
    }
    else
    {
        return;
    }
    if (!isBlank(box.text))
        c.scene.texts.push_back(std::move(box));
}

// Texts of a block reference's content, nested references followed.
void addBlockTexts(const Context& c, const cadhost::BlockReference& ref, const std::string& entity, int depth)
{
    if (depth > kMaxBlockDepth)
        return;
    std::vector<std::unique_ptr<Entity>> pieces;
    if (!ref.explode(c.db, pieces))
        return;
    for (const auto& piece : pieces)
    {
        if (const auto* inner = dynamic_cast<const cadhost::BlockReference*>(piece.get()))
            addBlockTexts(c, *inner, entity, depth + 1);
        else
            addText(c, *piece, entity + " (in its block)");
    }
}

// The key that coincident twins share: kind and geometry, direction-free.
std::string entityKey(const Database& db, const Entity& e)
{
    const std::string type = e.dxfType();
    switch (e.type())
    {
    case ObjectType::Point:
        return type + pointKey(static_cast<const cadhost::PointEntity&>(e).position());
    case ObjectType::Line:
    {
        const auto& l = static_cast<const cadhost::LineEntity&>(e);
        std::string a = pointKey(l.startPoint()), b = pointKey(l.endPoint());
        if (b < a)
            std::swap(a, b);
        return type + a + ";" + b;
    }
    case ObjectType::Circle:
    {
        const auto& ci = static_cast<const cadhost::CircleEntity&>(e);
        return type + pointKey(ci.center()) + "r" + num(ci.radius());
    }
    case ObjectType::Arc:
    {
        const auto& a = static_cast<const cadhost::ArcEntity&>(e);
        return type + pointKey(a.center()) + "r" + num(a.radius()) + ";" + pointKey(a.startPoint()) + ";" +
               pointKey(a.endPoint());
    }
    case ObjectType::Polyline:
    {
        const auto& p = static_cast<const cadhost::PolylineEntity&>(e);
        std::vector<std::string> forward;
        for (const auto& v : p.vertices())
            forward.push_back(num(v.x) + "," + num(v.y) + "b" + num(v.bulge));
        // The same path walked backwards: vertices reversed, bulges negated and shifted.
        std::vector<std::string> backward;
        const auto& vs = p.vertices();
        for (size_t i = vs.size(); i-- > 0;)
        {
            const double bulge = i > 0 ? -vs[i - 1].bulge : 0.0;
            backward.push_back(num(vs[i].x) + "," + num(vs[i].y) + "b" + num(bulge));
        }
        std::string f, b;
        for (const auto& s : forward)
            f += s + ";";
        for (const auto& s : backward)
            b += s + ";";
        const std::string closed = p.isClosed() ? "c" : "o";
        return type + closed + (p.isClosed() ? f : std::min(f, b)) + "w" + num(p.constantWidth());
    }
    case ObjectType::Solid:
    {
        const auto& s = static_cast<const cadhost::SolidEntity&>(e);
        std::vector<std::string> corners;
        for (int i = 0; i < 4; ++i)
            corners.push_back(pointKey(s.corner(i)));
        std::sort(corners.begin(), corners.end());
        std::string k = type;
        for (const auto& s2 : corners)
            k += s2 + ";";
        return k;
    }
    case ObjectType::Text:
    case ObjectType::Attribute:
    {
        const auto& t = static_cast<const cadhost::TextEntity&>(e);
        return type + t.textString().ToUtf8() + "@" + pointKey(t.position()) + "h" + num(t.height()) + "a" +
               num(t.rotation());
    }
    case ObjectType::MText:
    {
        const auto& m = static_cast<const cadhost::MTextEntity&>(e);
        return type + m.contents().ToUtf8() + "@" + pointKey(m.location()) + "h" + num(m.textHeight()) + "a" +
               num(m.rotation()) + "n" + std::to_string(m.attachment());
    }
    case ObjectType::BlockReference:
    case ObjectType::MInsertBlock:
    {
        const auto& r = static_cast<const cadhost::BlockReference&>(e);
        const Point3 s = r.scaleFactors();
        return type + blockName(db, r.blockId()) + "@" + pointKey(r.position()) + "s" + num(s.x) + "," + num(s.y) +
               "a" + num(r.rotation());
    }
    default:
    {
        const cadhost::Extents3 ext = e.geomExtents(db);
        if (!ext.isValid())
            return {};
        return type + pointKey(ext.minPoint()) + ";" + pointKey(ext.maxPoint());
    }
    }
}

// The key of a linear dimension: the two measured points in either order,
// where its line lies and what it prints.
std::string dimensionKey(const LinearDimension& d)
{
    std::string a = pointKey({d.first.x, d.first.y, 0}), b = pointKey({d.second.x, d.second.y, 0});
    if (b < a)
        std::swap(a, b);
    const double nx = -std::sin(d.angle), ny = std::cos(d.angle);
    const double offset = (d.onLine.x - d.first.x) * nx + (d.onLine.y - d.first.y) * ny;
    return "DIMENSION" + a + ";" + b + "o" + num(std::fabs(offset)) + "t" + d.text;
}

void addEntity(const Context& c, const Entity& e, const std::string& entity, const std::string& key)
{
    const cadhost::Extents3 ext = e.geomExtents(c.db);
    if (!ext.isValid())
        return;
    c.scene.entities.push_back(
        {entity, key, {ext.minPoint().x, ext.minPoint().y}, {ext.maxPoint().x, ext.maxPoint().y}});
}

// A break line as drawn: six vertices without bulges, the two ends and the
// zigzag's feet on one straight line, its two peaks off it on either side.
void addBreak(const Entity& e, Scene& scene)
{
    if (e.type() != ObjectType::Polyline)
        return;
    const auto& p = static_cast<const cadhost::PolylineEntity&>(e);
    const auto& v = p.vertices();
    if (p.isClosed() || v.size() != 6)
        return;
    for (const auto& vertex : v)
        if (vertex.bulge != 0.0)
            return;
    const double dx = v[5].x - v[0].x, dy = v[5].y - v[0].y;
    const double length = std::hypot(dx, dy);
    if (length <= 0.0)
        return;
    // Signed distance of a vertex from the straight line.
    auto off = [&](size_t i) { return ((v[i].x - v[0].x) * dy - (v[i].y - v[0].y) * dx) / length; };
    const double peak = std::min(std::fabs(off(2)), std::fabs(off(3)));
    constexpr double kOnLine = 1e-6;
    if (std::fabs(off(1)) > kOnLine || std::fabs(off(4)) > kOnLine || peak <= kOnLine || off(2) * off(3) >= 0.0)
        return;
    scene.breaks.push_back({Point{v[0].x, v[0].y}, Point{v[5].x, v[5].y}});
}

// Adds a line of a dimension's picture to the dimension's lines.
void addLine(const Entity& piece, LinearDimension& ld)
{
    if (piece.type() != ObjectType::Line)
        return;
    const auto& l = static_cast<const cadhost::LineEntity&>(piece);
    ld.lines.push_back({Point{l.startPoint().x, l.startPoint().y}, Point{l.endPoint().x, l.endPoint().y}});
}

void addDimension(const Context& c, const cadhost::Dimension& d)
{
    const std::string entity = c.describe(d);
    std::string shown;
    LinearDimension ld;
    for (const auto& piece : d.renderGeometry(c.db))
    {
        if (piece->type() == ObjectType::MText)
        {
            const size_t before = c.scene.texts.size();
            addText(c, *piece, entity, true);
            if (c.scene.texts.size() > before)
                ld.textBoxes.push_back(c.scene.texts.back().corners);
            shown = plainMText(static_cast<const cadhost::MTextEntity&>(*piece).contents());
        }
        addLine(*piece, ld);
    }
    std::string key = entity;
    if (d.kind() == cadhost::DimensionKind::Rotated || d.kind() == cadhost::DimensionKind::Aligned)
    {
        ld.entity = entity;
        ld.text = shown;
        ld.first = {d.xLine1.x, d.xLine1.y};
        ld.second = {d.xLine2.x, d.xLine2.y};
        ld.onLine = {d.dimLine.x, d.dimLine.y};
        ld.factor = d.dimVar(c.db, cadhost::DimVar::DIMLFAC);
        ld.angle = d.kind() == cadhost::DimensionKind::Rotated
                       ? d.rotation
                       : std::atan2(d.xLine2.y - d.xLine1.y, d.xLine2.x - d.xLine1.x);
        key = dimensionKey(ld);
        c.scene.dimensions.push_back(std::move(ld));
    }
    addEntity(c, d, entity, key);
}

// One DIMENSION entity of a DXF file's model space, as far as the check needs it.
struct FileDimension
{
    bool dimension = false; // else an INSERT
    bool arc = false;       // an ARC_DIMENSION, never linear
    std::string block, layer, text;
    std::string style;             // of the dimension
    std::optional<double> factor;  // DIMLFAC overridden in the entity's data
    int type = 0;
    Point3 def, first, second;
    double rotation = 0.0; // degrees
};

// The group code of DIMLFAC among a dimension's overrides.
constexpr int kDimlfacCode = 144;

// Reads the INSERT, DIMENSION and ARC_DIMENSION entities of the model space, in file order:
// the reader makes a block reference of each (renaming anonymous blocks), so
// the n-th reference of the model space is the n-th of these.
std::vector<FileDimension> scanReferences(std::string_view text)
{
    std::vector<FileDimension> out;
    size_t pos = 0;
    auto nextLine = [&](std::string_view& line)
    {
        if (pos >= text.size())
            return false;
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        line = text.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        return true;
    };
    auto real = [](std::string_view v)
    {
        double d = 0.0;
        std::from_chars(v.data(), v.data() + v.size(), d);
        return d;
    };
    bool inEntities = false, inDimension = false, paperSpace = false, sectionName = false;
    // The overrides of a dimension's "DSTYLE" data: pairs of a variable's
    // group code and its value.
    bool overrides = false, overrideCode = true;
    int overridden = 0;
    FileDimension current;
    auto finish = [&]()
    {
        if (inDimension && !paperSpace)
            out.push_back(current);
        inDimension = false;
        paperSpace = false;
        overrides = false;
        current = FileDimension();
    };
    std::string_view codeLine, value;
    while (nextLine(codeLine) && nextLine(value))
    {
        int code = -1;
        std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
        if (code == 0)
        {
            finish();
            if (value == "SECTION")
                sectionName = true;
            else if (value == "ENDSEC")
                inEntities = false;
            else if (inEntities && (value == "DIMENSION" || value == "ARC_DIMENSION" || value == "INSERT"))
            {
                inDimension = true;
                current.dimension = value != "INSERT";
                current.arc = value == "ARC_DIMENSION";
            }
            continue;
        }
        if (sectionName && code == 2)
        {
            inEntities = value == "ENTITIES";
            sectionName = false;
            continue;
        }
        if (!inDimension)
            continue;
        switch (code)
        {
        case 1:
            current.text = value;
            break;
        case 2:
            current.block = value;
            break;
        case 3:
            current.style = value;
            break;
        case 1000:
            overrides = value == "DSTYLE";
            overrideCode = true;
            break;
        case 1002:
            overrides = overrides && value != "}";
            break;
        case 1005:
        case 1040:
        case 1070:
            if (!overrides)
                break;
            if (overrideCode && code == 1070)
                overridden = static_cast<int>(real(value));
            else if (overridden == kDimlfacCode)
                current.factor = real(value);
            overrideCode = !overrideCode;
            break;
        case 8:
            current.layer = value;
            break;
        case 10:
            current.def.x = real(value);
            break;
        case 20:
            current.def.y = real(value);
            break;
        case 13:
            current.first.x = real(value);
            break;
        case 23:
            current.first.y = real(value);
            break;
        case 14:
            current.second.x = real(value);
            break;
        case 24:
            current.second.y = real(value);
            break;
        case 50:
            current.rotation = real(value);
            break;
        case 67:
            paperSpace = value == "1";
            break;
        case 70:
            current.type = static_cast<int>(real(value));
            break;
        default:
            break;
        }
    }
    finish();
    return out;
}

// DIMLFAC of the dimension style of that name; 1 when there is none.
double styleFactor(const Database& db, const std::string& name)
{
    const auto* style = db.open<cadhost::DimStyleRecord>(db.dimStyles().getAt(CString::FromUtf8(name)), true);
    return style ? style->vars().get(cadhost::DimVar::DIMLFAC) : 1.0;
}

// A dimension read from a file: its picture block's text, its measured points.
void addFileDimension(const Context& c, const cadhost::BlockReference& ref, const FileDimension& fd)
{
    const std::string entity = "DIMENSION on layer " + fd.layer;
    std::string shown;
    LinearDimension ld;
    std::vector<std::unique_ptr<Entity>> pieces;
    ref.explode(c.db, pieces);
    for (const auto& piece : pieces)
    {
        addLine(*piece, ld);
        if (piece->type() == ObjectType::MText || piece->type() == ObjectType::Text)
        {
            const size_t before = c.scene.texts.size();
            addText(c, *piece, entity, true);
            if (c.scene.texts.size() > before)
                ld.textBoxes.push_back(c.scene.texts.back().corners);
            if (const auto* m = dynamic_cast<const cadhost::MTextEntity*>(piece.get()))
                shown = plainMText(m->contents());
            else
                shown = static_cast<const cadhost::TextEntity&>(*piece).textString().ToUtf8();
        }
    }
    std::string key;
    const int kind = fd.type & 7;
    if (!fd.arc && (kind == 0 || kind == 1))
    {
        ld.entity = entity;
        ld.text = shown;
        ld.first = {fd.first.x, fd.first.y};
        ld.second = {fd.second.x, fd.second.y};
        ld.onLine = {fd.def.x, fd.def.y};
        ld.factor = fd.factor ? *fd.factor : styleFactor(c.db, fd.style);
        constexpr double kDegree = 3.14159265358979323846 / 180.0;
        ld.angle = kind == 0 ? fd.rotation * kDegree : std::atan2(fd.second.y - fd.first.y, fd.second.x - fd.first.x);
        key = dimensionKey(ld);
        c.scene.dimensions.push_back(std::move(ld));
    }
    else
    {
        key = "DIMENSION" + std::to_string(kind) + shown + entityKey(c.db, ref);
    }
    addEntity(c, ref, entity, key);
}

void collect(const Context& c, const std::vector<FileDimension>* fileReferences)
{
    const Database& db = c.db;
    const std::vector<ObjectId> ids = db.entityIds(db.modelSpaceId());
    size_t references = 0;
    for (ObjectId id : ids)
        references += dynamic_cast<const cadhost::BlockReference*>(db.open<Entity>(id)) ? 1 : 0;
    // Without a reference for each entity read, the pairing is unknown: all are inserts.
    if (fileReferences && fileReferences->size() != references)
        fileReferences = nullptr;
    size_t reference = 0;
    for (ObjectId id : ids)
    {
        const auto* e = db.open<Entity>(id);
        if (e == nullptr)
            continue;
        if (const auto* ref = dynamic_cast<const cadhost::BlockReference*>(e))
        {
            const std::string name = blockName(db, ref->blockId());
            const FileDimension* scanned = fileReferences ? &(*fileReferences)[reference] : nullptr;
            ++reference;
            if (isFrameBlock(name))
            {
                c.scene.pages.push_back({ref->position().x, ref->position().y});
                continue;
            }
            if (scanned && scanned->dimension)
            {
                addFileDimension(c, *ref, *scanned);
                continue;
            }
            const std::string entity = c.describe(*e) + " of block " + name;
            addBlockTexts(c, *ref, entity, 0);
            addEntity(c, *e, entity, entityKey(db, *e));
            continue;
        }
        if (const auto* d = dynamic_cast<const cadhost::Dimension*>(e))
        {
            addDimension(c, *d);
            continue;
        }
        const std::string entity = c.describe(*e);
        addText(c, *e, entity);
        addEntity(c, *e, entity, entityKey(db, *e));
        addBreak(*e, c.scene);
    }
}

} // namespace

Scene CollectScene(const cadhost::Database& db)
{
    Scene scene;
    collect(Context{db, true, scene}, nullptr);
    return scene;
}

bool CollectSceneFromDxf(const std::string& dxfText, cadhost::Database& db, Scene& scene, std::string& error)
{
    cadhost::DxfReader reader(db);
    const cadhost::DbStatus status = reader.read(dxfText);
    if (status != cadhost::DbStatus::Ok)
    {
        error = CString(cadhost::statusText(status)).ToUtf8();
        return false;
    }
    const std::vector<FileDimension> references = scanReferences(dxfText);
    scene = Scene();
    collect(Context{db, false, scene}, &references);
    return true;
}

bool ReadDxfText(const std::filesystem::path& path, std::string& text, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot open " + path.string();
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    return true;
}

bool ReadDxfFile(const std::filesystem::path& path, cadhost::Database& db, std::string& error)
{
    std::string text;
    if (!ReadDxfText(path, text, error))
        return false;
    cadhost::DxfReader reader(db);
    const cadhost::DbStatus status = reader.read(text);
    if (status != cadhost::DbStatus::Ok)
    {
        error = path.string() + ": " + CString(cadhost::statusText(status)).ToUtf8();
        return false;
    }
    return true;
}

} // namespace drawcheck
