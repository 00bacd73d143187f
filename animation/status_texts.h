// The fixed texts of the status line, in UTF-8.
#pragma once

#include <string_view>

namespace animation {

inline constexpr int CaptionPanel = 0;
inline constexpr int XPanel = 1;
inline constexpr int YPanel = 2;
inline constexpr int SpeedPanel = 3;
inline constexpr int CreditPanel = 4;

inline constexpr std::string_view XPrefix = "X=";
inline constexpr std::string_view YPrefix = "Y=";
inline constexpr std::string_view SpeedPrefix = "Скорость=";
inline constexpr std::string_view CreditLine = "Программа команды graphpen";

} // namespace animation
