#pragma once
// Fixture of the cantilever segment sheet's tests: a project written with
// the defaults (changed by an edit), read by a rebar sheet as LDGJ reads it,
// and a generator handed everything as LDGJ hands it over, kept after it
// drew so that its marks and views can be looked at.
#include "CKxDrawCantilever.h"

#include "DiaphragmTestUtil.h"

#include <memory>
#include <utility>
#include <vector>

namespace plottest {

// A rebar sheet whose set-up steps the tests run one by one.
class TestCantileverSheet : public CKxSteelSheet
{
public:
    using CKxSteelSheet::HandOverCantilever;
    using CKxSteelSheet::Preamble;
};

class CantileverTest : public DiaphragmTest
{
protected:
    // An empty title block "TK" in the installation's Support folder.
    void SetUp() override;

    // Writes the project and makes it current.
    void UseProject(const Edit& edit = {});
    // A fresh drawing, the project read by a new sheet as LDGJ reads it and a
    // new generator handed over; false when the project could not be read.
    bool PrepareCantilever(const Edit& edit = {});
    // PrepareCantilever, then segment `segment` of T-structure 0 drawn at
    // the origin: DrawWorking's result.
    int DrawSegment(int segment, const Edit& edit = {}, const CKmPoint3d& origin = CKmPoint3d());

    CKxDrawCantilever& Cantilever() { return *m_cantilever; }

    std::unique_ptr<TestCantileverSheet> m_cantileverSheet;
    std::unique_ptr<CKxDrawCantilever> m_cantilever;

private:
    int m_cantileverProjects = 0;
};

} // namespace plottest
