#include "tarvelon/core/datahub.h"

DataHub& DataHub::instance()
{
    static DataHub hub;
    return hub;
}
