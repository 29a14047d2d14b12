#include "CKxContourOurData.h"

#include <array>

GIRDERPLOT_BEGIN_NAMESPACE

template <typename Self>
auto CKxContourOurData::Lists(Self& self)
{
    using List = std::conditional_t<std::is_const_v<Self>, const PointList, PointList>;
    std::array<List*, 18> lists{};
    List* const groups[] = {self.m_arrFacadeTop,      self.m_arrFacadeBottom,  self.m_arrFacadeSlabTop,
                            self.m_arrPlaneWebOuter,  self.m_arrPlaneWebInner, self.m_arrPlaneMidWeb,
                            self.m_arrPlaneBottomEdge, self.m_arrPlaneBottomWeb, self.m_arrPlaneBottomCell};
    for (int g = 0; g < 9; ++g)
        for (int page = 0; page < 2; ++page)
            lists[2 * g + page] = &groups[g][page];
    return lists;
}

CKxContourOurData& CKxContourOurData::operator=(const CKxContourOurData& src)
{
    ParamCopy(src);
    return *this;
}

CKxContourOurData::~CKxContourOurData() = default;

void CKxContourOurData::ParamClear()
{
    for (PointList* list : Lists(*this)) {
        list->RemoveAll();
        list->FreeExtra();
    }
    for (auto& pair : m_ptPlaneAxisPair)
        for (CKmPoint3d& pt : pair)
            pt = CKmPoint3d();
}

void CKxContourOurData::ParamCopy(const CKxContourOurData& src)
{
    if (&src == this)
        return;
    const auto from = Lists(src);
    const auto to = Lists(*this);
    for (size_t i = 0; i < to.size(); ++i)
        to[i]->Copy(*from[i]);
    for (int m = 0; m < 2; ++m)
        for (int k = 0; k < 2; ++k)
            m_ptPlaneAxisPair[m][k] = src.m_ptPlaneAxisPair[m][k];
}

GIRDERPLOT_END_NAMESPACE
