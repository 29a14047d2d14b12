// A plug-in for the host's tests: registers two commands; ASKLINE asks the
// section question and draws a line, plus a dimension when the answer is yes.
#include "CurveEntities.h"
#include "Dimension.h"
#include "HostApplication.h"
#include "PluginApi.h"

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

} // namespace

extern "C" __attribute__((visibility("default"))) int acrxEntryPoint(int message, void*)
{
    switch (message) {
    case kInitApp:
        host().commands().addCommand(kGroup, L"TEST_DRAWLINE", L"DRAWLINE", kCmdTransparent, drawLine);
        host().commands().addCommand(kGroup, L"TEST_ASKLINE", L"ASKLINE", kCmdTransparent, askLine);
        return kRetOk;
    case kUnloadApp:
        host().commands().removeCommand(kGroup, L"TEST_DRAWLINE");
        host().commands().removeCommand(kGroup, L"TEST_ASKLINE");
        return kRetOk;
    default:
        return kRetOk;
    }
}
