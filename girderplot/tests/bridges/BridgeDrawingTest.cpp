// Every drawing command draws every reference bridge, and the drawing check
// runs on each drawing. The findings still known are registered per bridge
// and command: a count above its register fails, a count below it is told,
// so that the register is lowered. With BOXGIRDER_BRIDGE_DRAWINGS set to a
// folder the drawings are saved there as BRIDGE-COMMAND.dxf.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "CKxProject.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"
#include "DuctCheck.h"
#include "TitleBlockCheck.h"

#include "HostApplication.h"
#include "KxLabelRoom.h"
#include "RowName.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os);
} // namespace refbridge

namespace
{

using drawcheck::FindingKind;
using refbridge::ReferenceBridge;

// Findings per kind, in the order of FindingKind.
using Counts = std::array<int, 5>;

struct Registered
{
    const char* bridge;
    const char* command;
    Counts counts; // overlapping texts, outside, duplicates, chains, crowded texts
};

// The findings still known; a pair not listed has none. A vector, so that
// the register may be empty.
const std::vector<Registered> kRegister = {
#include "BridgeFindings.inc"
};

// Lines of other dimensions through a dimension text, still known per
// bridge and command; a pair not listed has none.
struct RegisteredStruck
{
    const char* bridge;
    const char* command;
    int count;
};

const RegisteredStruck kStruckRegister[] = {
#include "BridgeStruckTexts.inc"
};

// A vector, so that the register may be empty.
const std::vector<RegisteredStruck> kDuctRegister = {
#include "BridgeDuctFindings.inc"
};

// Dimension lines through plain texts, still known per bridge and command.
const std::vector<RegisteredStruck> kPlainRegister = {
#include "BridgeStruckPlainTexts.inc"
};

// The sections at which the project check names ducts that clash or leave
// the concrete ("…孔道…（断面5-5、6-6）…"): the sheet draws them where they
// stand, and the user has been told.
std::vector<std::string> NamedDuctSections(const ReferenceBridge& bridge)
{
    const CKxProject project = refbridge::MakeProject(bridge);
    CStringArray messages;
    project.GetDataErrorInfo(messages);
    const std::string lead = "（断面", close = "）", comma = "、";
    std::vector<std::string> named;
    for (int i = 0; i < messages.GetSize(); ++i)
    {
        const std::string m = messages[i].ToUtf8();
        const size_t from = m.find(lead);
        const size_t to = from == std::string::npos ? from : m.find(close, from);
        if (m.find("孔道") == std::string::npos || to == std::string::npos)
            continue;
        for (size_t at = from + lead.size(); at < to;)
        {
            const size_t end = std::min(m.find(comma, at), to);
            named.push_back(m.substr(at, end - at));
            at = end + comma.size();
        }
    }
    return named;
}

int RegisteredCount(const RegisteredStruck* begin, const RegisteredStruck* end, const std::string& bridge,
                    const std::string& command)
{
    for (const RegisteredStruck* r = begin; r != end; ++r)
        if (bridge == r->bridge && command == r->command)
            return r->count;
    return 0;
}

int RegisteredStruckCount(const std::string& bridge, const std::string& command)
{
    return RegisteredCount(std::begin(kStruckRegister), std::end(kStruckRegister), bridge, command);
}

Counts RegisteredCounts(const std::string& bridge, const std::string& command)
{
    for (const Registered& r : kRegister)
        if (bridge == r.bridge && command == r.command)
            return r.counts;
    return {};
}

Counts CountsOf(const std::vector<drawcheck::Finding>& findings)
{
    Counts counts{};
    for (const drawcheck::Finding& f : findings)
        if (static_cast<size_t>(f.kind) < counts.size())
            ++counts[static_cast<size_t>(f.kind)];
    return counts;
}

// Dimensions that print another value than they measure, still known per
// bridge and command; a pair not listed has none (the register may be empty).
const std::vector<RegisteredStruck> kPrintedRegister = {
#include "BridgePrintedValues.inc"
};

int RegisteredPrintedCount(const std::string& bridge, const std::string& command)
{
    for (const RegisteredStruck& r : kPrintedRegister)
        if (bridge == r.bridge && command == r.command)
            return r.count;
    return 0;
}

// The findings of the kinds the register does not count.
std::vector<drawcheck::Finding> Unregistered(const std::vector<drawcheck::Finding>& findings)
{
    std::vector<drawcheck::Finding> out;
    for (const drawcheck::Finding& f : findings)
        if (static_cast<size_t>(f.kind) >= Counts().size())
            out.push_back(f);
    return out;
}

std::string RegisterLine(const std::string& bridge, const std::string& command, const Counts& c)
{
    std::ostringstream line;
    line << "{\"" << bridge << "\", \"" << command << "\", {" << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3]
         << ", " << c[4] << "}},";
    return line.str();
}

// The texts the placement service found no free place for while the
// command drew, one line; empty where every text found one.
std::string Unplaced(const std::string& bridge, const std::string& command)
{
    const std::vector<CString> names = KxLabelRoom::Reported();
    if (names.empty())
        return std::string();
    std::string line = bridge + " " + command + ":";
    for (const CString& name : names)
        line += " \"" + name.ToUtf8() + "\"";
    return line + "\n";
}

// One count held to its register: more fails, fewer is added to `lowered`.
void Ratchet(const char* what, const std::string& bridge, const std::string& command,
             const std::vector<drawcheck::Finding>& found, int known, std::string& lowered)
{
    const std::string line =
        "{\"" + bridge + "\", \"" + command + "\", " + std::to_string(found.size()) + "},";
    if (static_cast<int>(found.size()) > known)
        ADD_FAILURE() << bridge << " " << command << ": more " << what << " than registered; now " << line << "\n"
                      << drawcheck::FindingsText(found);
    else if (static_cast<int>(found.size()) < known)
        lowered += line + "\n";
}

class BridgeDrawing : public bridgetest::BridgeTest, public ::testing::WithParamInterface<ReferenceBridge>
{
};

TEST_P(BridgeDrawing, EveryCommandKeepsWithinItsRegisteredFindings)
{
    const ReferenceBridge& bridge = GetParam();
    UseBridge(bridge);
    const char* keep = std::getenv("BOXGIRDER_BRIDGE_DRAWINGS");
    const std::vector<std::string> namedDucts = NamedDuctSections(bridge);

    int count = 0;
    const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
    ASSERT_GT(count, 0);
    std::string lowered, loweredStruck, loweredDucts, loweredPlain, unplaced;
    for (int row = 0; row < count; ++row)
    {
        const std::string command = CString(table[row].localName).ToUtf8();
        KxLabelRoom::ForgetReported();
        bridgetest::DrawCommand(table[row]);
        unplaced += Unplaced(bridge.name, command);
        if (keep != nullptr && *keep != '\0')
        {
            EXPECT_EQ(db().saveAs(std::filesystem::path(keep) / (std::string(bridge.name) + "-" + command + ".dxf")),
                      cadhost::DbStatus::Ok);
        }

        const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
        const Counts found = CountsOf(findings);
        const Counts known = RegisteredCounts(bridge.name, command);
        bool above = false, below = false;
        for (size_t kind = 0; kind < found.size(); ++kind)
        {
            above = above || found[kind] > known[kind];
            below = below || found[kind] < known[kind];
        }
        if (above)
            ADD_FAILURE() << bridge.name << " " << command << ": more findings than registered; now "
                          << RegisterLine(bridge.name, command, found) << "\n"
                          << drawcheck::FindingsText(findings);
        else if (below)
            lowered += RegisterLine(bridge.name, command, found) + "\n";
        const std::vector<drawcheck::Finding> unregistered = Unregistered(findings);
        const int printedKnown = RegisteredPrintedCount(bridge.name, command);
        const std::string printedLine = "{\"" + std::string(bridge.name) + "\", \"" + command + "\", " +
                                        std::to_string(unregistered.size()) + "},";
        if (static_cast<int>(unregistered.size()) > printedKnown)
            ADD_FAILURE() << bridge.name << " " << command << ": more printed values not measured than registered; now "
                          << printedLine << "\n"
                          << drawcheck::FindingsText(unregistered);
        else if (static_cast<int>(unregistered.size()) < printedKnown)
            loweredStruck += printedLine + " (BridgePrintedValues.inc)\n";

        const std::vector<drawcheck::Finding> struck = drawcheck::CheckLinesThroughTexts(db());
        const int struckKnown = RegisteredStruckCount(bridge.name, command);
        const std::string struckLine = "{\"" + std::string(bridge.name) + "\", \"" + command + "\", " +
                                       std::to_string(struck.size()) + "},";
        if (static_cast<int>(struck.size()) > struckKnown)
            ADD_FAILURE() << bridge.name << " " << command
                          << ": more lines through dimension texts than registered; now " << struckLine << "\n"
                          << drawcheck::FindingsText(struck);
        else if (static_cast<int>(struck.size()) < struckKnown)
            loweredStruck += struckLine + "\n";

        Ratchet("dimension lines through plain texts", bridge.name, command,
                drawcheck::CheckLinesThroughPlainTexts(db()),
                RegisteredCount(kPlainRegister.data(), kPlainRegister.data() + kPlainRegister.size(), bridge.name,
                                command),
                loweredPlain);
        Ratchet("ducts out of their concrete or too close", bridge.name, command, drawcheck::CheckDucts(db(), namedDucts),
                RegisteredCount(kDuctRegister.data(), kDuctRegister.data() + kDuctRegister.size(), bridge.name, command),
                loweredDucts);
        // Headings and notes stand clear of the title block on every bridge: nothing is registered.
        const std::vector<drawcheck::Finding> inTitleBlock = drawcheck::CheckTitleBlocks(db());
        EXPECT_TRUE(inTitleBlock.empty()) << bridge.name << " " << command << ": titles or notes in the title block\n"
                                          << drawcheck::FindingsText(inTitleBlock);
    }
    if (!lowered.empty())
        std::printf("%s: fewer findings than registered; lower the register to\n%s", bridge.name, lowered.c_str());
    if (!loweredStruck.empty())
        std::printf("%s: fewer lines through dimension texts than registered; lower BridgeStruckTexts.inc to\n%s",
                    bridge.name, loweredStruck.c_str());
    if (!loweredDucts.empty())
        std::printf("%s: fewer ducts out of their concrete or too close than registered; lower "
                    "BridgeDuctFindings.inc to\n%s",
                    bridge.name, loweredDucts.c_str());
    if (!loweredPlain.empty())
        std::printf("%s: fewer dimension lines through plain texts than registered; lower "
                    "BridgeStruckPlainTexts.inc to\n%s",
                    bridge.name, loweredPlain.c_str());
    if (!unplaced.empty())
        std::printf("%s: texts that found no free place (they keep their own places)\n%s", bridge.name,
                    unplaced.c_str());
}

INSTANTIATE_TEST_SUITE_P(Bridges, BridgeDrawing, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
