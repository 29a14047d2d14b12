#include "CKdParamNote.h"

#include "KdParamFields.h"

void CKdParamNote::ParamInit()
{
    KdParamFields::Reset(*this);
}

void CKdParamNote::ParamScale(double factor)
{
    KdParamFields::Scale(*this, factor);
}

void CKdParamNote::ParamFree()
{
}

CKoEnum::XmlError CKdParamNote::Store_V01(CKoXmlArchive& ar) const
{
    KdParamFields::Store(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamNote::Load_V01(CKoXmlArchive& ar)
{
    KdParamFields::Load(*this, ar, 1);
    return CKoEnum::XmlNoError;
}

void CKdParamNote::GetParamItem(CKdParamItem* parent) const
{
    KdParamFields::AddItems(*this, parent);
}

CString CKdParamNote::GetNoteTitle() const
{
    static const wchar_t* const titles[] = {L"注", L"附注", L"注：", L"附注："};
    if (m_nTitle < 0 || m_nTitle >= 4)
        return CString();
    return CString(titles[m_nTitle]);
}

CString CKdParamNote::GetNotePunctuation() const
{
    static const wchar_t* const marks[] = {L" ", L"，", L"、", L"."};
    if (m_nPunctuation < 0 || m_nPunctuation >= 4)
        return CString();
    return CString(marks[m_nPunctuation]);
}
