#pragma once
// Compares a screenshot with its reference picture so that anti-aliasing
// noise of the same picture passes and a changed text or number fails: a
// pixel differs when a channel is off by more than kChannelTolerance, the
// differing pixels close to each other form a spot, and the picture differs
// from the reference when one spot is larger than a speck or when the specks
// cover more than a small share of the picture.
#include <wx/gdicmn.h>

class wxImage;

struct PictureDifference
{
    bool sameSize = true;
    long differing = 0;   // pixels with a channel off by more than kChannelTolerance
    long largestSpot = 0; // differing pixels of the largest spot
    wxPoint spotAt;       // the first pixel (in reading order) of that spot
    long pixels = 0;      // pixels of the picture

    // The rules below: same size, no spot over kLargestSpeck pixels and the
    // differing pixels at most kScatteredShare of the picture.
    bool Alike() const;
};

// Anti-aliased edges of the same text may shade differently on another run
// or server; a glyph's stroke against its background differs by far more.
constexpr int kChannelTolerance = 40;
// Differing pixels this close (in pixels, either axis) belong to one spot, so
// that the strokes of one changed glyph count together.
constexpr int kSpotReach = 2;
// The largest spot of noise that still passes. The smallest change of a digit
// of the toolkit's fonts and of the sketch's stroke font makes a spot of at
// least twice as many pixels.
constexpr long kLargestSpeck = 4;
// Specks scattered over the picture pass up to this share of its pixels.
constexpr double kScatteredShare = 0.001;

// How the picture differs from the expected one (both RGB; alpha ignored).
PictureDifference ComparePictures(const wxImage& expected, const wxImage& picture);
