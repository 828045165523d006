#include "platform/data/Shipped.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/data/Value.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>

namespace Platform::Shipped {

namespace {

struct Listed {
    uint64_t size = 0;
    // The 32 bytes of the digest.
    std::string digest;
};

// What is wrong with a file that has been hashed: no problem when nothing is. One with fewer bytes than listed was cut
// short, and is told so however it is read.
struct Verdict {
    std::string problem;
    FaultKind kind = FaultKind::Damaged;
};

// A file that still has to be hashed, by its path under the share folder.
struct Pending {
    std::string file;
    Listed listed;
};

// What is known of the share folder's files in this run.
struct State {
    State() {
        share = (Engine::IsRunning() ? Engine::Current().GetOptions().shareFolder : Engine::DefaultShareFolder())
                    .lexically_normal();
        if (!share.has_filename())
            share = share.parent_path();
    }

    std::filesystem::path share;
    bool loaded = false;
    // Whether the share folder is a developer's or a test's.
    bool marked = false;
    bool hasList = false;
    // What is wrong with the list, which every file that it would check then names.
    std::optional<ContentError> listFault;
    std::unordered_map<std::string, Listed> listed;
    // Whether a top-level file or folder is a link, by its name; asked only in a marked folder.
    std::unordered_map<std::string, bool> linked;
    std::unordered_map<std::string, Verdict> verdicts;
    // The faults of damaged files that were read all the same, in the order read.
    std::vector<ContentError> damage;
};

// Guards the state, which the threads that decode pictures share with the main thread. The lock itself is no state
// of a run, so it outlives engines.
std::mutex& Lock() {
    static std::mutex& mutex = *new std::mutex;
    return mutex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() != 64)
        return std::nullopt;
    std::string bytes(32, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned value = 0;
        if (std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value, 16).ptr != hex.data() + 2 * i + 2)
            return std::nullopt;
        bytes[i] = static_cast<char>(value);
    }
    return bytes;
}

// A line is "<SHA-256 in hex> <size in bytes> <path under the share folder>".
std::optional<std::pair<std::string, Listed>> ParseLine(std::string_view line) {
    Listed listed;
    const auto digest = FromHex(line.substr(0, 64));
    const char* const lineEnd = line.data() + line.size();
    std::from_chars_result size{lineEnd, std::errc::invalid_argument};
    if (digest && line.size() > 65 && line[64] == ' ')
        size = std::from_chars(line.data() + 65, lineEnd, listed.size);
    if (size.ec != std::errc() || size.ptr + 1 >= lineEnd || *size.ptr != ' ')
        return std::nullopt;
    listed.digest = *digest;
    return std::pair{std::string(size.ptr + 1, lineEnd), std::move(listed)};
}

// The most that a file read as it stands, or the list itself, may hold. The game's largest file holds well under a
// megabyte, and the list some 200 kB.
constexpr size_t MostUnlistedBytes = size_t(64) << 20;
// A reader that may name the line at fault reads up to twice the listed size, and this much more.
constexpr size_t ReadersMoreBytes = 4096;

std::string WhyUnreadable(const std::system_error& problem) {
    const auto* unreadable = dynamic_cast<const Files::Unreadable*>(&problem);
    return unreadable ? unreadable->why : problem.code().message();
}

ContentError ListFault(std::string problem, FaultKind kind) {
    return ContentError(ListFile, 0, std::move(problem), kind);
}

// The lines of the list above its own, or its fault.
std::string_view ListedLines(std::string_view text) {
    const size_t last = text.size() < 2 ? std::string_view::npos : text.rfind('\n', text.size() - 2);
    const size_t begin = last == std::string_view::npos ? 0 : last + 1;
    const auto own = ParseLine(text.substr(begin, text.size() - begin - (text.ends_with('\n') ? 1 : 0)));
    if (!text.ends_with('\n') || !own || own->first != ListFile)
        throw ListFault("it is damaged: the line that gives its own size and digest, its last, is missing",
                        FaultKind::CutShort);
    const std::string_view lines = text.substr(0, begin);
    if (own->second.size != lines.size() || Crypto::Sha256(lines) != own->second.digest)
        throw ListFault("it is damaged: it is not as it came with the game", FaultKind::Damaged);
    return lines;
}

void Load(State& state) {
    state.loaded = true;
    std::error_code unknown;
    state.marked = std::filesystem::symlink_status(state.share / DeveloperMark, unknown).type() ==
                   std::filesystem::file_type::regular;
    const auto list = state.share / ListFile;
    const auto type = std::filesystem::status(list, unknown).type();
    if (type == std::filesystem::file_type::not_found && state.marked)
        return;
    try {
        if (type == std::filesystem::file_type::not_found)
            throw ListFault("it is missing", FaultKind::Absent);
        if (type != std::filesystem::file_type::regular)
            throw ListFault("it can't be read: it is not a file", FaultKind::Unreadable);
        std::string text;
        try {
            text = Files::Read(list, MostUnlistedBytes);
        } catch (const std::system_error& problem) {
            throw ListFault(fmt::format("it can't be read: {}", WhyUnreadable(problem)), FaultKind::Unreadable);
        }
        int number = 0;
        for (std::string_view rest = ListedLines(text); !rest.empty();) {
            ++number;
            const size_t end = std::min(rest.find('\n'), rest.size());
            auto parsed = ParseLine(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (!parsed)
                throw ContentError(ListFile, number, "the line is broken", FaultKind::Damaged);
            state.listed.insert_or_assign(std::move(parsed->first), std::move(parsed->second));
        }
        state.hasList = true;
    } catch (const ContentError& fault) {
        state.listFault = fault;
        state.listed.clear();
    }
}

// A file under content/ is named by its path there, as the content's own faults name it.
ContentError Fault(std::string_view file, std::string problem, FaultKind kind = FaultKind::Damaged) {
    if (file.starts_with("content/"))
        file.remove_prefix(std::string_view("content/").size());
    return ContentError(std::string(file), 0, std::move(problem), kind);
}

// Under the lock. The file's path under the share folder when it is to be checked, absent when it is read as it stands;
// throws the list's fault.
std::optional<std::string> CheckedName(State& state, const std::filesystem::path& file) {
    const auto relative = file.lexically_normal().lexically_relative(state.share);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    if (!state.loaded)
        Load(state);
    if (state.marked) {
        const auto [link, isNew] = state.linked.try_emplace(relative.begin()->string());
        if (isNew)
            link->second = std::filesystem::is_symlink(state.share / *relative.begin());
        if (link->second)
            return std::nullopt;
    }
    if (state.listFault)
        throw *state.listFault;
    return relative.generic_string();
}

// Under the lock. Absent when the file need not be hashed; throws for one known to be damaged or not listed.
std::optional<Pending> Judge(State& state, const std::filesystem::path& file) {
    auto name = CheckedName(state, file);
    if (!name || !state.hasList)
        return std::nullopt;
    if (const auto verdict = state.verdicts.find(*name); verdict != state.verdicts.end()) {
        if (verdict->second.problem.empty())
            return std::nullopt;
        throw Fault(*name, verdict->second.problem, verdict->second.kind);
    }
    const auto listed = state.listed.find(*name);
    if (listed == state.listed.end()) {
        std::string problem = "it is not among the files that came with the game";
        state.verdicts.emplace(*name, Verdict{problem});
        throw Fault(*name, std::move(problem));
    }
    return Pending{std::move(*name), listed->second};
}

std::optional<Pending> Judge(const std::filesystem::path& file) {
    const std::lock_guard lock(Lock());
    return Judge(Global<State>(), file);
}

// How much of a checked file is read. A file is read only up to its listed size: one that is longer is damaged,
// however long it is. The reader of a file with a few lines added may name the line at fault, so for it a little more
// is read; the list still finds the file damaged after that.
enum class Bound { Listed, ForItsReader };

size_t MostBytes(std::optional<uint64_t> listedSize, Bound bound) {
    if (!listedSize)
        return MostUnlistedBytes;
    if (bound == Bound::ForItsReader)
        return 2 * *listedSize + ReadersMoreBytes;
    return *listedSize;
}

// A checked file that can't be read is named as missing, not as the error of the library that would read it.
std::string ReadBytes(const std::filesystem::path& file, Bound bound) {
    std::optional<std::string> name;
    std::optional<uint64_t> listedSize;
    {
        const std::lock_guard lock(Lock());
        State& state = Global<State>();
        name = CheckedName(state, file);
        if (const auto listed = name ? state.listed.find(*name) : state.listed.end(); listed != state.listed.end())
            listedSize = listed->second.size;
    }
    try {
        return Files::Read(file, MostBytes(listedSize, bound));
    } catch (const std::system_error& problem) {
        if (!name)
            throw;
        if (listedSize && problem.code() == std::errc::file_too_large)
            throw Fault(*name, fmt::format("it is damaged: it holds more than its {} bytes", *listedSize));
        std::error_code unknown;
        if (!std::filesystem::exists(file, unknown))
            throw Fault(*name, "it is missing", FaultKind::Absent);
        throw Fault(*name, fmt::format("it can't be read: {}", WhyUnreadable(problem)), FaultKind::Unreadable);
    }
}

// Hashed outside the lock, so that threads decoding pictures don't wait for each other.
void Settle(const Pending& pending, std::string_view bytes) {
    Verdict verdict;
    if (bytes.size() < pending.listed.size)
        verdict = {fmt::format("it is damaged: {} of its {} bytes are missing", pending.listed.size - bytes.size(),
                               pending.listed.size),
                   FaultKind::CutShort};
    else if (bytes.size() != pending.listed.size || Crypto::Sha256(bytes) != pending.listed.digest)
        verdict.problem = "it is damaged: it is not as it came with the game";
    {
        const std::lock_guard lock(Lock());
        Global<State>().verdicts.insert_or_assign(pending.file, verdict);
    }
    if (!verdict.problem.empty())
        throw Fault(pending.file, verdict.problem, verdict.kind);
}

}

std::string Read(const std::filesystem::path& file) {
    std::string bytes = ReadBytes(file, Bound::Listed);
    if (const auto pending = Judge(file))
        Settle(*pending, bytes);
    return bytes;
}

std::string ReadDeferring(const std::filesystem::path& file) {
    std::string bytes = ReadBytes(file, Bound::ForItsReader);
    try {
        if (const auto pending = Judge(file))
            Settle(*pending, bytes);
    } catch (const ContentError& fault) {
        // No reader of this file can tell more of a fault in the list.
        if (fault.file == ListFile)
            throw;
        const std::lock_guard lock(Lock());
        auto& damage = Global<State>().damage;
        if (std::ranges::find(damage, fault.file, &ContentError::file) == damage.end())
            damage.push_back(fault);
    }
    return bytes;
}

void RaiseDamage(std::string_view file) {
    // A halted engine has told of one fault already, most likely found in this same file by its reader.
    if (Engine::IsRunning() && Engine::Current().Fault())
        return;
    std::optional<ContentError> fault;
    {
        const std::lock_guard lock(Lock());
        auto& damage = Global<State>().damage;
        const auto found = file.empty() ? damage.begin() : std::ranges::find(damage, file, &ContentError::file);
        if (found == damage.end())
            return;
        fault = std::move(*found);
        damage.erase(found);
    }
    throw *fault;
}

void RaiseDamageBehind(const ContentError& fault) {
    if (Engine::IsRunning() && Engine::Current().Fault())
        return;
    std::optional<ContentError> damage;
    {
        const std::lock_guard lock(Lock());
        auto& damaged = Global<State>().damage;
        if (damaged.empty() || std::ranges::find(damaged, fault.file, &ContentError::file) != damaged.end())
            return;
        damage = std::move(damaged.front());
        damaged.erase(damaged.begin());
    }
    throw *damage;
}

std::optional<ContentError> TakeDamage() {
    try {
        RaiseDamage();
    } catch (const ContentError& fault) {
        return fault;
    }
    return std::nullopt;
}

void Check(const std::filesystem::path& file) {
    // One that came with the game is named when it is missing; the library reports any other.
    std::error_code unknown;
    if (std::filesystem::exists(file, unknown) || Expected(file))
        // Read even when it needs no hashing, so that the library meets nothing but a file of a size that fits.
        Read(file);
}

bool Expected(const std::filesystem::path& file) {
    const std::lock_guard lock(Lock());
    State& state = Global<State>();
    const auto name = CheckedName(state, file);
    return name && state.listed.contains(*name);
}

std::filesystem::path PathOf(const std::filesystem::path& share, std::string_view name) {
    const std::string_view top = name.substr(0, name.find('/'));
    if (top == "pictures" || top == "generated" || name == "icon.png")
        return share / name;
    return share / "content" / name;
}

namespace Detail {

void Start() {
    const std::lock_guard lock(Lock());
    Global<State>();
}

}

}
