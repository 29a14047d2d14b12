#include "CKxSectPlaces.h"

#include "CKxStrandBundle.h"

void CKxSectPlaces::Place(CKxStrandBundle& bundle, double x, double& vertical, double& lateral)
{
    auto found = m_curves.find(&bundle);
    if (found == m_curves.end())
    {
        found = m_curves.emplace(&bundle, CKxSectCurve()).first;
        bundle.GetSectCurve(found->second);
    }
    bundle.GetSectCurvePlace(found->second, x, vertical, lateral);
}
