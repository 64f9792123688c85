#include "widgets/rateselector.h"

#include "common/hextext.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace rateselector {

constexpr int kWordDigits = 8;

void fill(QComboBox* selector, Presets presets, const QString& customText)
{
    for (const bittiming::Preset& preset : presets)
        selector->addItem(preset.name);
    selector->addItem(customText);
}

void follow(QLineEdit* line, Presets presets, int index)
{
    const bool isPreset = index >= 0 && index < std::ssize(presets);
    line->setReadOnly(isPreset);
    if (isPreset)
        line->setText(text::hex(presets[index].word, kWordDigits));
}

void showWord(QComboBox* selector, QLineEdit* line, Presets presets, uint32_t word)
{
    selector->setCurrentIndex(int(std::ranges::find(presets, word, &bittiming::Preset::word) - presets.begin()));
    line->setText(text::hex(word, kWordDigits));
}

} // namespace rateselector
