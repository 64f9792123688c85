#include "tarvelon/logs/fileclaims.h"

#include "tarvelon/logs/logformat.h"
#include "tarvelon/logs/writing/fileseries.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>

namespace {

/// How long a check waits for a writer to open a file that may be the checked one: an opening takes far less.
constexpr std::chrono::seconds kOpeningWait{1};
/// The files of a running series that stay its own once written, newest first: each holds one descriptor.
constexpr std::size_t kKeptFiles = 64;

} // namespace

QString refusalText(FileRefusal refusal, bool ownMayHaveIt)
{
    switch (refusal) {
    case FileRefusal::Recorded:
        return ownMayHaveIt
                   ? QCoreApplication::translate("FileClaims",
                                                 "This file is being recorded. Please choose another file.")
                   : QCoreApplication::translate(
                         "FileClaims", "This file is being recorded by another window. Please choose another file.");
    case FileRefusal::Saved:
        return QCoreApplication::translate("FileClaims", "This file is being saved. Please choose another file.");
    case FileRefusal::Format:
    case FileRefusal::None:
        break;
    }
    return QCoreApplication::translate("FileClaims", "File format is incorrect");
}

/// One file of a claim.
struct FileClaims::Entry {
    std::optional<os::FileIdentity> identity; ///< None while its writer creates it, or where nothing was there.
    std::optional<os::FilePlace> place;       ///< Where it lay, or would be created, when it was claimed.
    std::shared_ptr<const os::HeldFile> held; ///< Keeps the identity's number the file's own.
    bool open = false;                        ///< Its writer holds it open.

    /// The identity stands for the file while it has a name or its writer holds it open: a number that the drive
    /// gives again is another file's. Asked only where the identity meets a look.
    bool stands() const { return open || !held || held->isNamed(); }
    bool isFile(const FileLook& look) const { return look.identity && identity == look.identity && stands(); }
    bool isAt(const FileLook& look) const { return look.place && place == look.place; }
};

struct FileClaims::Series {
    std::optional<os::FilePlace> first; ///< Where the first file lay or would be created, at the choice.
    Entry chosen;                       ///< The first file as the choice found it, until it is opened.
    bool csv = false;                   ///< Goes on in later files.
    qint64 begun = 0;                   ///< The files whose opening has begun; the next one takes this number.
    std::vector<Entry> files;           ///< Those it has opened, oldest first; the last one it writes.
    bool creating = false;              ///< The last one is being opened, and its identity is not known yet.
    bool stopped = false;
    std::function<void()> giveWay;
    /// The earlier recordings of a file of its series, which it waits for.
    std::vector<const Series*> behind;
    bool waiting = false;         ///< Until its turn comes.
    bool awaitingReader = false;  ///< Opens a named pipe, and waits for its reader.
    bool waitedForReader = false; ///< One that it waits for awaited a reader meanwhile.
    bool ended = false;
};

struct FileClaims::Save {
    Entry entry;
};

enum class FileClaims::Verdict {
    Free,
    Behind,   ///< After stopped recordings that are still completing the file, or a file of the series.
    Recorded, ///< A recording writes it or can come to; or a stopped one is yet to create it.
    Saved,
};

struct FileClaims::Request {
    enum class Kind {
        Choice, ///< A recording's start.
        Open,   ///< A writer's opening of a file of its series.
        Save,   ///< A save's choice.
        Commit, ///< A save that puts its file in place.
    };
    Kind kind;
    QString path;
    const Series* self = nullptr;
    const Entry* opening = nullptr;          ///< For an open: the file being opened, which is the series' own.
    std::vector<Series*>* earlier = nullptr; ///< For a choice: those that it comes behind.
};

namespace {

/// How a look meets a series' entries.
enum class Meeting {
    None,
    Creating, ///< It creates a file elsewhere that may be this one.
    Place,    ///< It can come to create the file at this place.
    File,     ///< It holds the file.
};

} // namespace

/// The series writes the looked-at file, or can come to in its series.
static Meeting meeting(const FileClaims::Series& series, const FileLook& look);

FileClaims& FileClaims::instance()
{
    static FileClaims claims;
    return claims;
}

void FileClaims::setSeams(Seams seams)
{
    std::scoped_lock lock(m_seamsMutex);
    m_seams = std::make_shared<const Seams>(std::move(seams));
}

std::shared_ptr<const FileClaims::Seams> FileClaims::seams() const
{
    std::scoped_lock lock(m_seamsMutex);
    return m_seams;
}

void FileClaims::changed(const Locked& /*state*/)
{
    ++m_generation;
    m_changed.notify_all();
}

FileLook::FileLook(const QString& path)
{
    // Before the system is asked: what changes after this is seen at the table.
    generation = FileClaims::instance().generation();
    asked(std::make_shared<const os::HeldFile>(path), os::filePlace(path), path);
}

FileLook::FileLook(const os::Folder& folder, const QString& name)
{
    generation = FileClaims::instance().generation();
    asked(std::make_shared<const os::HeldFile>(folder, name), folder.filePlace(name), name);
}

void FileLook::asked(std::shared_ptr<const os::HeldFile> file, std::optional<os::FilePlace> at, const QString& name)
{
    held = std::move(file);
    identity = held->identity(&pipe);
    if (!identity)
        held.reset();
    place = std::move(at);
    csv = logFormatOf(name) == LogFormat::Csv;
    if (const auto seams = FileClaims::instance().seams(); identity && seams && seams->identity)
        seams->identity(*identity);
}

FileLook::FileLook(std::shared_ptr<const os::HeldFile> file, std::optional<os::FilePlace> at)
    : held(std::move(file)), place(std::move(at))
{
    FileClaims& claims = FileClaims::instance();
    generation = claims.generation();
    identity = held ? held->identity(&pipe) : std::nullopt;
    if (const auto seams = claims.seams(); identity && seams && seams->identity)
        seams->identity(*identity);
}

static Meeting meeting(const FileClaims::Series& series, const FileLook& look)
{
    Meeting met = Meeting::None;
    for (std::size_t n = 0; n < series.files.size(); ++n) {
        const FileClaims::Entry& file = series.files[n];
        if (series.creating && n + 1 == series.files.size()) {
            // Whatever lies at its place is what it opens; a file elsewhere may be the new one by another name.
            if (file.isAt(look))
                return Meeting::Place;
            if (look.identity)
                met = Meeting::Creating;
        } else if (file.isFile(look)) {
            return Meeting::File;
        }
    }
    // Until the first file is opened.
    if (series.chosen.isFile(look))
        return Meeting::File;
    if (series.begun == 0 && series.chosen.isAt(look))
        return Meeting::Place;
    // The later files of a CSV series, from the next one on: the first file is number 0.
    if (series.csv && look.place && series.first && look.place->folder == series.first->folder) {
        const auto number = laterNumber(look.place->name, series.first->name);
        if (number && *number >= std::max<qint64>(1, series.begun))
            return Meeting::Place;
    }
    return met;
}

/// A CSV recording into the looked-at file would come to the series' first name as one of its later files.
static bool reachesFirstFile(const FileClaims::Series& series, const FileLook& look)
{
    return look.csv && look.place && series.first && look.place->folder == series.first->folder &&
           laterNumber(series.first->name, look.place->name);
}

FileClaims::Verdict FileClaims::acquire(Locked& state, const Request& request, FileLook& look)
{
    using Kind = Request::Kind;
    const auto deadline = std::chrono::steady_clock::now() + kOpeningWait;
    for (;;) {
        // A writer may have created, or begun to create, the looked-at file since the look: the system is asked
        // again, here, where no writer can begin meanwhile. That lasts no longer than a look.
        if (request.kind != Kind::Open && look.generation != generation())
            look = FileLook(request.path);
        bool creating = false;
        bool saved = false;
        if (request.earlier)
            request.earlier->clear();
        for (const Save* save : state->saves)
            saved |= request.kind != Kind::Commit && (save->entry.isFile(look) || save->entry.isAt(look));
        if (saved && request.kind != Kind::Save)
            return Verdict::Saved;
        for (Series* series : state->series) {
            if (series == request.self) {
                // A series never writes one of its own earlier files again.
                const bool again =
                    request.kind == Kind::Open && std::ranges::any_of(series->files, [&](const Entry& file) {
                        return &file != request.opening && file.isFile(look);
                    });
                if (again)
                    return Verdict::Recorded;
                continue;
            }
            // Those that wait behind the writer come to the file after it.
            if (request.kind == Kind::Open && std::ranges::find(series->behind, request.self) != series->behind.end())
                continue;
            const Meeting met = meeting(*series, look);
            creating |= met == Meeting::Creating;
            const bool writes = met == Meeting::File || met == Meeting::Place;
            switch (request.kind) {
            case Kind::Open:
            case Kind::Save:
                if (writes)
                    return Verdict::Recorded;
                break;
            case Kind::Commit:
                if (met == Meeting::File)
                    return Verdict::Recorded;
                break;
            case Kind::Choice:
                if (!writes && !reachesFirstFile(*series, look))
                    break;
                // Nobody agreed to replace a file that a stopped recording is yet to create.
                if (!series->stopped || (writes && !look.identity))
                    return Verdict::Recorded;
                request.earlier->push_back(series);
                break;
            }
        }
        if (saved)
            return Verdict::Saved;
        // An opening writer finds out for itself once it has its file, and a check of its own waits for nobody.
        if (!creating || request.kind == Kind::Open)
            return request.earlier && !request.earlier->empty() ? Verdict::Behind : Verdict::Free;
        if (const auto seams = this->seams(); seams && seams->waits)
            seams->waits();
        if (!state.waitForChange(deadline))
            return Verdict::Recorded;
    }
}

FileClaims::Choice FileClaims::claimRecording(const QString& path, const FileLook& given, std::function<void()> giveWay)
{
    if (const auto seams = this->seams(); seams && seams->looked)
        seams->looked(path);
    std::vector<Series*> earlier;
    FileLook look = given;
    Locked state = locked();
    const Verdict verdict = acquire(state, {.kind = Request::Kind::Choice, .path = path, .earlier = &earlier}, look);
    if (verdict == Verdict::Recorded || verdict == Verdict::Saved)
        return {.refusal = verdict == Verdict::Saved ? FileRefusal::Saved : FileRefusal::Recorded};
    // The recordings that wait for this very file hold the waiting limit together, and each would be replaced by the
    // next: the earlier ones' frames give way to this one's.
    for (Series* series : earlier) {
        const bool sameFile =
            (look.identity && series->chosen.identity == look.identity) || (look.place && series->first == look.place);
        if (series->waiting && sameFile && series->giveWay)
            series->giveWay();
    }
    auto series = std::make_unique<Series>();
    series->first = look.place;
    series->chosen = {.identity = look.identity, .place = look.place, .held = look.held};
    series->csv = look.csv;
    series->giveWay = std::move(giveWay);
    series->behind.assign(earlier.begin(), earlier.end());
    series->waitedForReader = std::ranges::any_of(earlier, [](const Series* other) { return other->awaitingReader; });
    series->waiting = !earlier.empty();
    state->series.push_back(series.get());
    return {.claim = std::unique_ptr<RecordingClaim>(new RecordingClaim(std::move(series))),
            .behind = verdict == Verdict::Behind};
}

std::shared_ptr<SaveHold> FileClaims::holdForSave(const QString& path, const FileLook& given, FileRefusal* refusal)
{
    FileLook look = given;
    Locked state = locked();
    const Verdict verdict = acquire(state, {.kind = Request::Kind::Save, .path = path}, look);
    if (verdict != Verdict::Free) {
        if (refusal)
            *refusal = verdict == Verdict::Saved ? FileRefusal::Saved : FileRefusal::Recorded;
        return nullptr;
    }
    auto save =
        std::make_unique<Save>(Save{.entry = {.identity = look.identity, .place = look.place, .held = look.held}});
    state->saves.push_back(save.get());
    return std::shared_ptr<SaveHold>(new SaveHold(path, std::move(save)));
}

RecordingClaim::RecordingClaim(std::unique_ptr<FileClaims::Series> series) : m_series(std::move(series)) {}

RecordingClaim::~RecordingClaim()
{
    end();
}

void RecordingClaim::stopped()
{
    auto state = FileClaims::instance().locked();
    m_series->stopped = true;
}

bool RecordingClaim::waitForTurn()
{
    auto state = FileClaims::instance().locked();
    // Each earlier one leaves the list as it ends.
    state.waitForChangeUntil([this] { return m_series->behind.empty(); });
    m_series->waiting = false;
    return m_series->waitedForReader;
}

void RecordingClaim::awaitReader(bool awaiting)
{
    auto state = FileClaims::instance().locked();
    m_series->awaitingReader = awaiting;
    for (FileClaims::Series* other : state->series)
        other->waitedForReader |= awaiting && std::ranges::find(other->behind, m_series.get()) != other->behind.end();
}

bool RecordingClaim::take(const FileLook& given, bool opened)
{
    FileClaims& claims = FileClaims::instance();
    FileClaims::Series& series = *m_series;
    if (const auto seams = claims.seams(); seams && (opened ? seams->opened : seams->taking))
        (opened ? seams->opened : seams->taking)();
    FileLook look = given;
    auto state = claims.locked();
    if (!opened) {
        // The writer opens the first file's folder after the choice: a folder that has taken the chosen one's name
        // meanwhile is not where the choice holds the file and its later ones.
        if (series.begun == 0 && look.place != series.first)
            return false;
        // The earlier files are written and closed: each stays the series' own while a name leads to it.
        for (FileClaims::Entry& file : series.files)
            file.open = false;
        std::erase_if(series.files, [](const FileClaims::Entry& file) { return !file.stands(); });
        if (series.files.size() >= kKeptFiles)
            series.files.erase(series.files.begin(), series.files.end() - (kKeptFiles - 1));
    }
    const FileClaims::Verdict verdict =
        claims.acquire(state,
                       {.kind = FileClaims::Request::Kind::Open,
                        .self = &series,
                        .opening = opened && !series.files.empty() ? &series.files.back() : nullptr},
                       look);
    if (!opened) {
        if (verdict != FileClaims::Verdict::Free)
            return false;
        // From now on every check finds it at its place, and one that finds a file elsewhere waits for its identity.
        // A named pipe is there already, and stays as it is.
        series.files.push_back({.identity = look.pipe ? look.identity : std::nullopt,
                                .place = look.place,
                                .held = look.pipe ? look.held : nullptr,
                                .open = true});
        series.creating = !look.pipe;
        ++series.begun;
        claims.changed(state);
        return true;
    }
    FileClaims::Entry& file = series.files.back();
    series.creating = false;
    if (verdict != FileClaims::Verdict::Free) {
        series.files.pop_back();
        claims.changed(state);
        return false;
    }
    file.identity = look.identity;
    file.held = look.held;
    if (look.place)
        file.place = look.place;
    if (series.files.size() == 1)
        series.chosen = {};
    claims.changed(state);
    return true;
}

void RecordingClaim::end()
{
    FileClaims& claims = FileClaims::instance();
    // Its files are let go of once the table no longer knows them: a finished recording holds none.
    std::vector<FileClaims::Entry> files;
    FileClaims::Entry chosen;
    auto state = claims.locked();
    if (std::exchange(m_series->ended, true))
        return;
    std::erase(state->series, m_series.get());
    for (FileClaims::Series* other : state->series)
        std::erase(other->behind, m_series.get());
    files.swap(m_series->files);
    std::swap(chosen, m_series->chosen);
    claims.changed(state);
}

SaveHold::SaveHold(const QString& path, std::unique_ptr<FileClaims::Save> save) : m_path(path), m_save(std::move(save))
{
}

SaveHold::~SaveHold()
{
    FileClaims& claims = FileClaims::instance();
    auto state = claims.locked();
    std::erase(state->saves, m_save.get());
    claims.changed(state);
}

bool SaveHold::replace(const std::function<bool()>& rename) const
{
    FileClaims& claims = FileClaims::instance();
    auto state = claims.locked();
    // Looked at with the table locked, so that no writer takes the file between the look and the rename: the saved
    // file has reached the drive before, and the rename is quick.
    FileLook look(m_path);
    if (claims.acquire(state, {.kind = FileClaims::Request::Kind::Commit, .path = m_path}, look) !=
        FileClaims::Verdict::Free)
        return false;
    return rename();
}
