#pragma once
// Checks of our own invariants that stay on in every build, NDEBUG or not, so
// that a broken one fails a test loudly instead of quietly writing a wrong file:
//   BOXGIRDER_INVARIANT(it != m_names.end(), "every table record has a name");
// A broken invariant throws InvariantError ("DxfWriter.cpp:97: every table
// record has a name (it != m_names.end())"). Bad input from a file or a user is
// no invariant: it gets a status and a message instead.
#include <stdexcept>

class InvariantError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void InvariantFailed(const char* file, int line, const char* check, const char* what);

#define BOXGIRDER_INVARIANT(condition, what) \
    ((condition) ? static_cast<void>(0) : InvariantFailed(__FILE__, __LINE__, #condition, what))
