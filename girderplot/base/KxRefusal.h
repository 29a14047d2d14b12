#pragma once
// Refusals of a generator: a count, length, spacing or scale that would
// divide by zero or loop without end is refused before anything is drawn,
// with one command-line line.
#include "KxPlotBuild.h"

#include "CString.h"

#include <initializer_list>

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxRefusal
{
// A value a generator may divide by or step with: finite and above 0.
bool IsPositive(double value);
// One command-line line; nothing in the preview build.
void Refuse(const CString& text);
// A command's run: while one lives (nested ones join it), RefuseOnce prints
// each text the first time only.
class CommandRun
{
public:
    CommandRun();
    ~CommandRun();
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;
};
// Refuse, once per command run for a text every view of a project repeats;
// outside a run every time.
void RefuseOnce(const CString& text);
// A note on how the sheet was drawn (a view taken at another scale, notes
// moved to another page): shown once per command run, as RefuseOnce, on the
// command line but not as an error, so the command still counts as drawn.
void TellOnce(const CString& text);
// True for a finite positive value; else false after refusing with
// "<sheet>：<what>必须大于0，未绘制！".
bool Positive(double value, const CString& sheet, const CString& what);
// True when every view scale is finite and positive; else false after
// refusing with "<sheet>：绘图比例必须大于0，未绘制！".
bool ScalesPositive(std::initializer_list<double> scales, const CString& sheet);
} // namespace KxRefusal

GIRDERPLOT_END_NAMESPACE
