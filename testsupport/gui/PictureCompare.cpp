#include "PictureCompare.h"

#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

bool PictureDifference::Alike() const
{
    return sameSize && largestSpot <= kLargestSpeck &&
           static_cast<double>(differing) <= kScatteredShare * static_cast<double>(pixels);
}

PictureDifference ComparePictures(const wxImage& expected, const wxImage& picture)
{
    PictureDifference result;
    if (!expected.IsOk() || !picture.IsOk() || expected.GetSize() != picture.GetSize())
    {
        result.sameSize = false;
        return result;
    }
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    result.pixels = static_cast<long>(width) * height;
    const unsigned char* a = expected.GetData();
    const unsigned char* b = picture.GetData();
    std::vector<char> differs(static_cast<size_t>(result.pixels), 0);
    for (long i = 0; i < result.pixels; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(a[3 * i + c] - b[3 * i + c]) > kChannelTolerance)
            {
                differs[i] = 1;
                ++result.differing;
                break;
            }
    if (result.differing == 0)
        return result;

    // Spots: differing pixels joined within kSpotReach, found by a flood
    // from each pixel not yet in a spot, in reading order.
    std::vector<char> seen(differs.size(), 0);
    std::vector<long> stack;
    for (long start = 0; start < result.pixels; ++start)
    {
        if (!differs[start] || seen[start])
            continue;
        long size = 0;
        seen[start] = 1;
        stack.push_back(start);
        while (!stack.empty())
        {
            const long at = stack.back();
            stack.pop_back();
            ++size;
            const int x = static_cast<int>(at % width);
            const int y = static_cast<int>(at / width);
            for (int ny = std::max(0, y - kSpotReach); ny <= std::min(height - 1, y + kSpotReach); ++ny)
                for (int nx = std::max(0, x - kSpotReach); nx <= std::min(width - 1, x + kSpotReach); ++nx)
                {
                    const long near = static_cast<long>(ny) * width + nx;
                    if (differs[near] && !seen[near])
                    {
                        seen[near] = 1;
                        stack.push_back(near);
                    }
                }
        }
        if (size > result.largestSpot)
        {
            result.largestSpot = size;
            result.spotAt = wxPoint(static_cast<int>(start % width), static_cast<int>(start / width));
        }
    }
    return result;
}
