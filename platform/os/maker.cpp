#include "platform/os/maker.h"

namespace os {

QString makerName(Language language)
{
    return language == Language::Chinese ? MAKER_NAME_ZH : MAKER_NAME;
}

QString makerLink()
{
    return QString(R"(<a href="%1">%1</a>)").arg(QString(MAKER_WEBSITE).toHtmlEscaped());
}

} // namespace os
