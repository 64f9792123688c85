#pragma once

#include <array>

/// The columns of the frame table.
namespace column {

enum : int { Num, Direction, Time, Name, Id, Count, Period, CanType, Format, Type, Length, Data, Channel, Total };

/// Which columns the user wants to see. It is stored in Config.ini and holds for all channel windows.
using Choice = std::array<bool, Total>;

Choice loadChoice();
void saveChoice(const Choice& choice);

} // namespace column
