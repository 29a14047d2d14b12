#include "CKdParamConvert.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmPoint3d.h"

cadhost::Point3 CKdParamConvert::ToAcGePoint3d(const CKmPoint3d& p)
{
    return {p.x, p.y, p.z};
}

CKmPoint3d CKdParamConvert::ToCKmPoint3d(const cadhost::Point3& p)
{
    return CKmPoint3d(p.x, p.y, p.z);
}

cadhost::Point3 CKdParamConvert::ToAcGeVector3d(const CKmVector3d& v)
{
    return {v.x, v.y, v.z};
}

CKmVector3d CKdParamConvert::ToCKmVector3d(const cadhost::Point3& v)
{
    return CKmVector3d(v.x, v.y, v.z);
}

cadhost::Extents3 CKdParamConvert::ToAcDbExtents(const CKmExtents3d& e)
{
    return cadhost::Extents3(ToAcGePoint3d(e.MinPoint()), ToAcGePoint3d(e.MaxPoint()));
}

CKmExtents3d CKdParamConvert::ToCKmExtents3d(const cadhost::Extents3& e)
{
    return CKmExtents3d(ToCKmPoint3d(e.minPoint()), ToCKmPoint3d(e.maxPoint()));
}

cadhost::Matrix3 CKdParamConvert::ToAcGeMatrix3d(const CKmMatrix3d& m)
{
    cadhost::Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            out.set(r, c, m(r, c));
    return out;
}

void CKdParamConvert::ToAcGePointArray(const CArray<CKmPoint3d, CKmPoint3d&>& from, std::vector<cadhost::Point3>& to)
{
    to.clear();
    to.reserve(static_cast<std::size_t>(from.GetSize()));
    for (int i = 0; i < from.GetSize(); ++i)
        to.push_back(ToAcGePoint3d(from[i]));
}

void CKdParamConvert::ToCKmPointArray(const std::vector<cadhost::Point3>& from, CArray<CKmPoint3d, CKmPoint3d&>& to)
{
    to.RemoveAll();
    for (const auto& p : from) {
        CKmPoint3d q = ToCKmPoint3d(p);
        to.Add(q);
    }
}

void CKdParamConvert::ToAcGeDoubleArray(const CArray<double, double>& from, std::vector<double>& to)
{
    to.clear();
    to.reserve(static_cast<std::size_t>(from.GetSize()));
    for (int i = 0; i < from.GetSize(); ++i)
        to.push_back(from[i]);
}

void CKdParamConvert::ToAcDbObjectIdArray(const CArray<CKdObjectId, CKdObjectId>& from,
                                          std::vector<cadhost::ObjectId>& to)
{
    to.clear();
    to.reserve(static_cast<std::size_t>(from.GetSize()));
    for (int i = 0; i < from.GetSize(); ++i)
        to.push_back(from[i].ConvertTo());
}

void CKdParamConvert::ToCKdObjectIdArray(const std::vector<cadhost::ObjectId>& from,
                                         CArray<CKdObjectId, CKdObjectId>& to)
{
    to.RemoveAll();
    for (const auto& id : from)
        to.Add(CKdObjectId(id));
}

std::unique_ptr<CKdResbuf> CKdParamConvert::ToPointResbuf(const std::vector<cadhost::Point3>& points)
{
    std::unique_ptr<CKdResbuf> head;
    CKdResbuf* last = nullptr;
    for (const auto& p : points) {
        auto rb = std::make_unique<CKdResbuf>();
        rb->point = p;
        CKdResbuf* raw = rb.get();
        if (last)
            last->next = std::move(rb);
        else
            head = std::move(rb);
        last = raw;
    }
    return head;
}

std::unique_ptr<CKdResbuf> CKdParamConvert::ToPointResbuf(const CArray<CKmPoint3d, CKmPoint3d&>& points)
{
    std::vector<cadhost::Point3> host;
    ToAcGePointArray(points, host);
    return ToPointResbuf(host);
}

int CKdParamConvert::ToTextMode(int align, int& horzMode, int& vertMode)
{
    if (align < 1 || align > 9)
        return 1;
    static constexpr int kHorz[3] = {0, 1, 2};     // left, centre, right
    static constexpr int kVert[3] = {3, 2, 1};     // top, middle, bottom
    horzMode = kHorz[(align - 1) % 3];
    vertMode = kVert[(align - 1) / 3];
    return 1;
}

int CKdParamConvert::ToAttachment(int align, int& attachment)
{
    if (align >= 1 && align <= 9)
        attachment = align;
    return 1;
}
