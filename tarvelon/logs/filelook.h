#pragma once

#include "platform/os/files.h"

#include <cstdint>
#include <memory>
#include <optional>

/// What the system says of a chosen name, asked once for all the comparisons of a choice: the file that it leads to,
/// held so that its number stays its own, and where that file lies or would be created.
struct FileLook {
    explicit FileLook(const QString& path);
    /// Of the file `name` in the folder, wherever the folder lies by now.
    FileLook(const os::Folder& folder, const QString& name);
    /// Of a file that a writer has open, as it lies at `place`.
    FileLook(std::shared_ptr<const os::HeldFile> held, std::optional<os::FilePlace> place);

    std::shared_ptr<const os::HeldFile> held; ///< None where nothing was there.
    std::optional<os::FileIdentity> identity;
    std::optional<os::FilePlace> place;
    bool csv = false;  ///< Goes on in later files "name-1.csv" and so on, if recorded.
    bool pipe = false; ///< A named pipe, which is there before a writer opens it and stays as it is.
    /// The count of the files that writers had come to open when the look was made (FileClaims::generation()).
    std::uint64_t generation = 0;

private:
    /// What the system says of `name`, held as `file` and lying at `at`.
    void asked(std::shared_ptr<const os::HeldFile> file, std::optional<os::FilePlace> at, const QString& name);
};
