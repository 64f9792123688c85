#pragma once

#include "platform/os/files.h"

#include <optional>

/// What the system says of a chosen name, asked once for all the comparisons of a choice: the file that it leads to,
/// and where that file lies or would be created.
struct FileLook {
    explicit FileLook(const QString& path);
    FileLook(std::optional<os::FileIdentity> identity, std::optional<os::FilePlace> place)
        : identity(identity), place(std::move(place))
    {
    }

    std::optional<os::FileIdentity> identity;
    std::optional<os::FilePlace> place;
    bool csv = false; ///< Goes on in later files "name-1.csv" and so on, if recorded.
};
