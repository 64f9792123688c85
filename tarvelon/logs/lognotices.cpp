#include "tarvelon/logs/lognotices.h"

QString LogNotices::unreadableFrames(std::uint64_t lines)
{
    return lines == 1 ? tr("1 frame in the file could not be read and was skipped.")
                      : tr("%1 frames in the file could not be read and were skipped.").arg(lines);
}
