#pragma once

#include <QLocale>

// The analyser's interface language, QLocale::Chinese or QLocale::English. The main window sets it before it changes
// the translation, so a window that handles QEvent::LanguageChange already sees the new value. GUI thread only.
inline QLocale::Language currentUiLanguage = QLocale::Chinese;

inline bool isChineseUi()
{
    return currentUiLanguage == QLocale::Chinese;
}
