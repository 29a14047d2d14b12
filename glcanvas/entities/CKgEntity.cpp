#include "CKgEntity.h"

#include "CKgDatabase.h"
#include "CKgGl.h"
#include "CKgLayerRecord.h"
#include "CKgLinetypeRecord.h"

namespace
{
const int kHighlightFactor = 3;
const unsigned short kHighlightPattern = 0x5555;
}  // namespace

CKgEntity::~CKgEntity()
{
    m_layerId.SetNull();
    m_linetypeId.SetNull();
}

CKgObjectId CKgEntity::LinetypeId(bool byLayer) const
{
    if (byLayer && m_linetypeId.id() == 1)
    {
        const CKgLayerRecord* layer = Layer();
        return layer ? layer->Linetype() : CKgObjectId();
    }
    return m_linetypeId;
}

CKgLayerRecord* CKgEntity::Layer() const
{
    if (!Database())
        return nullptr;
    return dynamic_cast<CKgLayerRecord*>(Database()->LayerTable()->GetRecord(m_layerId));
}

CKgLinetypeRecord* CKgEntity::Linetype() const
{
    if (!Database())
        return nullptr;
    return dynamic_cast<CKgLinetypeRecord*>(Database()->LinetypeTable()->GetRecord(LinetypeId(true)));
}

COLORREF CKgEntity::GetColorRef() const
{
    int index = m_colorIndex;
    if (index == 0)
    {
        const CKgLayerRecord* layer = Layer();
        index = layer ? layer->ColorIndex() : 7;
    }
    return CKgEnum::GetColorRef(index);
}

bool CKgEntity::LinetypeContinue() const
{
    const CKgLinetypeRecord* lt = Linetype();
    return !lt || lt->IsContinue();
}

CKgEnum::ErrorStatus CKgEntity::Draw()
{
    if (!m_visible)
        return CKgEnum::eOk;
    InitDrawColor();
    InitDrawLineWeight();
    InitDrawLineType();
    const CKgEnum::ErrorStatus status = DrawGeometry();
    FinishDrawLineType();
    return status;
}

CKgEnum::ErrorStatus CKgEntity::DrawGeometry()
{
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgEntity::InitDrawColor()
{
    const COLORREF c = GetColorRef();
    KgGlCurrent().Color3ub(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgEntity::InitDrawLineWeight()
{
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgEntity::InitDrawLineType()
{
    if (m_highlight)
    {
        KgGlCurrent().EnableLineStipple(true);
        KgGlCurrent().LineStipple(kHighlightFactor, kHighlightPattern);
        return CKgEnum::eOk;
    }
    const CKgLinetypeRecord* lt = Linetype();
    if (lt && !lt->IsContinue())
    {
        KgGlCurrent().EnableLineStipple(true);
        KgGlCurrent().LineStipple(lt->Factor(), lt->Pattern());
    }
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgEntity::FinishDrawLineType()
{
    if (m_highlight || !LinetypeContinue())
        KgGlCurrent().EnableLineStipple(false);
    return CKgEnum::eOk;
}
