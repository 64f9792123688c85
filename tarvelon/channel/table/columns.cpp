#include "tarvelon/channel/table/columns.h"

#include "common/configfile.h"

namespace column {

namespace {

QString key(int column)
{
    return QStringLiteral("SelectiveDisplay/data%1").arg(column);
}

} // namespace

Choice loadChoice()
{
    const ConfigFile stored;
    Choice choice;
    for (int column = 0; column < Total; ++column)
        choice[column] = stored.value(key(column)).toInt() != 0;
    return choice;
}

void saveChoice(const Choice& choice)
{
    ConfigFile stored;
    for (int column = 0; column < Total; ++column)
        stored.setValue(key(column), choice[column] ? 1 : 0);
}

} // namespace column
