// A plug-in for the host's tests: DRAWLINE draws a line; ASKLINE asks the
// section question and draws a line, plus a dimension when the answer is yes;
// FAILCMD throws, and is left registered when the plug-in unloads; REFUSE
// makes a layer, a block and a group as a drawing command sets out, then
// refuses (an error on the command line) before it draws.
#include "CurveEntities.h"
#include "Dimension.h"
#include "HostApplication.h"
#include "PluginApi.h"
#include "SymbolRecords.h"

#include <stdexcept>

using namespace cadhost;

namespace {

const wchar_t* const kGroup = L"CADHOSTTEST";

void drawLine()
{
    Database& db = host().workingDatabase();
    db.appendEntity(db.currentSpaceId(), std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{100, 0, 0}));
}

void askLine()
{
    Editor& ed = host().editor();
    ed.initGet(0, L"No Yes");
    CString answer;
    const int rc = ed.getKword(L"\n是否需要标注断面[否(N)/是(Y)]<Y>:", answer);
    if (rc == kRtCan)
        return;
    Database& db = host().workingDatabase();
    db.appendEntity(db.currentSpaceId(), std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{0, 50, 0}));
    if (rc == kRtNone || answer == L"Yes") {
        auto dim = std::make_unique<Dimension>(DimensionKind::Aligned);
        dim->xLine1 = {0, 0, 0};
        dim->xLine2 = {0, 50, 0};
        dim->dimLine = {10, 25, 0};
        db.appendEntity(db.currentSpaceId(), std::move(dim));
    }
}

void refuse()
{
    Database& db = host().workingDatabase();
    auto layer = std::make_unique<LayerRecord>();
    layer->setName(L"REFUSED_LAYER");
    db.setClayer(db.addRecord(std::move(layer)));
    db.addBlock(L"REFUSED_BLOCK");
    db.addGroup(L"REFUSED_GROUP");
    db.setVar(L"LTSCALE", L"5");
    host().editor().printError(L"测试：跨数必须大于0，未绘制！\n");
}

void fail()
{
    throw std::runtime_error("no project");
}

} // namespace

extern "C" __attribute__((visibility("default"))) int acrxEntryPoint(int message, void*)
{
    switch (message) {
    case kInitApp:
        host().commands().addCommand(kGroup, L"TEST_DRAWLINE", L"DRAWLINE", kCmdTransparent, drawLine);
        host().commands().addCommand(kGroup, L"TEST_ASKLINE", L"ASKLINE", kCmdTransparent, askLine);
        host().commands().addCommand(kGroup, L"TEST_REFUSE", L"REFUSE", kCmdModal, refuse);
        // Left registered on unload on purpose: the host must remove it.
        host().commands().addCommand(kGroup, L"TEST_FAIL", L"FAILCMD", kCmdModal, fail);
        return kRetOk;
    case kUnloadApp:
        host().commands().removeCommand(kGroup, L"TEST_DRAWLINE");
        host().commands().removeCommand(kGroup, L"TEST_ASKLINE");
        host().commands().removeCommand(kGroup, L"TEST_REFUSE");
        return kRetOk;
    default:
        return kRetOk;
    }
}
