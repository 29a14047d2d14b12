#include "CKxPretensionBasicData.h"
#include "QuotedText.h"

#include "CKmStringOperator.h"
#include "CKxBundleTable.h"
#include "CKxStrandSpecifications.h"

namespace
{
CString Shown(double value)
{
    return CKmStringOperator::GetRealString(value, -6);
}

// The value of a text: the exact one when unedited, else the text read
// (times scale); false with the message when it is no number or not above 0.
bool Positive(const CString& text, const CString& shown, double exact, double scale, const wchar_t* name, double& value,
              KxSheetMessage& message)
{
    if (text == shown)
    {
        value = exact;
    }
    else if (const std::optional<double> read = CKxBundleTable::ReadNumber(text))
    {
        value = *read * scale;
    }
    else
    {
        message.title.Format(L"%s错误", name);
        message.text.Format(L"%s“%s”不是数字，请检查后重新输入！", name, QuotedText(text).GetString());
        return false;
    }
    if (value > 0)
        return true;
    message.title.Format(L"%s错误", name);
    message.text.Format(L"%s必须大于0，请检查后重新输入！", name);
    return false;
}
} // namespace

std::vector<CString> CKxPretensionBasicData::DiameterLabels()
{
    std::vector<CString> labels;
    for (int d = CKxStrandSpecifications::Diameter12_7; d <= CKxStrandSpecifications::Diameter28_0; ++d)
        labels.push_back(L"φ" + CKxStrandSpecifications::DiameterText(d));
    return labels;
}

std::vector<CString> CKxPretensionBasicData::CountLabels()
{
    std::vector<CString> labels;
    for (int count = MinCount; count <= MaxCount; ++count)
    {
        CString label;
        label.Format(L"%d", count);
        labels.push_back(label);
    }
    return labels;
}

void CKxPretensionBasicData::SetSheetData(const CKxStrandSpecifications& specifications)
{
    const int diameter = specifications.m_iDiameter;
    m_iDiameterChoice = diameter >= 0 && diameter < static_cast<int>(DiameterLabels().size()) ? diameter : -1;
    const int count = specifications.GetDefaultProngNum();
    m_iCountChoice = count >= MinCount && count <= MaxCount ? count - MinCount : -1;
    m_dWorkLen = specifications.GetWorkLen();
    m_dStress = specifications.GetTensileStress();
    m_dModulus = specifications.GetReboundModulus();
    m_strWorkLen = m_strShownWorkLen = Shown(m_dWorkLen);
    m_strStress = m_strShownStress = Shown(m_dStress);
    m_strModulus = m_strShownModulus = Shown(m_dModulus / ModulusUnit);
}

bool CKxPretensionBasicData::GetSheetData(CKxStrandSpecifications& specifications, KxSheetMessage& message) const
{
    double workLen = 0, stress = 0, modulus = 0;
    message.field = FieldWorkLen;
    if (!Positive(m_strWorkLen, m_strShownWorkLen, m_dWorkLen, 1.0, L"工作长度", workLen, message))
        return false;
    message.field = FieldStress;
    if (!Positive(m_strStress, m_strShownStress, m_dStress, 1.0, L"张拉应力", stress, message))
        return false;
    message.field = FieldModulus;
    if (!Positive(m_strModulus, m_strShownModulus, m_dModulus, ModulusUnit, L"弹性模量", modulus, message))
        return false;
    message.field = 0;
    if (m_iDiameterChoice >= 0 && m_iDiameterChoice < static_cast<int>(DiameterLabels().size()))
        specifications.m_iDiameter = m_iDiameterChoice;
    if (m_iCountChoice >= 0 && m_iCountChoice <= MaxCount - MinCount)
        specifications.m_iDefaultProngNum = MinCount + m_iCountChoice;
    specifications.m_dWorkLen = workLen;
    specifications.m_dTensileStress = stress;
    specifications.m_dReboundModulus = modulus;
    return true;
}
