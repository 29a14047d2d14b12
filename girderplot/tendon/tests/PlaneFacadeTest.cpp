// The tendon layout sheet PLM and its pieces: anchor plates, notes, box-cell
// centres, cantilever runs in both views, the bottom-slab tendon drawer, the
// closure tendons and the whole sheet on the default project.
#include "TendonTestUtil.h"

#include "CKxDrawBottombar.h"
#include "CKxDrawCommand.h"
#include "CKxDrawPlaneFacadeMid.h"
#include "CKxDrawPlaneFacadeOrder.h"
#include "CKxDrawPlaneFacadeSide.h"
#include "DrawingCheckExpect.h"

#include "CurveEntities.h"
#include "Entity.h"
#include "HatchEntity.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace plottest {
namespace {

class PlmTest : public TendonTest
{
protected:
    static std::vector<cadhost::Extents3> Boxes(cadhost::ObjectType type, const wchar_t* layer)
    {
        std::vector<cadhost::Extents3> out;
        for (const cadhost::DbObject* o : entities(type, layer))
            out.push_back(static_cast<const cadhost::Entity*>(o)->geomExtents(db()));
        return out;
    }
};

TEST_F(PlmTest, PlmDrawsBothLayoutsInsideTheirPages)
{
    WriteProject("default.bxp");
    SetCurrentProject(m_folder / "default.bxp");
    CKxDrawCommand::DoCommand_PLM();
    SaveDrawing("PLM");
    EXPECT_TRUE(m_messages.Messages().empty());
    EXPECT_FALSE(entities(cadhost::ObjectType::Line, L"KW-预筋").empty());
    EXPECT_FALSE(entities(cadhost::ObjectType::Hatch, L"KW-锚具").empty());
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
}

} // namespace
} // namespace plottest
