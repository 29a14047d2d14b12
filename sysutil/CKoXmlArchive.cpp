#include "CKoXmlArchive.h"
#include "RegularFile.h"
#include "SaveTemporary.h"

#include <CodePage.h>
#include <NumberText.h>

#include <tinyxml2.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;
using tinyxml2::XMLText;

namespace
{
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"ANSI\" ?>";
// "版本" in GBK, fixed whatever the code page.
const char kVersionAttribute[] = "\xB0\xE6\xB1\xBE";

std::string ToGbk(const CString& text)
{
    return CodePage::WideToGbk(text.str());
}

CString FromGbk(const char* text)
{
    return text ? CString(CodePage::GbkToWide(text)) : CString();
}

// Numbers are ASCII, so they are read from the GBK text as from its wide form.
LONG LeadingLong(const char* text)
{
    return static_cast<LONG>(
        NumberText::LeadingInteger(text, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

// Paths written on Windows may hold backslashes: both are separators here.
std::string FilePath(const CString& fileName)
{
    std::wstring path = fileName.str();
    for (wchar_t& c : path)
        if (c == L'\\')
            c = L'/';
    return CodePage::WideToUtf8(path);
}

// An element name that tinyxml2 would write without making the file
// unreadable: not empty, no blanks and no markup characters.
bool IsWritableName(const std::string& name)
{
    if (name.empty())
        return false;
    for (unsigned char c : name)
        if (c <= ' ' || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'' ||
            c == '/' || c == '=' || c == '?' || c == '!')
            return false;
    return true;
}

// Names of a path joined by backslashes.
std::vector<CString> SplitPath(const CString& path)
{
    std::vector<CString> names;
    const std::wstring& text = path.str();
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t sep = text.find(L'\\', start);
        names.emplace_back(text.substr(start, sep == std::wstring::npos ? std::wstring::npos : sep - start));
        if (sep == std::wstring::npos)
            return names;
        start = sep + 1;
    }
}

// Text of an element or node: its first child when that is a text node.
const char* NodeText(const XMLNode* node)
{
    const XMLNode* child = node ? node->FirstChild() : nullptr;
    const XMLText* text = child ? child->ToText() : nullptr;
    return text ? text->Value() : "";
}

// Lines end in CR LF, as in the files the Windows system writes.
std::string WithCrLf(const char* text, std::size_t size)
{
    std::string out;
    out.reserve(size + size / 16);
    for (std::size_t i = 0; i < size; ++i)
    {
        if (text[i] == '\n')
            out += '\r';
        out += text[i];
    }
    return out;
}

bool WriteAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size())
    {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes a temporary file beside the target and renames it over the target,
// so that a failed save never leaves a half-written configuration.
bool ReplaceFile(const std::string& path, const std::string& data)
{
    std::filesystem::path temp;
    const int fd = CreateSaveTemporary(path, temp);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}
}

CKoXmlArchive::CKoXmlArchive() = default;

CKoXmlArchive::CKoXmlArchive(const CString& fileName, Mode mode)
{
    Prepare(fileName, mode);
}

CKoXmlArchive::~CKoXmlArchive() = default;

CKoEnum::XmlError CKoXmlArchive::Prepare(const CString& fileName, Mode mode)
{
    m_strFileName = fileName;
    m_mode = mode;
    m_pDocument.reset();
    m_pCurNode = nullptr;

    m_pDocument = std::make_unique<XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    if (mode == load)
    {
        // A pipe or a device in the file's place is refused, never waited on.
        std::string bytes;
        if (!ReadRegularFile(FilePath(fileName), bytes).ok() ||
            m_pDocument->Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
            return CKoEnum::XmlFileError;
        return CKoEnum::XmlNoError;
    }
    m_pDocument->Clear();
    if (m_pDocument->Parse(kDeclaration) != tinyxml2::XML_SUCCESS)
        return CKoEnum::XmlFileError;
    return CKoEnum::XmlNoError;
}

bool CKoXmlArchive::Finish()
{
    if (m_mode != store)
        return true;
    if (!m_pDocument)
        return false;
    tinyxml2::XMLPrinter printer(nullptr, false);
    m_pDocument->Print(&printer);
    // CStrSize counts the terminating NUL.
    const std::size_t size = printer.CStrSize() > 0 ? static_cast<std::size_t>(printer.CStrSize() - 1) : 0;
    return ReplaceFile(FilePath(m_strFileName), WithCrLf(printer.CStr(), size));
}

bool CKoXmlArchive::IsPrepare() const
{
    return m_pDocument != nullptr;
}

bool CKoXmlArchive::SetCurrentNode(const CString& path)
{
    return m_mode == load ? SetCurLoadNode(path) : SetCurStoreNode(path);
}

XMLNode* CKoXmlArchive::FindChildElement(const XMLNode* parent, const CString& name) const
{
    if (!parent)
        return nullptr;
    const std::string sought = ToGbk(name);
    for (const XMLElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement())
        if (sought == e->Name())
            return const_cast<XMLElement*>(e);
    return nullptr;
}

bool CKoXmlArchive::SetCurStoreNode(const CString& path)
{
    if (!m_pDocument)
        return false;
    if (path.Find(L'\\') < 0)
    {
        XMLElement* root = m_pDocument->FirstChildElement();
        if (root)
        {
            if (FromGbk(root->Name()) != path)
                return false;
            m_pCurNode = root;
            m_strCurPath = path;
            return true;
        }
        const std::string name = ToGbk(path);
        if (!IsWritableName(name))
            return false;
        root = m_pDocument->NewElement(name.c_str());
        if (!root || !m_pDocument->InsertEndChild(root))
            return false;
        m_pCurNode = root;
        m_strCurPath = path;
        return true;
    }

    if (!m_pCurNode || !m_pCurNode->ToElement())
        return false;
    // Check every name before creating anything, so a bad path adds nothing.
    const std::vector<CString> names = SplitPath(path);
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!IsWritableName(ToGbk(names[i])))
            return false;
    XMLNode* node = m_pCurNode;
    for (std::size_t i = 1; i < names.size(); ++i)
    {
        XMLNode* child = FindChildElement(node, names[i]);
        if (!child)
        {
            child = m_pDocument->NewElement(ToGbk(names[i]).c_str());
            if (!child || !node->InsertEndChild(child))
                return false;
        }
        node = child;
    }
    m_pCurNode = node;
    m_strCurPath = path;
    return true;
}

bool CKoXmlArchive::SetCurLoadNode(const CString& path)
{
    if (!m_pDocument)
        return false;
    if (path.Find(L'\\') < 0)
    {
        XMLElement* root = m_pDocument->FirstChildElement();
        if (!root || FromGbk(root->Name()) != path)
            return false;
        m_pCurNode = root;
        m_strCurPath = path;
        return true;
    }
    if (!m_pCurNode)
        return false;
    const std::vector<CString> names = SplitPath(path);
    for (std::size_t i = 1; i < names.size(); ++i)
    {
        XMLNode* child = FindChildElement(m_pCurNode, names[i]);
        if (!child)
            return false; // the current node stays at the last name found
        m_pCurNode = child;
    }
    m_strCurPath = path;
    return true;
}

bool CKoXmlArchive::MoveCurToChildNode(const CString& name)
{
    return m_mode == load ? MoveCurToChildLoadNode(name) : MoveCurToChildStoreNode(name);
}

bool CKoXmlArchive::MoveCurToChildStoreNode(const CString& name)
{
    // Only elements take children (the current node may be a text node
    // reached by MoveCurToFirstChild).
    if (!m_pCurNode || !m_pCurNode->ToElement())
        return false;
    XMLNode* child = FindChildElement(m_pCurNode, name);
    if (!child)
    {
        const std::string gbkName = ToGbk(name);
        if (!IsWritableName(gbkName))
            return false;
        child = m_pDocument->NewElement(gbkName.c_str());
        if (!child || !m_pCurNode->InsertEndChild(child))
            return false;
    }
    m_pCurNode = child;
    m_strCurPath += L'\\';
    m_strCurPath += name;
    return true;
}

bool CKoXmlArchive::MoveCurToChildLoadNode(const CString& name)
{
    XMLNode* child = FindChildElement(m_pCurNode, name);
    if (!child)
        return false;
    m_pCurNode = child;
    m_strCurPath += L'\\';
    m_strCurPath += name;
    return true;
}

bool CKoXmlArchive::MoveCurToParentNode()
{
    if (!m_pCurNode)
        return false;
    const int sep = m_strCurPath.ReverseFind(L'\\');
    if (sep < 0 || !m_pCurNode->Parent())
        return false;
    m_pCurNode = m_pCurNode->Parent();
    m_strCurPath = m_strCurPath.Left(sep);
    return true;
}

bool CKoXmlArchive::MoveCurToSiblingNode(const CString& name)
{
    if (!MoveCurToParentNode())
        return false;
    return MoveCurToChildNode(name);
}

namespace
{
void ReplaceLastName(CString& path, const CString& name)
{
    const int sep = path.ReverseFind(L'\\');
    path = sep < 0 ? name : path.Left(sep + 1) + name;
}
}

bool CKoXmlArchive::MoveCurToFirstChild()
{
    XMLNode* child = m_pCurNode ? m_pCurNode->FirstChild() : nullptr;
    if (!child)
        return false;
    const CString value = FromGbk(child->Value());
    if (value.IsEmpty())
        return false;
    m_pCurNode = child;
    m_strCurPath += L'\\';
    m_strCurPath += value;
    return true;
}

bool CKoXmlArchive::MoveCurToNextSibling()
{
    XMLNode* next = m_pCurNode ? m_pCurNode->NextSibling() : nullptr;
    if (!next)
        return false;
    const CString value = FromGbk(next->Value());
    if (value.IsEmpty())
        return false;
    m_pCurNode = next;
    ReplaceLastName(m_strCurPath, value);
    return true;
}

bool CKoXmlArchive::InsertNextSibling(const CString& name)
{
    // A sibling of the root would be a second root: the file could not be read.
    if (!m_pCurNode || !m_pCurNode->Parent() || m_pCurNode->Parent() == m_pDocument.get())
        return false;
    const std::string gbkName = ToGbk(name);
    if (!IsWritableName(gbkName))
        return false;
    XMLElement* element = m_pDocument->NewElement(gbkName.c_str());
    if (!element || !m_pCurNode->Parent()->InsertAfterChild(m_pCurNode, element))
        return false;
    m_pCurNode = element;
    ReplaceLastName(m_strCurPath, name);
    return true;
}

CString CKoXmlArchive::GetCurrentNodeName(int full) const
{
    if (full != 0)
        return m_strCurPath;
    const int sep = m_strCurPath.ReverseFind(L'\\');
    return sep < 0 ? m_strCurPath : m_strCurPath.Mid(sep + 1);
}

bool CKoXmlArchive::SetCurStoreNodeVer(LONG version)
{
    XMLElement* element = m_pCurNode ? m_pCurNode->ToElement() : nullptr;
    if (!element)
        return false;
    element->SetAttribute(kVersionAttribute, std::to_string(static_cast<long long>(version)).c_str());
    return true;
}

bool CKoXmlArchive::GetCurNodeVer(LONG& version) const
{
    const XMLElement* element = m_pCurNode ? m_pCurNode->ToElement() : nullptr;
    if (!element)
        return false;
    const char* text = element->Attribute(kVersionAttribute);
    long long value = -1;
    if (!text || !NumberText::ScanLongLong(text, value))
        value = -1;
    version = static_cast<LONG>(value);
    return version != -1;
}

bool CKoXmlArchive::SetCurNodeAttribute(const CString& name, LONG value)
{
    return SetCurNodeAttribute(name, CString(std::to_wstring(static_cast<long long>(value))));
}

bool CKoXmlArchive::SetCurNodeAttribute(const CString& name, const CString& text)
{
    XMLElement* element = m_pCurNode ? m_pCurNode->ToElement() : nullptr;
    if (!element)
        return false;
    const std::string gbkName = ToGbk(name);
    if (!IsWritableName(gbkName))
        return false;
    element->SetAttribute(gbkName.c_str(), ToGbk(text).c_str());
    return true;
}

bool CKoXmlArchive::GetCurNodeAttribute(const CString& name, LONG& value) const
{
    const XMLElement* element = m_pCurNode ? m_pCurNode->ToElement() : nullptr;
    if (!element)
        return false;
    const char* text = element->Attribute(ToGbk(name).c_str());
    long long number = 0;
    if (!text || !NumberText::ScanLongLong(text, number))
        number = 0;
    value = static_cast<LONG>(number);
    return true;
}

bool CKoXmlArchive::GetCurNodeAttribute(const CString& name, CString& text) const
{
    const XMLElement* element = m_pCurNode ? m_pCurNode->ToElement() : nullptr;
    if (!element)
        return false;
    text = FromGbk(element->Attribute(ToGbk(name).c_str()));
    return true;
}

bool CKoXmlArchive::AppendValue(const CString& name, const CString& text)
{
    if (!m_pCurNode || !m_pCurNode->ToElement())
        return false;
    const std::string gbkName = ToGbk(name);
    if (!IsWritableName(gbkName))
        return false;
    XMLElement* element = m_pDocument->NewElement(gbkName.c_str());
    if (!element)
        return false;
    XMLText* node = m_pDocument->NewText(ToGbk(text).c_str());
    if (!node)
    {
        m_pDocument->DeleteNode(element);
        return false;
    }
    element->InsertEndChild(node);
    if (!m_pCurNode->InsertEndChild(element))
    {
        m_pDocument->DeleteNode(element);
        return false;
    }
    return true;
}

bool CKoXmlArchive::Store(const CString& name, bool value)
{
    return AppendValue(name, value ? L"1" : L"0");
}

bool CKoXmlArchive::Store(const CString& name, int value)
{
    return AppendValue(name, CString(std::to_wstring(value)));
}

bool CKoXmlArchive::Store(const CString& name, double value)
{
    return AppendValue(name, CString(NumberText::RealToText(value)));
}

bool CKoXmlArchive::Store(const CString& name, const CString& text)
{
    return AppendValue(name, text);
}

bool CKoXmlArchive::Store(const CString& name, const CString* texts, int count)
{
    if (!texts || count < 1 || count > s_iMaxSameSiblingCount || !m_pCurNode || !m_pCurNode->ToElement())
        return false;
    for (int i = 0; i < count; ++i)
        if (!AppendValue(name, texts[i]))
            return false;
    return true;
}

bool CKoXmlArchive::Load(const CString& name, bool& value) const
{
    const XMLNode* element = FindChildElement(m_pCurNode, name);
    if (!element)
        return false;
    value = LeadingLong(NodeText(element)) == 1;
    return true;
}

bool CKoXmlArchive::Load(const CString& name, int& value) const
{
    const XMLNode* element = FindChildElement(m_pCurNode, name);
    if (!element)
        return false;
    value = LeadingLong(NodeText(element));
    return true;
}

bool CKoXmlArchive::Load(const CString& name, double& value) const
{
    const XMLNode* element = FindChildElement(m_pCurNode, name);
    if (!element)
        return false;
    value = NumberText::LeadingReal(NodeText(element));
    return true;
}

bool CKoXmlArchive::Load(const CString& name, CString& text) const
{
    const XMLNode* element = FindChildElement(m_pCurNode, name);
    if (!element)
        return false;
    text = FromGbk(NodeText(element));
    return true;
}

bool CKoXmlArchive::Load(const CString& name, CString* texts, int count) const
{
    if (!texts || count < 1 || count > s_iMaxSameSiblingCount)
        return false;
    const XMLNode* node = FindChildElement(m_pCurNode, name);
    if (!node)
        return false;
    std::vector<CString> found;
    for (; node && static_cast<int>(found.size()) < count; node = node->NextSibling())
        found.push_back(FromGbk(NodeText(node)));
    if (static_cast<int>(found.size()) < count)
        return false;
    for (int i = 0; i < count; ++i)
        texts[i] = found[static_cast<std::size_t>(i)];
    return true;
}
