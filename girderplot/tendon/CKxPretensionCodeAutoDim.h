#pragma once
// Places tendon code labels without overlap, in drawing units of the caller's
// drawing. Mode 0 stacks the codes of tendons at one x into a block standing
// on a level line and raises a block above any block placed before it;
// mode 2 hangs each block below its lowest anchor and lowers it below earlier
// blocks; both join a block to its anchors by a vertical leader with a tick
// at each anchor. Mode 1 writes each code along its own direction line,
// turned to read from left to right. Given a room, blocks and codes also
// keep clear of what it holds and stay on its page, and stand in it once
// placed. Everything goes onto the dimension layer in text style 2 with the
// leader sizes of the configuration (the rows of mode 1 with the rebar
// sizes). Plug-in only.
#include "CKxPretensionCodeDimCell.h"
#include "KxPlotBuild.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxDocument.h"

#include "CKmExtents3d.h"

#include <CArray.h>
#include <CString.h>

GIRDERPLOT_BEGIN_NAMESPACE

class KxLabelRoom;

class CKxPretensionCodeAutoDim : public CKxDocument
{
public:
    using CellArray = CArray<CKxPretensionCodeDimCell>;

    CKxPretensionCodeAutoDim() = default;
    ~CKxPretensionCodeAutoDim() override;

    // A copy of the cells; a run merges and reorders this copy.
    void SetCells(const CellArray& cells);
    void SetMode(int mode) { m_iMode = mode; }
    // Mode 0: the y of the level line; mode 2: the distance from a group's
    // lowest anchor down to the top of its block.
    void SetGap(double value) { m_dGap = value; }
    // Nonzero: codes at one anchor are joined by a blank, else by "|".
    void SetJoinWithSpace(int join) { m_iJoinWithSpace = join; }
    // The room the labels are seated in (null: none). A block whose place is
    // taken there steps further out from its anchors, then tries the other
    // side of its leader; an aligned code moves along its line, then off it.
    void SetRoom(KxLabelRoom* room) { m_pRoom = room; }
    // Lines a block's codes keep off (a view's chains; null: none), met only
    // where the block itself stands, not the room blocks side by side keep.
    void SetLineRoom(const KxLabelRoom* lines) { m_pLines = lines; }

    // 1 after placing; 0 for no cells or a mode other than 0, 1, 2 (nothing
    // drawn). A placer that did not take a document's settings
    // (InitByDocument) first sets up the drawing from the configuration it
    // holds; none reads a configuration file.
    int DoAutoDim();

    const CellArray& Cells() const { return m_arrCells; }
    const CArray<int>& Groups() const { return m_arrGroups; }
    int GetMode() const { return m_iMode; }
    double GetGap() const { return m_dGap; }

protected:
    void ClearGroups() { m_arrGroups.RemoveAll(); }
    void MergeCells();
    void SortCells(bool ascending);
    int GroupCells();
    int MajoritySide() const;
    // Modes 0 (upward) and 2 (downward).
    int PlaceBlocks(bool upward);
    int PlaceAligned();

    // Rows of a code (pieces between "|"); raises width to the widest row.
    int CountRows(const CString& code, double& width) const;
    double GetTextWidth(const CString& text) const;
    static int SplitRows(const CString& code, CStringArray& rows);

    // Leader x, far x, bottom and height of a group's block; `flipped`
    // turns the block to the other side of its leader.
    struct BlockShape
    {
        double x0 = 0.0;
        double x1 = 0.0;
        double y0 = 0.0;
        double h = 0.0;
    };
    BlockShape Shape(int s, int k, double y, bool upward, bool flipped = false) const;
    // The same shape at level y.
    static BlockShape AtLevel(BlockShape shape, double y, bool upward);
    static CKmExtents3d BoxOf(const BlockShape& shape);
    // The measured box of the group of k cells from s at level y.
    CKmExtents3d MeasureBlock(int s, int k, double y, bool upward, bool flipped = false) const;
    // Moves y until the measured box clears every placed box.
    double AvoidPlacedBlocks(const CKmExtents3d& box, double y, bool upward) const;
    // The block's place in the room from level y: y and flipped take it.
    void SeatBlock(int s, int k, bool upward, double& y, bool& flipped) const;
    // The drawn texts' union.
    CKmExtents3d DrawBlock(int s, int k, double y, bool upward, bool flipped = false);
    void RecordBlock(const CKmExtents3d& box, bool upward);

    CellArray m_arrCells;
    CArray<int> m_arrGroups;
    int m_iMode = 0;
    double m_dGap = 5.0;
    int m_iJoinWithSpace = 0;

private:
    // Boxes placed in the current run, ordered by bottom (up) or top (down).
    CArray<CKmExtents3d> m_arrPlaced;
    KxLabelRoom* m_pRoom = nullptr;
    const KxLabelRoom* m_pLines = nullptr;
};

GIRDERPLOT_END_NAMESPACE
#endif
