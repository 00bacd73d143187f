/*
 * Builds the help text as data: a title and five blocks in reading order. The curve items are
 * taken from the catalogue, so a curve added there is listed without a change here.
 */
#include "window/help_page.h"

#include "animation/curve_catalogue.h"
#include "window/user_texts.h"

#include <array>
#include <string>

namespace {

// The keys the animation steers by, in the order of UserTexts::Keys.
constexpr std::array<char, 6> SteeringKeys{'e', 'r', 'a', 'd', 'w', 's'};

} // namespace

THelpPage HelpPage(const UserTexts& texts) {
    THelpBlock menu{texts.HelpMenu, {}, {}};
    for (const animation::CurveEntry& curve : animation::CurveCatalogue) {
        menu.Items.emplace_back(curve.Caption);
    }
    THelpBlock keys{texts.HelpKeys, {}, {}};
    // One index reads both arrays, so their orders must agree: i = 2 pairs 'a' with the text "pen
    // left".
    for (std::size_t i = 0; i < SteeringKeys.size(); ++i) {
        keys.Keys.emplace_back(std::string(1, SteeringKeys[i]), texts.Keys[i]);
    }
    return {texts.HelpTitle,
            {std::move(menu),
             {texts.HelpMenuKeys, {}, {}},
             std::move(keys),
             {texts.LatinLayout, {}, {}},
             {texts.HelpClosing, {}, {}}}};
}
