// Helpers shared by the CKdDraw sources only: the working database, point
// conversion, and the two result forms of the creating operations.
#pragma once

#include "CKdDraw.h"
#include "CKdParamConvert.h"
#include "CKdTable.h"

#include "ObjectId.h"

namespace kddraw {

inline cadhost::Database* db() { return CKdTable::GetWorkingDatabase(); }

inline cadhost::Point3 host(const CKmPoint3d& p) { return CKdParamConvert::ToAcGePoint3d(p); }

// The id form: `out` receives the new id, or a null id on failure.
template <class Make>
int idForm(CKdObjectId* out, Make make)
{
    cadhost::ObjectId id;
    const int result = make(&id);
    if (out)
        *out = result ? CKdObjectId(id) : CKdObjectId();
    return result;
}

// The array form: the new id is added on success.
template <class Make>
int arrayForm(CKdObjectIdArray* ids, Make make)
{
    cadhost::ObjectId id;
    const int result = make(&id);
    if (result && ids && !id.isNull())
        ids->Add(CKdObjectId(id));
    return result;
}

} // namespace kddraw
