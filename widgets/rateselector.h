#pragma once

#include "common/bittiming.h"

#include <span>

class QComboBox;
class QLineEdit;
class QString;

/// A selector of bit rates, and the line beside it that shows the rate's timing word.
namespace rateselector {

using Presets = std::span<const bittiming::Preset>;

/// Lists the presets, and after them the entry for a word of the user's own.
void fill(QComboBox* selector, Presets presets, const QString& customText);

/// Shows a preset's word, read-only. The custom entry keeps the last word, as a start for the user's own.
void follow(QLineEdit* line, Presets presets, int index);

/// Selects the word's preset, or the custom entry when it has none.
void showWord(QComboBox* selector, QLineEdit* line, Presets presets, uint32_t word);

} // namespace rateselector
