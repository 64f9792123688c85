#include "tarvelon/shell/theme.h"

#include "platform/fanwick/colors.h"

#include <QSettings>

Theme loadTheme()
{
    QSettings file("theme.ini", QSettings::IniFormat);
    file.beginGroup("Colors");
    const auto read = [&](const char* key, QColor& color) {
        if (const QColor stored = fanwick::argbToColor(file.value(key).toString()); stored.isValid())
            color = stored;
    };

    Theme theme;
    read("FancyBarHoverColor", theme.hover);
    read("FancyBarPressColor", theme.press);
    read("FancyBarTextColor", theme.text);
    read("FancyBarBackgroundColor", theme.background);
    return theme;
}
