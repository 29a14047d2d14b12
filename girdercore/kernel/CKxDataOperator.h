#pragma once
// Common base of every project data class: one class version, versioned
// storing on the binary archive and on the text archive, scaling and
// validation messages.
//
// How a data class builds on it:
// - Declare its fields with their defaults and keep the implicit copy: the
//   base copies the class version with the rest. A class whose version is
//   not 1 sets m_iVersion in its default constructor.
// - Declare ParamInit, ParamClear and ParamCopy of its own (they hide the
//   base's empty bodies): ParamCopy is the copy assignment and ParamInit
//   assigns a default object; ParamClear zeroes.
// - Override StoringOnVerNN / LoadingOnVerNN for each version it stores.
//   Every int, enumeration, mode, flag and count goes to the binary archive
//   as int32 (the archive refuses bool), reals as double, texts as the
//   archive's wide string. Loaders return 1.
// - Store member objects with StoringMember and read them with
//   LoadingMember (version frame, then payload); arrays of objects are an
//   int32 count followed by each object in its frame.
// - Override ParamScale to multiply lengths only.
// - Override the buffer form of GetDataErrorInfo, add messages with
//   AddDataErrorInfo and return the number added; write
//   `using CKxDataOperator::GetDataErrorInfo;` so that the string-array form
//   stays visible on the derived class.
#include "CArray.h"
#include "CString.h"

class CArchive;
class CTextArchive;

class CKxDataOperator
{
public:
    // Messages one string-array collection gathers at most.
    static constexpr int MaxDataErrorInfo = 100;
    // Stored versions above this are no version any program writes, but
    // damaged bytes.
    static constexpr int MaxFutureVersion = 1000;

    CKxDataOperator() = default;
    CKxDataOperator(const CKxDataOperator&) = default;
    CKxDataOperator& operator=(const CKxDataOperator&) = default;

    // Buffer form: appends this object's messages at messages[count] with
    // the rule of AddDataErrorInfo and returns how many it added.
    virtual int GetDataErrorInfo(CString* messages, int maxCount, int& count) const;
    // String-array form: collects at most MaxDataErrorInfo messages through
    // the buffer form, appends them to the array and returns their number.
    virtual int GetDataErrorInfo(CStringArray& messages) const;
    virtual ~CKxDataOperator();
    // Multiplies the lengths of the object by factor.
    virtual void ParamScale(double factor);

protected:
    virtual void StoringOnVer01(CTextArchive& ar) const;
    virtual void StoringOnVer01(CArchive& ar) const;
    virtual int LoadingOnVer01(CTextArchive& ar);
    virtual int LoadingOnVer01(CArchive& ar);
    virtual void StoringOnVer02(CArchive& ar) const;
    virtual int LoadingOnVer02(CArchive& ar);
    virtual void StoringOnVer03(CArchive& ar) const;
    virtual int LoadingOnVer03(CArchive& ar);
    // The highest binary version the class reads: its class version, unless
    // it still reads a later one that it no longer writes.
    virtual int ReadableVersion() const { return m_iVersion; }

public:
    // Stores (version, then its payload) or loads, as the archive says.
    // Loading a version above the class version (ReadableVersion for the
    // binary archive) shows the message
    // "因系统安装的程序版本太低而无法读取，请联系开发商升级！" through the
    // platform message sink, leaves the object unchanged and throws
    // CKxVersionTooNew, which ends the read of the whole stream. A binary
    // version below 1 or above MaxFutureVersion (never written) throws
    // CArchiveException(badSchema), without a message.
    // Archive errors (wrong direction, end of file) pass to the caller.
    void Serialize(CArchive& ar);
    void Serialize(CTextArchive& ar);

    // The same as the string-array form, and also tells how many messages
    // found the collection full and were dropped.
    int GetDataErrorInfo(CStringArray& messages, int& droppedCount) const;

    // Adds message at messages[count] when 0 <= count < maxCount: returns 1
    // and increments count; otherwise changes nothing and returns 0.
    int AddDataErrorInfo(const CString& message, CString* messages, int maxCount, int& count) const;

    // Scale by f and by 1/f through ParamScale.
    CKxDataOperator& operator*=(double f);
    CKxDataOperator& operator/=(double f);
    // Compares the class versions only.
    bool operator==(const CKxDataOperator& other) const;

    int GetVersion() const { return m_iVersion; }

    // Empty in the base; each class declares its own.
    void ParamInit() {}
    void ParamClear() {}
    void ParamCopy(const CKxDataOperator&) {}

protected:
    void Storing(CArchive& ar) const;
    void Loading(CArchive& ar);
    void Storing(CTextArchive& ar) const;
    void Loading(CTextArchive& ar);

    // How a parent stores and reads a member object: in its version frame.
    static void StoringMember(CArchive& ar, const CKxDataOperator& member) { member.Storing(ar); }
    static void LoadingMember(CArchive& ar, CKxDataOperator& member) { member.Loading(ar); }
    static void StoringMember(CTextArchive& ar, const CKxDataOperator& member) { member.Storing(ar); }
    static void LoadingMember(CTextArchive& ar, CKxDataOperator& member) { member.Loading(ar); }

    int m_iVersion = 1; // class version; set again by every derived class
};
