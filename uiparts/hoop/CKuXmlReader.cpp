#include "CKuXmlReader.h"
#include "RegularFile.h"

#include "CodePage.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace
{
std::string ReadBytes(const CString& path)
{
    // A pipe or a device in the file's place reads as nothing, never waited on.
    std::string bytes;
    if (!ReadRegularFile(path.ToUtf8(), bytes).ok())
        return {};
    return bytes;
}

// The document as UTF-8 for the parser.
std::string AsUtf8(const std::string& bytes)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)))
    {
        const bool little = byte(0) == 0xFF;
        std::u16string units;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            units.push_back(static_cast<char16_t>(little ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1)));
        return CodePage::WideToUtf8(CodePage::Utf16ToWide(units));
    }
    const size_t declarationEnd = bytes.find("?>");
    if (bytes.compare(0, 5, "<?xml") == 0 && declarationEnd != std::string::npos)
    {
        std::string declaration = bytes.substr(0, declarationEnd);
        std::transform(declaration.begin(), declaration.end(), declaration.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (declaration.find("gb2312") != std::string::npos || declaration.find("gbk") != std::string::npos ||
            declaration.find("gb18030") != std::string::npos)
            return CodePage::WideToUtf8(CodePage::GbkToWide(bytes));
    }
    return bytes;
}
} // namespace

CKuXmlReader::CKuXmlReader() : m_document(std::make_unique<tinyxml2::XMLDocument>()) {}

CKuXmlReader::~CKuXmlReader() = default;

bool CKuXmlReader::Load(const CString& path)
{
    m_document->Clear();
    m_current = m_child = nullptr;
    m_parents.clear();
    const std::string text = AsUtf8(ReadBytes(path));
    if (text.empty() || m_document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
    {
        m_document->Clear();
        return false;
    }
    return true;
}

bool CKuXmlReader::FindChildElem(const CString& name)
{
    if (!m_current)
    {
        m_current = m_document->RootElement();
        m_child = nullptr;
        if (!m_current)
            return false;
    }
    const std::string wanted = name.ToUtf8();
    tinyxml2::XMLElement* next =
        m_child ? m_child->NextSiblingElement(wanted.c_str()) : m_current->FirstChildElement(wanted.c_str());
    if (!next)
        return false;
    m_child = next;
    return true;
}

bool CKuXmlReader::IntoElem()
{
    if (!m_child)
        return false;
    m_parents.push_back(m_current);
    m_current = m_child;
    m_child = nullptr;
    return true;
}

bool CKuXmlReader::OutOfElem()
{
    if (m_parents.empty())
        return false;
    m_child = m_current;
    m_current = m_parents.back();
    m_parents.pop_back();
    return true;
}

CString CKuXmlReader::GetChildData() const
{
    const char* text = m_child ? m_child->GetText() : nullptr;
    return text ? CString::FromUtf8(text) : CString();
}

CString CKuXmlReader::GetChildTagName() const
{
    return m_child ? CString::FromUtf8(m_child->Name()) : CString();
}
