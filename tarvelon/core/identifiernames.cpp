#include "tarvelon/core/identifiernames.h"

IdentifierLabel IdentifierLabel::find(const NameMap& names, uint id)
{
    const auto entry = names.constFind(id);
    return entry == names.cend() ? IdentifierLabel() : fromMapValue(*entry);
}

IdentifierLabel IdentifierLabel::fromMapValue(const QString& value)
{
    // The name may hold colons itself.
    const int separator = value.lastIndexOf(QLatin1Char(':'));
    if (separator < 0)
        return {value};
    return {value.left(separator), value.midRef(separator + 1).toUInt(nullptr, 16) | kBlack};
}

QString IdentifierLabel::toMapValue() const
{
    return name + QLatin1Char(':') + colourText();
}

QString IdentifierLabel::colourText() const
{
    return QString::number(argb | kBlack, 16);
}
