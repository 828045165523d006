/*
 * Finds, parses and caches the game's content. A name becomes a path in PathOf, text in ReadText,
 * a parsed Value in Document and a typed object in LoadRecord. Documents and records are cached
 * apart, so a record already made does not see a later Provide or Override. Both of those must
 * therefore run before the first load that depends on them.
 */
#include "platform/data/Content.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/data/Shipped.h"

#include <algorithm>
#include <fmt/core.h>

namespace Platform::Content {

namespace {

struct Cache {
    std::map<std::string, Value, std::less<>> documents;
    std::map<std::string, Detail::Record, std::less<>> records;
};

std::string FileOf(std::string_view name) {
    return std::string(name) + ".yaml";
}

}

std::filesystem::path PathOf(std::string_view file) {
    const std::filesystem::path path(file);
    // Only a whole ".." component is refused; a file name that merely contains two dots passes.
    if (path.is_absolute() || std::ranges::count(path, ".."))
        throw DataError(fmt::format("'{}' is outside the content folder", file));
    const auto share = Engine::IsRunning() ? Engine::Current().GetOptions().shareFolder : Engine::DefaultShareFolder();
    return share / "content" / path;
}

std::optional<std::string> ReadText(std::string_view file) {
    const auto path = PathOf(file);
    // One that came with the game is named as missing when it is.
    if (!std::filesystem::is_regular_file(path) && !Shipped::Expected(path))
        return std::nullopt;
    Value::MarkShipped(file);
    // What reads it may name a fault more exactly than its digest can.
    return Shipped::ReadDeferring(path);
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    const auto root = PathOf("");
    if (!std::filesystem::is_directory(PathOf(folder)))
        return names;
    // Names are relative to the content root, not to the folder asked for, so they can go straight
    // to Document when the ending is ".yaml".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf(folder)))
        if (const std::string name = entry.path().lexically_relative(root); name.ends_with(ending))
            names.push_back(name.substr(0, name.size() - ending.size()));
    // The directory iterator promises no order, so sorting keeps the result the same between
    // machines.
    std::ranges::sort(names);
    return names;
}

bool HasDocument(std::string_view name) {
    const auto path = PathOf(FileOf(name));
    // The cache counts too, since a provided document may have no file at all.
    return Global<Cache>().documents.contains(name) || std::filesystem::is_regular_file(path) ||
           Shipped::Expected(path);
}

const Value& Document(std::string_view name, const Value& askedBy) {
    auto& documents = Global<Cache>().documents;
    if (const auto found = documents.find(name); found != documents.end())
        return found->second;
    const auto text = ReadText(FileOf(name));
    if (!text)
        askedBy.Fail(fmt::format("there is no content file {}", FileOf(name)), FaultKind::Missing);
    // A map never moves its entries, so references handed out earlier outlive the adding of other
    // documents.
    return documents.emplace(name, Value::ParseYaml(*text, FileOf(name))).first->second;
}

void Provide(std::string_view name, const std::string& yaml) {
    Global<Cache>().documents.insert_or_assign(std::string(name), Value::ParseYaml(yaml, FileOf(name)));
}

void Override(std::string_view name, const std::string& yaml) {
    // The cached document itself is changed, so everyone who already holds a reference to it sees
    // the merged values.
    const_cast<Value&>(Document(name)).Merge(Value::ParseYaml(yaml, FileOf(name)));
}

Detail::Record LoadRecord(const TypeInfo& wanted, const Value& name) {
    auto& records = Global<Cache>().records;
    const std::string& text = name.AsText();
    auto found = records.find(text);
    if (found == records.end()) {
        // "config/settings#save" splits into the document "config/settings" and its entry "save".
        // Without a "#", hash is npos, substr takes the whole text and the whole document is the
        // record.
        const size_t hash = text.find('#');
        const Value* value = &Document(text.substr(0, hash), name);
        if (hash != std::string::npos && !(value = value->Find(text.substr(hash + 1))))
            name.Fail(fmt::format("there is no entry {}", text), FaultKind::UnknownName);
        const TypeInfo& type = wanted.Choose(*value, {});
        // Listed before it is read, so that records may name each other.
        found = records.emplace(text, Detail::Record{&type, type.Create(*value)}).first;
        try {
            try {
                type.Read(found->second.object.get(), *value, {});
            } catch (const ContentError& fault) {
                // A record that names an entry of a file that was cut short fails in the file that is whole.
                Shipped::RaiseDamageBehind(fault);
                throw;
            }
            Shipped::RaiseDamage(FileOf(text.substr(0, hash)));
        } catch (...) {
            // A record that failed halfway must not stay listed, or the next load would return it
            // as if it were complete. The iterator is still good here, because nested loads that
            // add records to the map don't disturb it.
            records.erase(found);
            throw;
        }
    }
    // Checked for cached records as well, since the first caller may have wanted another type than
    // this one.
    if (!found->second.type->IsA(wanted))
        name.Fail(fmt::format("expected {}, but {} is a {}", wanted.name, text, found->second.type->name));
    return found->second;
}

}
