#include "tarvelon/core/datahub.h"

DataHub& DataHub::instance()
{
    static DataHub hub;
    return hub;
}

bool DataHub::passesIdentifierFilter(std::uint32_t idWord) const
{
    return identifierFilter.get().passes(idWord);
}
