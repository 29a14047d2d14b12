#pragma once
// Node-path archive over one XML document, through which every drawing
// configuration file is written and read. Names and texts are GBK in the
// file; each node may carry its layout version in the attribute "版本".
#include "CKoEnum.h"

#include <CString.h>
#include <WinTypes.h>

#include <memory>

namespace tinyxml2
{
class XMLDocument;
class XMLNode;
}

class CKoXmlArchive
{
public:
    enum Mode
    {
        store = 0, // build a new document, written by Finish
        load = 1   // read an existing file
    };

    // Most texts one text-array Store or Load handles.
    static constexpr int s_iMaxSameSiblingCount = 100;

    CKoXmlArchive();
    // Prepares at once; the result of Prepare is dropped.
    CKoXmlArchive(const CString& fileName, Mode mode);
    // Discards the document; never writes the file.
    ~CKoXmlArchive();
    CKoXmlArchive(const CKoXmlArchive&) = delete;
    CKoXmlArchive& operator=(const CKoXmlArchive&) = delete;

    // Discards any document and starts a new one: load mode parses the file
    // (XmlFileError when it is missing, unreadable or not well-formed XML),
    // store mode holds only the declaration. No node is current afterwards.
    CKoEnum::XmlError Prepare(const CString& fileName, Mode mode);
    // Store mode: writes the document to the file, replacing it only once the
    // new content is complete on disk. False when the file cannot be written
    // (the old file is then left as it was) or no document was prepared.
    // Load mode: writes nothing and returns true.
    bool Finish();

    bool IsPrepare() const;
    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    // A name alone selects the root (created in store mode when the document
    // has none). A path "a\b\c" starts at the current node, passes over its
    // first name and walks (store mode: creates) the following children.
    bool SetCurrentNode(const CString& path);
    bool SetCurStoreNode(const CString& path);
    bool SetCurLoadNode(const CString& path);

    // Child by name: the first child element of that name; store mode
    // appends one when there is none.
    bool MoveCurToChildNode(const CString& name);
    bool MoveCurToChildStoreNode(const CString& name);
    bool MoveCurToChildLoadNode(const CString& name);
    // False on the root.
    bool MoveCurToParentNode();
    // Parent, then its child of that name. In load mode a missing sibling
    // leaves the parent current.
    bool MoveCurToSiblingNode(const CString& name);
    // Child or next sibling of any kind (element, text, comment); false when
    // there is none or its value is empty.
    bool MoveCurToFirstChild();
    bool MoveCurToNextSibling();
    bool InsertNextSibling(const CString& name);
    // full = 0: the last name of the current path; otherwise the whole path.
    CString GetCurrentNodeName(int full) const;

    bool SetCurStoreNodeVer(LONG version);
    // Absent attribute: version -1 and false. A stored -1 also reads false.
    bool GetCurNodeVer(LONG& version) const;

    bool SetCurNodeAttribute(const CString& name, LONG value);
    bool SetCurNodeAttribute(const CString& name, const CString& text);
    // Absent or not numeric: 0, and still true.
    bool GetCurNodeAttribute(const CString& name, LONG& value) const;
    // Absent: empty, and still true.
    bool GetCurNodeAttribute(const CString& name, CString& text) const;

    // Appends one child element holding the value as its text (bool "1"/"0",
    // integers in decimal, reals with "." and enough digits to read back the
    // same double). LONG is int here, so one overload serves both.
    bool Store(const CString& name, bool value);
    bool Store(const CString& name, int value);
    bool Store(const CString& name, double value);
    bool Store(const CString& name, const CString& text);
    // Keeps a wide literal from choosing the bool overload.
    bool Store(const CString& name, const wchar_t* text) { return Store(name, CString(text)); }
    // Appends count elements of one name; count must lie in [1, 100].
    bool Store(const CString& name, const CString* texts, int count);

    // Reads the first child element of that name; false and the output
    // unchanged when there is none. Numbers are read by their leading
    // number in the C locale (0 when there is none); a bool is true exactly
    // when that number is 1.
    bool Load(const CString& name, bool& value) const;
    bool Load(const CString& name, int& value) const;
    bool Load(const CString& name, double& value) const;
    bool Load(const CString& name, CString& text) const;
    // Reads count texts from the first element of that name and the sibling
    // nodes after it; false, with texts untouched, when fewer follow.
    bool Load(const CString& name, CString* texts, int count) const;

private:
    tinyxml2::XMLNode* FindChildElement(const tinyxml2::XMLNode* parent, const CString& name) const;
    bool AppendValue(const CString& name, const CString& text);

    Mode m_mode = store;
    CString m_strFileName;
    std::unique_ptr<tinyxml2::XMLDocument> m_pDocument;
    tinyxml2::XMLNode* m_pCurNode = nullptr;
    CString m_strCurPath;
};
