#pragma once
// What a preview drew into an OpenGL drawing database, gathered for the
// checks of the preview tests: the plain texts, the dimension texts, the
// layers in use, the block references and the extents of everything.
#include "CKmExtents3d.h"

#include <map>
#include <string>
#include <vector>

class CKgDatabase;

struct PreviewDrawn
{
    std::vector<std::wstring> texts;    // plain texts, in drawing order
    std::vector<std::wstring> dimTexts; // texts of the dimensions, in drawing order
    std::map<std::wstring, int> layers; // entities on each layer, by name
    int entities = 0;
    int references = 0;
    CKmExtents3d extents;

    static PreviewDrawn Of(const CKgDatabase& database);

    bool HasText(const std::wstring& text) const;
    // A plain or dimension text that holds `part`.
    bool AnyTextHolds(const std::wstring& part) const;
    // Lists texts and dimension texts (for a failing test's message).
    std::string Describe() const;
};
