#include "SampleDrawing.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "Group.h"
#include "HatchEntity.h"
#include "Layout.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "ViewportEntity.h"

#include <cstdlib>
#include <fstream>

namespace cadhost::test {

std::filesystem::path outputFolder()
{
    const char* env = std::getenv("BOXGIRDER_TEST_OUT");
    std::filesystem::path dir = env ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
    dir /= "dxf";
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path supportFolder()
{
    return std::filesystem::path(CADHOST_SOURCE_DIR) / "support";
}

namespace {

template <class T>
ObjectId put(Database& db, ObjectId block, std::unique_ptr<T> e, ObjectId layer = {})
{
    if (!layer.isNull())
        e->setLayerId(layer);
    return db.appendEntity(block, std::move(e));
}

} // namespace

SampleCounts buildAllKinds(Database& db, const std::filesystem::path& titleBlock)
{
    SampleCounts counts;
    KindCounts& m = counts.model;
    const ObjectId ms = db.modelSpaceId();

    // Tables.
    for (const wchar_t* lt : {L"CENTER", L"DASHED", L"DOT"})
        db.loadLinetypeFile(lt, supportFolder() / "cadhost.lin");
    auto layer = [&](const wchar_t* name, int color, const wchar_t* lt) {
        auto rec = std::make_unique<LayerRecord>();
        rec->setName(name);
        rec->setColorIndex(color);
        rec->setLinetypeId(db.linetypes().getAt(lt));
        return db.addRecord(std::move(rec));
    };
    const ObjectId outline = layer(L"KW-轮廓", 7, L"Continuous");
    const ObjectId center = layer(L"KW-中心", 1, L"CENTER");
    const ObjectId dimLayer = layer(L"KW-标注", 3, L"Continuous");
    const ObjectId dashed = layer(L"KW-虚线", 4, L"DASHED");
    const ObjectId info = layer(L"KW-信息", 8, L"DOT");
    db.open<LayerRecord>(info)->setPlottable(false);

    auto shx = std::make_unique<TextStyleRecord>();
    shx->setName(L"KW-标注");
    shx->setFileName(L"fsdb_e.shx");
    shx->setBigFontFileName(L"fsdb.shx");
    shx->setXScale(0.85);
    const ObjectId dimText = db.addRecord(std::move(shx));
    auto ttf = std::make_unique<TextStyleRecord>();
    ttf->setName(L"KW-图名");
    ttf->setFont(L"宋体", false, false, 134, 2);
    ttf->setTextSize(5.0);
    const ObjectId titleText = db.addRecord(std::move(ttf));

    auto ds = std::make_unique<DimStyleRecord>(*db.open<DimStyleRecord>(db.dimStyles().getAt(L"Standard")));
    ds->setName(L"KW-MM-0100.0");
    DimVars& v = ds->vars();
    v.set(DimVar::DIMLFAC, 100.0);
    v.set(DimVar::DIMDEC, 2);
    v.set(DimVar::DIMZIN, 8);
    v.set(DimVar::DIMTAD, 1);
    v.set(DimVar::DIMTIH, 0);
    v.set(DimVar::DIMTOH, 0);
    v.set(DimVar::DIMGAP, 0.8);
    v.textStyle = dimText;
    v.arrowBlock = L"倾斜";
    v.leaderArrowBlock = L"倾斜";
    const ObjectId dimStyle = db.addRecord(std::move(ds));
    db.setDimstyle(dimStyle);
    db.setClayer(outline);

    // Curves.
    put(db, ms, std::make_unique<PointEntity>(Point3{-10, -10, 0}), info);
    put(db, ms, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{100, 0, 0}));
    put(db, ms, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{0, 60, 0}), center);
    put(db, ms, std::make_unique<CircleEntity>(Point3{150, 30, 0}, 20.0), dashed);
    put(db, ms, std::make_unique<ArcEntity>(Point3{150, 30, 0}, 30.0, 0.0, kPi / 2));
    put(db, ms, std::make_unique<EllipseEntity>(Point3{220, 30, 0}, Point3{30, 0, 0}, 0.5));
    put(db, ms, std::make_unique<EllipseEntity>(Point3{220, 80, 0}, Point3{0, 20, 0}, 0.4, 0.0, kPi));
    m["POINT"] = 1, m["LINE"] = 2, m["CIRCLE"] = 1, m["ARC"] = 1, m["ELLIPSE"] = 2;

    auto pl = std::make_unique<PolylineEntity>();
    pl->addVertex({0, 100, 0});
    pl->addVertex({50, 100, 0}, 0.5);
    pl->addVertex({80, 130, 0});
    pl->addVertex({0, 130, 0});
    pl->setClosed(true);
    const ObjectId boundary = put(db, ms, std::move(pl));
    auto wide = std::make_unique<PolylineEntity>();
    wide->addVertex({100, 100, 0});
    wide->addVertex({140, 100, 0});
    wide->setConstantWidth(1.5);
    put(db, ms, std::move(wide));
    auto disc = std::make_unique<PolylineEntity>();
    disc->addVertex({159, 115, 0}, 1.0);
    disc->addVertex({161, 115, 0}, 1.0);
    disc->setClosed(true);
    disc->setConstantWidth(2.0);
    put(db, ms, std::move(disc));
    put(db, ms, std::make_unique<SolidEntity>(Point3{180, 100, 0}, Point3{200, 100, 0}, Point3{190, 120, 0}));
    m["LWPOLYLINE"] = 3, m["SOLID"] = 1;

    // Texts: the nine alignments, and multi-line text in the nine attachments.
    for (int a = 1; a <= 9; ++a) {
        auto t = std::make_unique<TextEntity>();
        CString s;
        s.Format(L"对齐%d ABC", a);
        t->setTextString(s);
        t->setHeight(3.5);
        t->setWidthFactor(0.7);
        t->setTextStyleId(dimText);
        t->setHorizontalMode((a - 1) % 3);
        t->setVerticalMode(3 - (a - 1) / 3);
        t->setAlignmentPoint({300.0 + ((a - 1) % 3) * 60.0, 100.0 - ((a - 1) / 3) * 15.0, 0});
        t->setRotation(a == 5 ? kPi / 12 : 0.0);
        put(db, ms, std::move(t));
        auto mt = std::make_unique<MTextEntity>();
        s.Format(L"{\\W0.7;多行%d}\\P第二行 %%%%d", a);
        mt->setContents(s);
        mt->setTextHeight(3.0);
        mt->setAttachment(a);
        mt->setTextStyleId(titleText);
        mt->setLocation({300.0 + ((a - 1) % 3) * 60.0, 40.0 - ((a - 1) / 3) * 20.0, 0});
        put(db, ms, std::move(mt));
    }
    m["TEXT"] = 9, m["MTEXT"] = 9;

    // A block with an attribute definition, a reference with its attribute, an array.
    const ObjectId block = db.addBlock(L"KW-标高", {0, 0, 0}, L"elevation mark");
    put(db, block, std::make_unique<LineEntity>(Point3{-3, 0, 0}, Point3{3, 0, 0}));
    put(db, block, std::make_unique<SolidEntity>(Point3{0, 0, 0}, Point3{-2, 3, 0}, Point3{2, 3, 0}));
    auto def = std::make_unique<AttributeDefinition>();
    def->setTag(L"H");
    def->setPrompt(L"标高");
    def->setTextString(L"0.000");
    def->setHeight(2.5);
    def->setAlignmentPoint({0, 4, 0});
    def->setHorizontalMode(kTextCenter);
    def->setVerticalMode(kTextBottom);
    put(db, block, std::move(def));
    auto ref = std::make_unique<BlockReference>(block, Point3{20, 200, 0});
    ref->setScaleFactors({2, -2, 2});
    ref->setRotation(kPi / 6);
    const ObjectId refId = put(db, ms, std::move(ref));
    for (ObjectId id : db.entityIds(block)) {
        if (const auto* d = db.open<AttributeDefinition>(id)) {
            auto attr = std::make_unique<AttributeEntity>();
            attr->setAttributeFromBlock(*d, db.open<BlockReference>(refId)->blockTransform(db));
            attr->setTextString(L"+12.500");
            db.appendAttribute(refId, std::move(attr));
        }
    }
    auto array = std::make_unique<MInsertBlock>(block, Point3{60, 200, 0});
    array->setArray(3, 2, 10.0, 8.0);
    put(db, ms, std::move(array));
    m["INSERT"] = 2;

    // Hatches: solid fill from the closed polyline; JIS_WOOD from vertices with a bulge.
    auto solid = std::make_unique<HatchEntity>();
    solid->setPattern(L"SOLID");
    solid->appendLoopFromEntity(*db.open<Entity>(boundary));
    solid->setAssociative(true);
    solid->addSourceId(boundary);
    put(db, ms, std::move(solid));
    auto wood = std::make_unique<HatchEntity>();
    wood->setPattern(L"JIS_WOOD");
    wood->setPatternScale(2.0);
    wood->appendLoop({{100, 140, 0}, {160, 140, 0.4}, {160, 180, 0}, {100, 180, 0}, {100, 140, 0}});
    put(db, ms, std::move(wood));
    m["HATCH"] = 2;

    // Dimensions of every kind.
    auto aligned = std::make_unique<Dimension>(DimensionKind::Aligned);
    aligned->xLine1 = {0, 0, 0};
    aligned->xLine2 = {100, 0, 0};
    aligned->dimLine = {50, -10, 0};
    aligned->setLayerId(dimLayer);
    put(db, ms, std::move(aligned));
    auto rotated = std::make_unique<Dimension>(DimensionKind::Rotated);
    rotated->xLine1 = {0, 0, 0};
    rotated->xLine2 = {0, 60, 0};
    rotated->dimLine = {-15, 30, 0};
    rotated->rotation = kPi / 2;
    rotated->setDimensionText(L"{\\W0.7;<>}");
    put(db, ms, std::move(rotated), dimLayer);
    auto radial = std::make_unique<Dimension>(DimensionKind::Radial);
    radial->center = {150, 30, 0};
    radial->chord = {150 + 20 * std::cos(0.8), 30 + 20 * std::sin(0.8), 0};
    radial->leaderLength = 8.0;
    radial->setOverride(DimVar::DIMLFAC, 1.0);
    radial->setOverride(DimVar::DIMDSEP, '.');
    put(db, ms, std::move(radial), dimLayer);
    auto diam = std::make_unique<Dimension>(DimensionKind::Diametric);
    diam->chord = {170, 30, 0};
    diam->farChord = {130, 30, 0};
    diam->setArrowBlockOverride(L"");
    put(db, ms, std::move(diam), dimLayer);
    auto arcLen = std::make_unique<Dimension>(DimensionKind::ArcLength);
    arcLen->center = {150, 30, 0};
    arcLen->xLine1 = {180, 30, 0};
    arcLen->xLine2 = {150, 60, 0};
    arcLen->arcPoint = {150 + 36 * std::cos(kPi / 4), 30 + 36 * std::sin(kPi / 4), 0};
    arcLen->setOverride(DimVar::DIMARCSYM, 2);
    put(db, ms, std::move(arcLen), dimLayer);
    auto ang3 = std::make_unique<Dimension>(DimensionKind::Angular3Pt);
    ang3->center = {0, 0, 0};
    ang3->xLine1 = {100, 0, 0};
    ang3->xLine2 = {0, 60, 0};
    ang3->arcPoint = {30 * std::cos(kPi / 4), 30 * std::sin(kPi / 4), 0};
    ang3->setDimensionText(L"{\\W0.7;<>}");
    ang3->setOverride(DimVar::DIMSE1, 1);
    ang3->setOverride(DimVar::DIMTMOVE, 2);
    ang3->setOverride(DimVar::DIMATFIT, 2);
    put(db, ms, std::move(ang3), dimLayer);
    auto ang2 = std::make_unique<Dimension>(DimensionKind::Angular2Line);
    ang2->xLine1 = {250, 150, 0};
    ang2->xLine2 = {300, 150, 0};
    ang2->line2Start = {250, 150, 0};
    ang2->line2End = {290, 190, 0};
    ang2->arcPoint = {275, 160, 0};
    put(db, ms, std::move(ang2), dimLayer);
    m["DIMENSION"] = 6, m["ARC_DIMENSION"] = 1;

    // A group of the first lines.
    const ObjectId group = db.addGroup(L"KWBOX_1_");
    for (ObjectId id : db.entityIds(ms))
        if (db.open<LineEntity>(id))
            db.open<Group>(group)->append(id);
    counts.groups["KWBOX_1_"] = 2;

    // A sheet with a viewport on the model and its clipping outline.
    ObjectId sheetBlock;
    db.createLayout(L"Sheet-A", &sheetBlock);
    auto clip = std::make_unique<PolylineEntity>();
    for (Point3 p : {Point3{60, 50, 0}, Point3{360, 50, 0}, Point3{360, 250, 0}, Point3{60, 250, 0}})
        clip->addVertex(p);
    clip->setClosed(true);
    const ObjectId clipId = put(db, sheetBlock, std::move(clip));
    auto vp = std::make_unique<ViewportEntity>();
    vp->setCenterPoint({210, 150, 0});
    vp->setWidth(300);
    vp->setHeight(200);
    vp->setViewCenter({150, 100, 0});
    vp->setViewTarget({150, 100, 0});
    vp->setCustomScale(0.5);
    vp->setOn(true);
    vp->setLocked(true);
    vp->setNonRectClipEntityId(clipId);
    vp->setNonRectClipOn(true);
    put(db, sheetBlock, std::move(vp));
    counts.paper["VIEWPORT"] = 2;  // the sheet's own viewport and the chart's
    counts.layouts = "Layout1,Model,Sheet-A";
    counts.paper["LWPOLYLINE"] = 1;

    if (!titleBlock.empty()) {
        const ObjectId tk = db.attachXref(L"TK", titleBlock);
        if (!tk.isNull()) {
            put(db, ms, std::make_unique<BlockReference>(tk, Point3{-50, -60, 0}));
            m["INSERT"] += 1;
        }
    }
    return counts;
}

SampleCounts writeTitleBlock(const std::filesystem::path& path)
{
    Database db;
    SampleCounts counts;
    auto rec = std::make_unique<LayerRecord>();
    rec->setName(L"KW-图框");
    rec->setColorIndex(2);
    const ObjectId frame = db.addRecord(std::move(rec));
    db.setClayer(frame);
    const ObjectId ms = db.modelSpaceId();
    for (double inset : {0.0, 10.0}) {
        auto pl = std::make_unique<PolylineEntity>();
        pl->addVertex({inset + (inset > 0 ? 15.0 : 0.0), inset, 0});
        pl->addVertex({420 - inset, inset, 0});
        pl->addVertex({420 - inset, 297 - inset, 0});
        pl->addVertex({inset + (inset > 0 ? 15.0 : 0.0), 297 - inset, 0});
        pl->setClosed(true);
        if (inset > 0)
            pl->setConstantWidth(0.7);
        db.appendEntity(ms, std::move(pl));
    }
    db.appendEntity(ms, std::make_unique<LineEntity>(Point3{240, 10, 0}, Point3{240, 40, 0}));
    db.appendEntity(ms, std::make_unique<LineEntity>(Point3{240, 40, 0}, Point3{410, 40, 0}));
    auto title = std::make_unique<TextEntity>();
    title->setTextString(L"连续刚构箱梁 一般构造图");
    title->setHeight(5.0);
    title->setHorizontalMode(kTextCenter);
    title->setVerticalMode(kTextVertMid);
    title->setAlignmentPoint({325, 25, 0});
    db.appendEntity(ms, std::move(title));
    auto note = std::make_unique<MTextEntity>();
    note->setContents(L"设计\\P复核");
    note->setTextHeight(3.0);
    note->setLocation({245, 38, 0});
    db.appendEntity(ms, std::move(note));
    const ObjectId logo = db.addBlock(L"TK-LOGO");
    db.appendEntity(logo, std::make_unique<CircleEntity>(Point3{0, 0, 0}, 5.0));
    auto def = std::make_unique<AttributeDefinition>();
    def->setTag(L"NO");
    def->setTextString(L"1");
    def->setHeight(3.0);
    db.appendEntity(logo, std::move(def));
    db.appendEntity(ms, std::make_unique<BlockReference>(logo, Point3{400, 25, 0}));
    counts.model = {{"LWPOLYLINE", 2}, {"LINE", 2}, {"TEXT", 1}, {"MTEXT", 1}, {"INSERT", 1}};
    db.saveAs(path);
    std::ofstream(path.parent_path() / (path.stem().string() + ".counts")) << "Model LWPOLYLINE 2\nModel LINE 2\n"
                                                                          << "Model TEXT 1\nModel MTEXT 1\nModel INSERT 1\n";
    return counts;
}

std::filesystem::path saveWithCounts(const Database& db, const std::string& name, const SampleCounts& counts)
{
    const std::filesystem::path dir = outputFolder();
    const std::filesystem::path dxf = dir / (name + ".dxf");
    db.saveAs(dxf);
    std::ofstream out(dir / (name + ".counts"));
    for (const auto& [kind, n] : counts.model)
        out << "Model " << kind << ' ' << n << '\n';
    for (const auto& [kind, n] : counts.paper)
        out << "Sheet-A " << kind << ' ' << n << '\n';
    for (const auto& [group, n] : counts.groups)
        out << "Group " << group << ' ' << n << '\n';
    if (!counts.layouts.empty())
        out << "Layouts " << counts.layouts << '\n';
    return dxf;
}

} // namespace cadhost::test
