#pragma once

#include "platform/os/language.h"

#include <QLocale>

// The language that the analyser shows. A window that handles QEvent::LanguageChange already sees the new one.
inline QLocale::Language currentUiLanguage()
{
    return os::language() == os::Language::Chinese ? QLocale::Chinese : QLocale::English;
}

inline bool isChineseUi()
{
    return currentUiLanguage() == QLocale::Chinese;
}
