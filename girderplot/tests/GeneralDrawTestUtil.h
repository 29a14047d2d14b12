#pragma once
// Fixture of the general-construction drawing tests: a fresh drawing set up
// by an owner document with the built-in configuration, the default
// project's contour in metres, and a census of what was drawn.
#include "PlotTestUtil.h"

#include "CKxDocument.h"
#include "CKxProjectContour.h"

#include <map>
#include <string>
#include <vector>

namespace plottest {

class GeneralDrawTest : public PlotTest
{
protected:
    void SetUp() override;

    // Entities of a kind on a layer (any layer for null).
    static int Count(cadhost::ObjectType type, const wchar_t* layer = nullptr);
    // Every single-line text of model space, in creation order.
    static std::vector<CString> Texts();
    // How often each dimension's override text occurs ("" for a measured value),
    // a text narrowed by a width code counted as the text it narrows.
    static std::map<CString, int> DimensionTexts();
    // Endpoints of the lines on a layer.
    static std::vector<std::pair<cadhost::Point3, cadhost::Point3>> Lines(const wchar_t* layer);

    CKxDocument m_owner;
    CKxProjectContour m_contour;
};

} // namespace plottest
