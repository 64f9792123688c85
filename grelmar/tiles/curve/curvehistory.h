#pragma once

/// The newest points that one curve of a tile keeps; older ones give way, so that a long run has bounded memory.
constexpr int kCurveHistory = 200000;
