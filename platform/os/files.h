#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace os {

/// One file on one drive, whatever the names by which it is reached. A drive gives the number of a deleted file to a
/// later one: the moment of its creation tells them apart, where the drive keeps it, and a file held open (HeldFile)
/// keeps its number wherever it does not.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::int64_t born = 0; ///< Nanoseconds since 1970 when it was created; 0 where the drive does not say.

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && number == other.number && (born == 0 || other.born == 0 || born == other.born);
    }
};

class Folder;

/// A file held open without access to what it holds: while it is held, the drive gives its number to no other file,
/// even once it has no name left.
class HeldFile
{
public:
    /// The file that `path` leads to, symbolic links followed; a named pipe is held without waiting for its reader.
    explicit HeldFile(const QString& path);
    /// The file `name` in the folder, wherever the folder lies by now; an empty name holds nothing.
    HeldFile(const Folder& folder, const QString& name);
    /// The file open at `descriptor`, which stays its owner's.
    explicit HeldFile(int descriptor);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    /// None where nothing was there. `pipe`, if given, tells whether it is a named pipe, asked at once.
    std::optional<FileIdentity> identity(bool* pipe = nullptr) const;
    /// Some name on the drive still leads to the file.
    bool isNamed() const;

private:
    int m_descriptor = -1;
};

/// `path` leads to a named pipe, whose opening for writing waits until a reader has opened it.
bool isNamedPipe(const QString& path);

/// Where a name leads: a folder, known by its identity, and the name in it. A file that is not there yet is created
/// at its place, where a symbolic link that leads nowhere yet, or a chain of them, would create it.
struct FilePlace {
    FileIdentity folder;
    QString name;

    bool operator==(const FilePlace& other) const = default;
};

/// The place of `path`, "." and ".." as the system resolves them; none where its folder is not there.
std::optional<FilePlace> filePlace(const QString& path);

/// A file opened for writing, and not emptied: whoever opens it may decide to leave it as it was.
class WritableFile
{
public:
    /// Creates the file where it is missing. A named pipe waits here for its reader.
    explicit WritableFile(const QString& path);
    /// The file `name` in the folder, wherever the folder lies by now.
    WritableFile(const Folder& folder, const QString& name);
    ~WritableFile();
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    /// The open file itself, held for as long as the hold lives, whatever becomes of this one.
    std::shared_ptr<const HeldFile> hold() const { return std::make_shared<const HeldFile>(m_descriptor); }
    /// Empties a plain file; a named pipe or a device is left as it is.
    bool empty();
    /// Gives the file up to its new owner, who closes it.
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor = -1;
};

/// The plain file open at `handle` has no name left on the drive: it was removed, or another file took its name. What
/// is written into it is lost. A named pipe or a device whose name went still reaches whoever holds it.
bool isRemoved(int handle);

/// Waits until what was written into the open file `handle` has reached the drive.
bool syncToDrive(int handle);

/// A folder held open: files are looked at and created in it by their names, wherever it has been moved and whatever
/// lies at its former path by now. Removed, it takes no new file.
class Folder
{
public:
    /// The folder in which `path` lies, as the system resolves it now; not open where there is none.
    explicit Folder(const QString& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    std::optional<FileIdentity> identity() const;
    /// As filePlace() and isNamedPipe() say of the name in it; HeldFile holds a file by its name in it.
    std::optional<FilePlace> filePlace(const QString& name) const;
    bool isNamedPipe(const QString& name) const;
    /// The path of `name` in it: as first given while the folder lies there, else where it lies now, and as given
    /// once the folder has gone.
    QString pathOf(const QString& name) const;

private:
    friend class HeldFile;
    friend class WritableFile;

    QString m_given; ///< The folder part of the path with its last "/", empty where it has none.
    int m_descriptor = -1;
};

} // namespace os
