#include "KxParamDump.h"

#include "CKxGridParamItem.h"

namespace
{
const char* KindName(int kind)
{
    switch (kind)
    {
    case CKxGridParamItem::KindReal:
        return "real";
    case CKxGridParamItem::KindInteger:
        return "integer";
    case CKxGridParamItem::KindChoice:
        return "choice";
    case CKxGridParamItem::KindListed:
        return "listed";
    default:
        return "?";
    }
}

void Dump(const CKxGridParamItem& node, int depth, std::string& out)
{
    for (int i = 0; i < node.GetChildCount(); ++i)
    {
        const CKxGridParamItem& c = *node.GetChild(i);
        out.append(static_cast<size_t>(depth) * 2, ' ');
        if (c.m_iKind == CKxGridParamItem::KindGroup)
        {
            out += "[" + c.m_strName.ToUtf8() + "]";
            if (!c.m_strDescription.IsEmpty())
                out += " " + c.m_strDescription.ToUtf8();
            out += "\n";
            Dump(c, depth + 1, out);
            continue;
        }
        out += c.m_strName.ToUtf8() + " | " + KindName(c.m_iKind) + " | " + c.m_strSymbol.ToUtf8() + " | " +
               c.m_strRangeOrOptions.ToUtf8() + " | " + (c.IsEnabled() ? "1" : "0") + " | " +
               c.m_strDescription.ToUtf8() + "\n";
    }
}
} // namespace

std::string DumpParamTree(const CKxGridParamItem& root)
{
    std::string out;
    Dump(root, 0, out);
    return out;
}
