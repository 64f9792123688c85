#include "platform/os/files.h"

#include <QDir>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {

/// As the system allows in one path.
constexpr int kLinkLimit = 40;

std::optional<QString> realPath(const QByteArray& path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.constData(), nullptr), &std::free);
    return resolved ? std::optional(QFile::decodeName(resolved.get())) : std::nullopt;
}

/// The folder part of a path, "." where it has none.
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

} // namespace

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{.device = static_cast<std::uint64_t>(status.st_dev),
                        .number = static_cast<std::uint64_t>(status.st_ino),
                        .names = static_cast<std::uint64_t>(status.st_nlink)};
}

QString canonicalPlace(const QString& path)
{
    QByteArray name = QFile::encodeName(path);
    for (int links = 0; links < kLinkLimit; ++links) {
        if (const auto resolved = realPath(name))
            return *resolved;
        char target[PATH_MAX];
        const ssize_t size = readlink(name.constData(), target, sizeof target);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target)
            break;
        const QByteArray leads(target, size);
        name = leads.startsWith('/') ? leads : folderOf(name) + '/' + leads;
    }
    const qsizetype slash = name.lastIndexOf('/');
    const QString file = QFile::decodeName(slash < 0 ? name : name.mid(slash + 1));
    if (const auto folder = realPath(folderOf(name)); folder && !file.isEmpty())
        return *folder == "/" ? "/" + file : *folder + '/' + file;
    return QDir::cleanPath(QDir::current().absoluteFilePath(QFile::decodeName(name)));
}

QStringList entryNames(const QString& folder, const QString& prefix)
{
    // By the bytes of each name, without a look at the file: a folder can hold very many.
    const auto close = [](DIR* folder) { closedir(folder); };
    const std::unique_ptr<DIR, decltype(close)> entries(opendir(QFile::encodeName(folder).constData()), close);
    const QByteArray start = QFile::encodeName(prefix);
    QStringList names;
    if (!entries)
        return names;
    while (const dirent* entry = readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(std::string_view(start.constData(), start.size())) && name != "." && name != "..")
            names.append(QFile::decodeName(entry->d_name));
    }
    return names;
}

} // namespace os
