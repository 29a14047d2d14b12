#pragma once
// GirderDesk's sketch drawing: draws one sketch item of the project (an
// elevation, a cross-section, a detail or a rebar schematic whose dimensions
// carry parameter symbols) into the sketch window it is attached to, through
// the preview generators. Lengths in metres; drawing scales are the
// denominators N of 1:N.
#include "CKxDocument.h"

#include "CKmPoint3d.h"

class CKxProject;

class CGirderDeskDraw : public CKxDocument
{
public:
    // Drawing scales 1 and 3 at 100.
    CGirderDeskDraw();
    ~CGirderDeskDraw() override;

    // With a database: colour by layer and the drawing conditions of the
    // project's configuration. Without: the system error message.
    void InitDrawCondition();
    // Clears the sketch and draws item at origin. A positive *scale is used
    // as drawing scales 1 and 3; otherwise the item's default applies where
    // it has one and *scale receives the scale used (0 for an item that
    // draws nothing). Nothing without a sketch window or database. Always 0.
    int DrawItem(const CKmPoint3d& origin, int item, double* scale);
    // The sketch of an input sheet's page for item at its default scale:
    // as DrawItem, and also the mid-span diaphragm (7) and the bearing mesh
    // (25), which the main view leaves empty. zeroType >= 0 draws the zero
    // block (6) of that type instead of the project's. True when the
    // generator drew; nothing without a sketch window, database or project.
    bool DrawPageItem(const CKmPoint3d& origin, int item, int zeroType = -1);

    // Drawing scale 1, the scale of the item last drawn or asked for.
    double Scale() const { return m_dViewScale[0]; }

    CKxProject* m_pProject = nullptr; // not owned

private:
    // The item's default scale; 0 for items without one.
    static double DefaultScale(int item);
    // Whether the item draws anything.
    static bool DrawsSomething(int item);
    void Draw(const CKmPoint3d& origin, int item);
    bool DrawZeroBlock(const CKmPoint3d& origin, int zeroType);
    void DrawSection(const CKmPoint3d& origin, int item);
    void DrawPertain(const CKmPoint3d& origin, int item);
    void DrawRebar(const CKmPoint3d& origin, int item);
};
