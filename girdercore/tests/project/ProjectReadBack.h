#pragma once
// The project as a drawing command sees it: written to a file and read back.
class CKxProject;

CKxProject ReadBack(const CKxProject& source);
