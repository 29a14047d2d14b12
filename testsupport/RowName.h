#pragma once
// Names each case of a parameterised test after the `name` member of its row,
// so that failures read like PolylineOffset/HalfCircleInward:
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::ValuesIn(kRows), RowName());
#include <string>

struct RowName
{
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return std::string(info.param.name);
    }
};
