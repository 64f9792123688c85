#pragma once

/// One chart for all curves of a tile, or one for each. Project files store the numbers.
enum class LayoutMode { Merge = 0, List = 1 };
