#pragma once
// The builder of the properties pane's parameter list: the list of a sketch
// item over the fields of the document's project, which it edits in place.
class CKxGridParamItem;
class CKxProject;

class CParamItemBuilder
{
public:
    // Frees the root's children, then appends the list of item (none for
    // an item without a list). Nothing without a project. Always 0.
    int BuildParamItems(int item, CKxGridParamItem* root) const;

    CKxProject* m_pProject = nullptr; // not owned
};
