#pragma once
// Test helpers for data objects: their stored bytes (the way to compare two
// objects' payloads, since operator== compares versions only), loading from
// bytes, the text form and the check messages.
#include "CString.h"
#include "TestFiles.h"
#include "TestFolder.h"
#include "WinTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class CArchive;
class CKxDataOperator;

using Bytes = std::vector<BYTE>;

// The object in its version frame, as a storing archive writes it.
Bytes StoredBytes(const CKxDataOperator& object);
// Loads the object from bytes through Serialize; returns the bytes consumed.
size_t LoadBytes(CKxDataOperator& object, const Bytes& bytes);
// Reads a loading archive to its end; returns how many bytes were left.
size_t RemainingBytes(CArchive& ar);
// Succeeds when both objects store the same bytes; prints both in hex.
::testing::AssertionResult SamePayload(const CKxDataOperator& a, const CKxDataOperator& b);

// Byte forms of the archive's primitives, to build expected streams.
Bytes Int32Bytes(std::int32_t value);
Bytes DoubleBytes(double value);
Bytes StringBytes(const std::wstring& text); // wide form, BMP text only
Bytes Concat(std::initializer_list<Bytes> parts);
std::string Hex(const Bytes& bytes);

// The check messages of the object, in the order GetDataErrorInfo gives them.
std::vector<CString> Messages(const CKxDataOperator& object);

// The object's text form (GBK lines, as the text file writes them) and its
// loading from such text.
std::string TextForm(const CKxDataOperator& object);
void LoadText(CKxDataOperator& object, const std::string& text);
