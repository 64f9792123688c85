#include "platform/os/files.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {

/// As the system allows in one path.
constexpr int kLinkLimit = 40;

std::optional<FileIdentity> identityOf(const struct stat& status)
{
    return FileIdentity{.device = static_cast<std::uint64_t>(status.st_dev),
                        .number = static_cast<std::uint64_t>(status.st_ino),
                        .names = static_cast<std::uint64_t>(status.st_nlink)};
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
    return identityOf(status);
}

bool isNamedPipe(const QString& path)
{
    struct stat status = {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

std::optional<FilePlace> filePlace(const QString& path)
{
    QByteArray name = QFile::encodeName(path);
    // Only the last part of the name is followed here; the system resolves the folders when it is asked about them.
    for (int links = 0; links < kLinkLimit; ++links) {
        struct stat status = {};
        if (lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        char target[PATH_MAX];
        const ssize_t size = readlink(name.constData(), target, sizeof target);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target)
            break;
        const QByteArray leads(target, size);
        name = leads.startsWith('/') ? leads : folderOf(name) + '/' + leads;
    }
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray file = slash < 0 ? name : name.mid(slash + 1);
    struct stat folder = {};
    if (file.isEmpty() || file == "." || file == ".." || stat(folderOf(name).constData(), &folder) != 0)
        return std::nullopt;
    return FilePlace{.folder = *identityOf(folder), .name = QFile::decodeName(file)};
}

WritableFile::WritableFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    do
        m_descriptor = open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    while (m_descriptor < 0 && errno == EINTR);
}

WritableFile::~WritableFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

std::optional<FileIdentity> WritableFile::identity() const
{
    struct stat status = {};
    if (m_descriptor < 0 || fstat(m_descriptor, &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

bool syncToDrive(int handle)
{
    return handle >= 0 && fsync(handle) == 0;
}

bool WritableFile::empty()
{
    struct stat status = {};
    if (m_descriptor < 0 || fstat(m_descriptor, &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) || ftruncate(m_descriptor, 0) == 0;
}

} // namespace os
