#pragma once
// Small text helpers of the rebar sheets: their names for the scale text
// and the refusals of base/ (KxScaleText.h, KxRefusal.h), and the notes
// every sheet prints alike.
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CString.h"

#include <initializer_list>

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
// "1：" and the scale with at most two decimals ("1：50", "1：50.5").
CString ScaleText(double scale);
// One command-line line (the refusal of a sheet); nothing in the preview build.
void Refuse(const CString& text);
// True when every view scale is finite and positive; else false after refusing with
// "<sheet>：绘图比例必须大于0，未绘制！".
bool ScalesPositive(std::initializer_list<double> scales, const CString& sheet);
// True when the value is finite and positive; else false after refusing with
// "<sheet>：<what>必须大于0，未绘制！".
bool Positive(double value, const CString& sheet, const CString& what);
// The notes' first lines: the units and where the section numbers are given.
void AddUnitNotes(CStringArray& lines);
// The notes on the longitudinal spacings within a segment and on bars that
// meet a tendon.
void AddSpacingNotes(CStringArray& lines);
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE
