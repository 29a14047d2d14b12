#include "CKbPuParamTables.h"

#include "KdParamFields.h"

template <class Table>
void CKbPuParamTable<Table>::ParamInit()
{
    KdParamFields::Reset(static_cast<Table&>(*this));
}

template <class Table>
void CKbPuParamTable<Table>::ParamScale(double factor)
{
    KdParamFields::Scale(static_cast<Table&>(*this), factor);
}

template <class Table>
CKoEnum::XmlError CKbPuParamTable<Table>::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(static_cast<const Table&>(*this), ar, 1);
    return CKoEnum::XmlNoError;
}

template <class Table>
CKoEnum::XmlError CKbPuParamTable<Table>::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(static_cast<Table&>(*this), ar, 1);
    return CKoEnum::XmlNoError;
}

template <class Table>
void CKbPuParamTable<Table>::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(static_cast<const Table&>(*this), parent);
}

KDPARAM_BEGIN_NAMESPACE
template class CKbPuParamTable<CKbPuParamSegTable>;
template class CKbPuParamTable<CKbPuParamTotalTable>;
template class CKbPuParamTable<CKbPuParamForTable>;
template class CKbPuParamTable<CKbPuParamThickTable>;
template class CKbPuParamTable<CKbPuParamBotManTable>;
template class CKbPuParamTable<CKbPuParamBotManTotalTable>;
template class CKbPuParamTable<CKbPuParamDiapThickTable>;
KDPARAM_END_NAMESPACE
