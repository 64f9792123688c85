#pragma once

namespace os {

/// The numbers are those that "Config.ini" stores.
enum class Language { Chinese = 0, English = 1 };

/// The language that the program shows; English until set. Safe from any thread.
Language language();

/// Installs or removes the Chinese catalogues: those linked into the program, and Qt's own for its buttons and
/// dialogs. When the language changes, every widget gets a QEvent::LanguageChange from the event loop.
void setLanguage(Language language);

} // namespace os
