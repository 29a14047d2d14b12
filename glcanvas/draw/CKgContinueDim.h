#pragma once
// Chain dimensions on the OpenGL drawing: the shared chain layout, each group
// created as an aligned dimension through a draw object, and the extended
// chain laid out along an outline with lines, dots, arrowheads and texts.
#include "CKdContinueDimLayout.h"
#include "CKgEnum.h"
#include "CKgObject.h"

#include <vector>

class CKgDraw;
class CKmPolyline;

class CKgContinueDim : public drawlayout::CKdContinueDimLayout
{
public:
    CKgContinueDim(const std::vector<CKmPoint3d>& points, CKgEnum::DimMode mode, double gap, double distance,
                   const CKdContinueDimInfo* info);

    // 1 when every link was made; nothing below two points (0).
    int Create(const CKgDraw& draw);
    // The created ids in order.
    const std::vector<CKgObjectId>& Ids() const { return m_ids; }

protected:
    // The current style's factor and decimals; 0 without a current style.
    int ReadStyle(const CKgDraw& draw);

    CKgEnum::DimMode m_mode;
    double m_dGap;
    double m_dDistance;
    std::vector<CKgObjectId> m_ids;
};

class CKgContinueDimExtend : public CKgContinueDim
{
public:
    CKgContinueDimExtend(const CKmPolyline& outline, const std::vector<CKmPoint3d>& points, CKgEnum::DimMode mode,
                         double gap, double distance, const CKdContinueDimInfo* info);

    int Create(const CKgDraw& draw);

private:
    const CKmPolyline& m_outline;
};
