#include "platform/os/files.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace os {
namespace {

/// As the system allows in one path.
constexpr int kLinkLimit = 40;

/// What the system says of the file that `path` leads to, or of the open file `descriptor` other than AT_FDCWD.
std::optional<FileIdentity> identityOf(int descriptor, const char* path, bool* pipe = nullptr)
{
    struct statx status = {};
    // An empty path names nothing, as for stat(), unless it stands for an open file.
    const int flags = descriptor == AT_FDCWD ? 0 : AT_EMPTY_PATH;
    if (statx(descriptor, path, flags, STATX_TYPE | STATX_INO | STATX_BTIME, &status) != 0)
        return std::nullopt;
    if (pipe)
        *pipe = S_ISFIFO(status.stx_mode);
    const bool born = (status.stx_mask & STATX_BTIME) != 0;
    return FileIdentity{.device = makedev(status.stx_dev_major, status.stx_dev_minor),
                        .number = status.stx_ino,
                        .born =
                            born ? status.stx_btime.tv_sec * std::int64_t{1000000000} + status.stx_btime.tv_nsec : 0};
}

/// The folder part of a path, "." where it has none.
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

} // namespace

HeldFile::HeldFile(const QString& path) : m_descriptor(open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC)) {}

HeldFile::HeldFile(int descriptor)
{
    // Through the system's own link to the open file, which is opened again without access, as a path is.
    if (descriptor >= 0)
        m_descriptor = open(("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), O_PATH | O_CLOEXEC);
}

HeldFile::~HeldFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

std::optional<FileIdentity> HeldFile::identity(bool* pipe) const
{
    return m_descriptor < 0 ? std::nullopt : identityOf(m_descriptor, "", pipe);
}

bool HeldFile::isNamed() const
{
    struct stat status = {};
    return m_descriptor >= 0 && fstat(m_descriptor, &status) == 0 && status.st_nlink > 0;
}

WritableFile::~WritableFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool isRemoved(int handle)
{
    struct stat status = {};
    return handle >= 0 && fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 0;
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

namespace {

/// The file `name` leads to from the folder `base`, or from the working folder at AT_FDCWD.
bool isPipeAt(int base, const QByteArray& name)
{
    struct stat status = {};
    return fstatat(base, name.constData(), &status, 0) == 0 && S_ISFIFO(status.st_mode);
}

std::optional<FilePlace> placeAt(int base, QByteArray name)
{
    // Only the last part of the name is followed here; the system resolves the folders when it is asked about them.
    for (int links = 0; links < kLinkLimit; ++links) {
        struct stat status = {};
        if (fstatat(base, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode))
            break;
        char target[PATH_MAX];
        const ssize_t size = readlinkat(base, name.constData(), target, sizeof target);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target)
            break;
        const QByteArray leads(target, size);
        name = leads.startsWith('/') ? leads : folderOf(name) + '/' + leads;
    }
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray file = slash < 0 ? name : name.mid(slash + 1);
    const auto folder =
        file.isEmpty() || file == "." || file == ".." ? std::nullopt : identityOf(base, folderOf(name).constData());
    if (!folder)
        return std::nullopt;
    return FilePlace{.folder = *folder, .name = QFile::decodeName(file)};
}

int createAt(int base, const QByteArray& name)
{
    int descriptor = -1;
    do
        descriptor = openat(base, name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

} // namespace

bool isNamedPipe(const QString& path)
{
    return isPipeAt(AT_FDCWD, QFile::encodeName(path));
}

std::optional<FilePlace> filePlace(const QString& path)
{
    return placeAt(AT_FDCWD, QFile::encodeName(path));
}

WritableFile::WritableFile(const QString& path) : m_descriptor(createAt(AT_FDCWD, QFile::encodeName(path))) {}

HeldFile::HeldFile(const Folder& folder, const QString& name)
{
    // Never the folder itself, as an empty name would be.
    if (folder.isOpen() && !name.isEmpty())
        m_descriptor = openat(folder.m_descriptor, QFile::encodeName(name).constData(), O_PATH | O_CLOEXEC);
}

WritableFile::WritableFile(const Folder& folder, const QString& name)
    : m_descriptor(folder.isOpen() ? createAt(folder.m_descriptor, QFile::encodeName(name)) : -1)
{
}

Folder::Folder(const QString& path)
{
    m_given = path.left(path.lastIndexOf('/') + 1);
    m_descriptor = open(folderOf(QFile::encodeName(path)).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

Folder::~Folder()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

std::optional<FileIdentity> Folder::identity() const
{
    return isOpen() ? identityOf(m_descriptor, "") : std::nullopt;
}

std::optional<FilePlace> Folder::filePlace(const QString& name) const
{
    return isOpen() && !name.isEmpty() ? placeAt(m_descriptor, QFile::encodeName(name)) : std::nullopt;
}

bool Folder::isNamedPipe(const QString& name) const
{
    return isOpen() && !name.isEmpty() && isPipeAt(m_descriptor, QFile::encodeName(name));
}

QString Folder::pathOf(const QString& name) const
{
    // A removed folder has no link left, not even its own ".".
    struct stat status = {};
    const auto here = identity();
    if (!here || fstat(m_descriptor, &status) != 0 || status.st_nlink == 0 ||
        HeldFile(m_given.isEmpty() ? QStringLiteral(".") : m_given).identity() == here)
        return m_given + name;
    char target[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_descriptor);
    const ssize_t size = readlink(link.constData(), target, sizeof target);
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target || target[0] != '/')
        return m_given + name;
    const QString now = QFile::decodeName(QByteArray(target, size));
    return now.endsWith('/') ? now + name : now + '/' + name;
}

} // namespace os
