#include "animation/curve_catalogue.h"

#include <gtest/gtest.h>

#include <numbers>

namespace animation {
namespace {

struct CurveValueCase {
    std::int32_t Kind;
    double X;
    double Expected;
};

class CurveValueTest : public ::testing::TestWithParam<CurveValueCase> {};

// Each curve's formula and its factor of 20 at points where the value is known.
TEST_P(CurveValueTest, MatchesFormula) {
    const CurveEntry* curve = FindCurve(GetParam().Kind);
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(curve->Function(GetParam().X), GetParam().Expected, 1e-9);
}

constexpr double Pi = std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveValueTest,
    ::testing::Values(CurveValueCase{1, 0.0, 0.0}, CurveValueCase{1, Pi / 2, 20.0},
                      CurveValueCase{1, 0.03, 0.5999100040499132},
                      CurveValueCase{1, -Pi / 2, -20.0}, CurveValueCase{2, Pi / 4, 20.0},
                      CurveValueCase{2, -Pi / 4, -20.0},
                      CurveValueCase{2, 1.56, 1852.4099263340913}, CurveValueCase{3, Pi / 2, 40.0},
                      CurveValueCase{3, -Pi / 2, 0.0}, CurveValueCase{3, 4.0, 0.0},
                      CurveValueCase{4, 0.0, 0.0}, CurveValueCase{4, Pi, 40.0},
                      CurveValueCase{4, Pi / 3, -5.0}));

// The menu, the status line and the dots all read one table; its rows must be as designed.
TEST(CurveCatalogue, HoldsFourCurvesInMenuOrder) {
    struct Row {
        std::string_view MenuItemName;
        std::string_view Caption;
        Colour DotColour;
    };
    const Row expected[] = {
        {"fSinx1", "f=Sin(x)", 0x0000FF},
        {"ftgx1", "f=tg(x)", 0x008000},
        {"f2SinxIsinxI1", "f=Sin(x)+|sin(x)|", 0xFF0000},
        {"fcosxcosxcosx1", "f=cos(x)*cos(x)-cos(x)", 0x800080},
    };
    ASSERT_EQ(CurveCatalogue.size(), std::size(expected));
    for (std::size_t i = 0; i < CurveCatalogue.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CurveCatalogue[i].Kind, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(CurveCatalogue[i].MenuItemName, expected[i].MenuItemName);
        EXPECT_EQ(CurveCatalogue[i].Caption, expected[i].Caption);
        EXPECT_EQ(CurveCatalogue[i].DotColour, expected[i].DotColour);
        EXPECT_EQ(FindCurve(CurveCatalogue[i].Kind), &CurveCatalogue[i]);
    }
}

TEST(CurveCatalogue, FindsNothingOutsideOneToFour) {
    EXPECT_EQ(FindCurve(0), nullptr);
    EXPECT_EQ(FindCurve(5), nullptr);
    EXPECT_EQ(FindCurve(-1), nullptr);
}

} // namespace
} // namespace animation
