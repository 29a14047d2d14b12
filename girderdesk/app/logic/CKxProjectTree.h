#pragma once
// The fixed tree of the project tree pane: root, four groups and the leaves
// with the command each sends to the main window.
#include <vector>

struct CKxTreeEntry
{
    int level; // 0 root, 1 group, 2 leaf
    const wchar_t* text;
    unsigned command; // 0 for the root and the groups
};

class CKxProjectTree
{
public:
    // Pre-order: each entry follows its parent.
    static const std::vector<CKxTreeEntry>& Entries();
    // Image of an entry: 0 root, 1 group, 3 leaf.
    static int Image(int level);
};
