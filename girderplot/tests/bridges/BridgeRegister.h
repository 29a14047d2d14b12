#pragma once
// Findings still known per reference bridge, held as a ratchet: a bridge
// shows no more than its register, and a run that shows fewer says so.
#include <gtest/gtest.h>

#include <iostream>
#include <span>
#include <string>
#include <vector>

namespace bridgetest
{

// A bridge and how many findings of one kind it still has.
struct BridgeCount
{
    const char* bridge;
    int count;
};

// Holds what was found on a bridge to its register (a bridge not listed has
// none), listing it on failure, and says when the register can be lowered.
inline void ExpectNoMoreThanRegistered(const std::string& bridge, std::span<const BridgeCount> registers,
                                       const std::vector<std::string>& found, const char* what)
{
    int registered = 0;
    for (const BridgeCount& r : registers)
        if (bridge == r.bridge)
            registered = r.count;
    std::string all;
    for (const std::string& f : found)
        all += f + "\n";
    EXPECT_LE(static_cast<int>(found.size()), registered) << bridge << ": " << what << "\n" << all;
    if (static_cast<int>(found.size()) < registered)
        std::cout << bridge << ": " << found.size() << " " << what << ", fewer than registered; lower the register to {\""
                  << bridge << "\", " << found.size() << "},\n";
}

} // namespace bridgetest
