#pragma once
// A read-only walk over an XML document: find a child element by name after
// the child found last, enter it, read its text, leave it. Files in UTF-8
// (with or without byte-order mark), UTF-16 with a byte-order mark, or GBK /
// GB2312 named by the XML declaration.
#include "CString.h"

#include <memory>
#include <vector>

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class CKuXmlReader
{
public:
    CKuXmlReader();
    ~CKuXmlReader();
    CKuXmlReader(const CKuXmlReader&) = delete;
    CKuXmlReader& operator=(const CKuXmlReader&) = delete;

    // Reads and parses the whole file; on failure the document stays empty
    // and every search fails.
    bool Load(const CString& path);
    // Searches the current element's children after the current child (the
    // root becomes current first); the found one becomes the current child.
    bool FindChildElem(const CString& name);
    // The current child becomes the current element, with no current child.
    bool IntoElem();
    // Back to the parent position; the element left is the current child.
    bool OutOfElem();
    // The text of the current child; empty when there is none.
    CString GetChildData() const;
    // The name of the current child; empty when there is none.
    CString GetChildTagName() const;

private:
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
    tinyxml2::XMLElement* m_current = nullptr;
    tinyxml2::XMLElement* m_child = nullptr;
    std::vector<tinyxml2::XMLElement*> m_parents;
};
