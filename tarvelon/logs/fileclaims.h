#pragma once

#include "tarvelon/logs/filelook.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// Why a recording or a save does not take a file.
enum class FileRefusal {
    None,
    Format,   ///< The name ends in none of the formats.
    Recorded, ///< A recording writes the file or can come to.
    Saved,    ///< A save holds it.
};

/// The text of the box that tells why the file was refused, in the user's language. `ownMayHaveIt`: the window's own
/// stopped recording may be the one that holds the file; otherwise a recording refused is another window's.
QString refusalText(FileRefusal refusal, bool ownMayHaveIt = true);

class RecordingClaim;
class SaveHold;

/// Who may write which file, for the whole program: every recording from its choice until its writer has done, and
/// every save from its choice until it has put its file in place or given up. Each holds an entry for every file that
/// it writes or can come to write, known by the file itself where it exists, whatever its names, and otherwise by the
/// folder and the name where it would be created. A choice, each opening of a file of a recording's series and each
/// save come in through one acquire, and the token that it hands back ends the entries with it.
class FileClaims
{
public:
    static FileClaims& instance();

    /// Goes up as a writer begins and ends the opening of a file: a look made before may have missed that file.
    std::uint64_t generation() const { return m_generation.load(); }

    struct Choice {
        std::unique_ptr<RecordingClaim> claim; ///< None where refused.
        FileRefusal refusal = FileRefusal::None;
        /// The file waits for stopped recordings that still complete it or a file of the series, or can come to: the
        /// writer replaces it once they are done (RecordingClaim::waitForTurn()).
        bool behind = false;
    };
    /// A recording's choice of the file at `path`, as `look` found it. `giveWay` lets the frames go that the recording
    /// holds while it waits behind others for its file, once a later recording comes to wait for the very same file:
    /// together they hold no more than one. It is called on the choosing thread with the table locked.
    Choice claimRecording(const QString& path, const FileLook& look, std::function<void()> giveWay);
    /// A save's choice: none while a recording writes the file, completes it, waits to write it or can come to, or
    /// another save holds it; then `refusal`, if given, tells why.
    std::shared_ptr<SaveHold> holdForSave(const QString& path, const FileLook& look, FileRefusal* refusal);

    /// Moments in which a test acts, and which nothing else can reach: the file that a writer has just opened, before
    /// its identity is taken; a check that begins to wait for that; a choice that has looked at its path and not yet
    /// come to the table.
    struct Seams {
        std::function<void()> opened;
        std::function<void()> waits;
        std::function<void(const QString& path)> looked;
        /// A writer that has looked at the next file of its series and not yet come to the table with it.
        std::function<void()> taking;
        /// What a drive says of a file, as the table takes it: for a drive that keeps no moment of creation and gives a
        /// deleted file's number to a later one.
        std::function<void(os::FileIdentity&)> identity;
    };
    void setSeams(Seams seams);

    // Known only to the table's own code.
    struct Entry;
    struct Series;
    struct Save;

private:
    friend class RecordingClaim;
    friend class SaveHold;
    friend struct FileLook;

    struct Request;
    enum class Verdict;
    /// Everything that the table knows, reached only through locked().
    struct State {
        std::vector<Series*> series; ///< In the order of their choice.
        std::vector<Save*> saves;
    };
    /// The state with the table's lock held for as long as the view lives.
    class Locked
    {
    public:
        explicit Locked(FileClaims& claims) : m_lock(claims.m_mutex), m_state(claims.m_state), m_claims(claims) {}
        State* operator->() const { return &m_state; }
        State& operator*() const { return m_state; }
        /// Lets go of the lock until something changes in the table, or until the deadline.
        template <class Clock, class Duration>
        bool waitForChange(const std::chrono::time_point<Clock, Duration>& deadline)
        {
            return m_claims.m_changed.wait_until(m_lock, deadline) == std::cv_status::no_timeout;
        }
        template <class Predicate>
        void waitForChangeUntil(Predicate done)
        {
            m_claims.m_changed.wait(m_lock, done);
        }

    private:
        std::unique_lock<std::mutex> m_lock;
        State& m_state;
        FileClaims& m_claims;
    };

    FileClaims() = default;
    Locked locked() { return Locked(*this); }
    /// The one way in: looks again where the table has changed on the drive since `look`, waits while a file that
    /// another writer is creating may be the looked-at one, and decides.
    Verdict acquire(Locked& state, const Request& request, FileLook& look);
    /// A change that a waiting check or writer may be waiting for.
    void changed(const Locked& state);
    std::shared_ptr<const Seams> seams() const;

    mutable std::mutex m_seamsMutex;
    std::shared_ptr<const Seams> m_seams;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<std::uint64_t> m_generation = 0;
    State m_state;
};

/// A recording's entries, from its choice until its writer has done: the first file as the choice found it, every file
/// of its series that it opens, and, in CSV, the names of those to come. Only the writer's thread uses it, but for
/// stopped().
class RecordingClaim
{
public:
    ~RecordingClaim();
    RecordingClaim(const RecordingClaim&) = delete;
    RecordingClaim& operator=(const RecordingClaim&) = delete;

    /// The recording has stopped: a new choice of one of its files waits for it, where the file exists.
    void stopped();
    /// Until the stopped recordings that it waits for have done. True if one of them waited meanwhile for a reader of
    /// its named pipe.
    bool waitForTurn();
    /// Around the opening of a named pipe, which waits for the pipe's reader.
    void awaitReader(bool awaiting);
    /// Before the writer opens the next file of its series, with a look at its name, and once it has opened it, with
    /// the open file (`opened`), not yet emptied: whether it may write it. From the first of these until the writer
    /// has done, every check finds the file. Not while another writer holds or can come to create it, or a save holds
    /// it.
    bool take(const FileLook& look, bool opened);
    /// The writer has done: every entry goes.
    void end();

private:
    friend class FileClaims;
    explicit RecordingClaim(std::unique_ptr<FileClaims::Series> series);

    std::unique_ptr<FileClaims::Series> m_series;
};

/// A save's entry, from the choice until the save has put the file in place or given up.
class SaveHold
{
public:
    ~SaveHold();
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;

    /// The path as chosen.
    const QString& path() const { return m_path; }
    /// Runs `rename`, which puts the saved file in place, unless a recording holds the file there now: the recording
    /// would go on into a file that no name leads to. The rename is quick, and nobody takes the file meanwhile.
    bool replace(const std::function<bool()>& rename) const;

private:
    friend class FileClaims;
    SaveHold(const QString& path, std::unique_ptr<FileClaims::Save> save);

    const QString m_path;
    std::unique_ptr<FileClaims::Save> m_save;
};
