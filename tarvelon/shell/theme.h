#pragma once

#include <QColor>

/// The colours of the main window's title bar.
struct Theme {
    QColor hover{255, 255, 255, 50};
    QColor press{0, 0, 0, 50};
    QColor text{255, 255, 255, 255};
    QColor background{0, 100, 200, 100};
};

/// From "theme.ini" in the current directory. A colour that the file does not give keeps its default.
Theme loadTheme();
