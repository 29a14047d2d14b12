#pragma once
// The values of the first page of the tendon basic-parameter sheet
// (预筋基本信息, 常规) while it runs. The modulus is shown in 10^5 MPa and
// held in MPa; the default strand count is held as a count and shown by its
// entry in the list "5" .. "30". The specifications change only in
// GetSheetData.
#include "CString.h"
#include "KxSheetMessage.h"

#include <vector>

class CKxStrandSpecifications;

class CKxPretensionBasicData
{
public:
    static constexpr int MinCount = 5;
    static constexpr int MaxCount = 30;
    static constexpr double ModulusUnit = 1e5;
    // The fields a refusal names (KxSheetMessage::field).
    enum
    {
        FieldWorkLen = 1,
        FieldStress = 2,
        FieldModulus = 3
    };

    // "φ12.7" .. "φ28.0": the entry position is the stored diameter value.
    static std::vector<CString> DiameterLabels();
    // "5" .. "30".
    static std::vector<CString> CountLabels();

    void SetSheetData(const CKxStrandSpecifications& specifications);
    // The page's check: the working length, jacking stress and modulus must
    // be numbers above 0, checked in that order; false with the message of
    // the first failing one, the specifications then unchanged. A choice left
    // at -1 (a stored value the list lacks) keeps the stored value; a text
    // left as shown keeps its exact value.
    bool GetSheetData(CKxStrandSpecifications& specifications, KxSheetMessage& message) const;

    int m_iDiameterChoice = -1;
    int m_iCountChoice = -1;
    CString m_strWorkLen;
    CString m_strStress;
    CString m_strModulus;

private:
    // The values the texts were made from, for texts left unedited.
    CString m_strShownWorkLen, m_strShownStress, m_strShownModulus;
    double m_dWorkLen = 0, m_dStress = 0, m_dModulus = 0;
};
