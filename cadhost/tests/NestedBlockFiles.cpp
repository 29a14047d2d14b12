#include "NestedBlockFiles.h"

namespace cadhost::test
{

namespace
{

void tag(std::string& out, int code, const std::string& value)
{
    out += std::to_string(code);
    out += '\n';
    out += value;
    out += '\n';
}

void insert(std::string& out, const std::string& block, double x)
{
    tag(out, 0, "INSERT");
    tag(out, 8, "0");
    tag(out, 2, block);
    tag(out, 10, std::to_string(x));
    tag(out, 20, "0.0");
    tag(out, 30, "0.0");
}

void line(std::string& out, double x1, double y1)
{
    tag(out, 0, "LINE");
    tag(out, 8, "0");
    tag(out, 10, "0.0");
    tag(out, 20, "0.0");
    tag(out, 30, "0.0");
    tag(out, 11, std::to_string(x1));
    tag(out, 21, std::to_string(y1));
    tag(out, 31, "0.0");
}

void beginBlock(std::string& out, const std::string& name)
{
    tag(out, 0, "BLOCK");
    tag(out, 8, "0");
    tag(out, 2, name);
    tag(out, 70, "0");
    tag(out, 10, "0.0");
    tag(out, 20, "0.0");
    tag(out, 30, "0.0");
}

std::string file(const std::string& blocks, const std::string& first)
{
    std::string out;
    tag(out, 0, "SECTION");
    tag(out, 2, "BLOCKS");
    out += blocks;
    tag(out, 0, "ENDSEC");
    tag(out, 0, "SECTION");
    tag(out, 2, "ENTITIES");
    insert(out, first, 0.0);
    tag(out, 0, "ENDSEC");
    tag(out, 0, "EOF");
    return out;
}

} // namespace

std::string fanOutBlockFile(int levels, int references)
{
    std::string blocks;
    for (int level = 1; level <= levels; ++level)
    {
        beginBlock(blocks, "L" + std::to_string(level));
        if (level < levels)
        {
            for (int r = 0; r < references; ++r)
                insert(blocks, "L" + std::to_string(level + 1), 10.0 * r);
        }
        else
        {
            line(blocks, 1.0, 1.0);
        }
        tag(blocks, 0, "ENDBLK");
    }
    return file(blocks, "L1");
}

std::string blockChainFile(int depth)
{
    std::string blocks;
    for (int k = 1; k <= depth; ++k)
    {
        beginBlock(blocks, "C" + std::to_string(k));
        line(blocks, 1.0, 0.0);
        if (k < depth)
            insert(blocks, "C" + std::to_string(k + 1), 10.0);
        tag(blocks, 0, "ENDBLK");
    }
    return file(blocks, "C1");
}

} // namespace cadhost::test
