#pragma once
// The project values the half-span drawing reads, named as in its drawings,
// from a contour in any one length unit.
#include "KxPlotBuild.h"

class CKxProjectContour;

GIRDERPLOT_BEGIN_NAMESPACE

struct KxSpanSymbols
{
    explicit KxSpanSymbols(const CKxProjectContour& contour, int frame = 0);

    int n = 0;       // segments
    const double* L = nullptr; // segment lengths
    double Lz = 0, Lm = 0, Ls = 0, Lc = 0, J = 0;
    double Sm = 0, Ss = 0;
    double Hr = 0, Hm = 0;
    int cs = 0;
    double Tr = 0, Tm = 0;
    double W0 = 0, Tz = 0;
    double tL = 0, tV = 0, tT = 0, bL = 0, bV = 0, bT = 0;
    double W = 0, w1 = 0, w2 = 0, Tt = 0;
    int c = 1;
    double cw = 0, ch = 0, bw = 0, bh = 0;
    double Dw = 0, DtL = 0, DtV = 0, DtT = 0, DbL = 0, DbV = 0, DbT = 0;
    int De = 0;
    double Mw = 0, Mh = 0, Mch = 0, Mcv = 0;
    int Me = 0;
    double Ad = 0, At = 0, Wd = 0;
    double wing = 0, Dh = 0;
};

GIRDERPLOT_END_NAMESPACE
