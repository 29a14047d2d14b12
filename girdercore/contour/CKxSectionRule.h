#pragma once
// Rules shared by the box cross-section, the web-thickness tables, the zero
// block and the side-span cast segment: the forms of a side-web value and
// the choice between the main and the special top chamfer of the cells.

class CKxSectionRule
{
public:
    // Forms of a side-web value: as stored, normal to the web, horizontal.
    enum WebForm { FormStored = -1, FormNormal = 0, FormHorizontal = 1 };

    // The stored side-web value v in the requested form. mode 0: v is a
    // horizontal width, 1: a thickness normal to the web; slope n means
    // n (vertical) : 1 (horizontal), 0 a vertical web (no conversion).
    // Any form other than -1 and 0 asks for the horizontal width.
    static double SideWebValue(double v, int mode, double slope, int form);
    // 1 when the stored values are normal thicknesses of inclined webs.
    static int ObliqueVerWid(int mode, double slope);

    // Main value M or special value S of a top chamfer by the top-chamfer
    // mode: mode 1 gives S to middle cells (sideCell 0); mode 2 gives S
    // everywhere but at the outer side web of a side cell; others give M.
    static double TopChamfer(int mode, int sideCell, int atMiddleWeb, double main, double special);
};
