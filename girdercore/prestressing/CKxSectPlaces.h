#pragma once
// Places of tendons at sections for one check or one sheet: each tendon's
// curve is built at its first place and kept, so the tendons and their
// contour must not change while the places are asked.
#include "CKxSectCurve.h"

#include <map>

class CKxStrandBundle;

class CKxSectPlaces
{
public:
    // As CKxStrandBundle::GetSectBundlePlace.
    void Place(CKxStrandBundle& bundle, double x, double& vertical, double& lateral);

private:
    std::map<const CKxStrandBundle*, CKxSectCurve> m_curves;
};
