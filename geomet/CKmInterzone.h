#pragma once
// A closed real interval [start, end], the element of zone lists.

class CKmInterzone
{
public:
    CKmInterzone() = default;
    CKmInterzone(double a, double b) : start(a), end(b) {}

    void Set(double a, double b) { start = a; end = b; }
    // 1 when start <= x <= end (no tolerance), else 0.
    int InInterzone(double x) const { return (x < start || x > end) ? 0 : 1; }
    double Width() const { return end - start; }
    double Middle() const { return (end + start) * 0.5; }

    bool operator==(const CKmInterzone& o) const { return start == o.start && end == o.end; }

    double start = 0.0;
    double end = 0.0;
};
