#pragma once

#include "platform/os/language.h"

#include <QString>

// Who made the suite, for its about boxes. The build options SUITE_MAKER_* set these.
namespace os {

QString makerName(Language language);
/// The address of the maker's web site as a rich-text link.
QString makerLink();

} // namespace os
