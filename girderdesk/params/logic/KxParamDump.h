#pragma once
// A descriptor tree as text, one line per node, for review and comparison:
// groups as "[name] description", rows as
// "name | kind | symbol | range or options | enabled | description",
// indented two blanks per level. Enabled is the rule's verdict now.
#include <string>

class CKxGridParamItem;

std::string DumpParamTree(const CKxGridParamItem& root);
