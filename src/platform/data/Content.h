#pragma once

#include "platform/data/Fields.h"

#include <filesystem>

// The files under content/. A document's name is its path there without ".yaml": "config/levels".
namespace Platform::Content {

// Where a file lies, given its path under content/. A path that would leave the folder is refused.
std::filesystem::path PathOf(std::string_view file);
std::optional<std::string> ReadText(std::string_view file);
// The paths under content/ of all files in a folder and below with that ending, without the ending, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view ending = ".yaml");

bool HasDocument(std::string_view name);
// Parsed once a run. `askedBy` is blamed when there is no such document.
const Value& Document(std::string_view name, const Value& askedBy = {});
// Supplies a document that is not a shipped file, or replaces one that has not been used yet.
void Provide(std::string_view name, const std::string& yaml);
// Merges values over a document that has not been used yet.
void Override(std::string_view name, const std::string& yaml);

Detail::Record LoadRecord(const TypeInfo& wanted, const Value& name);

// The record in a document ("config/levels") or in one entry of it ("config/settings#save"), made once a run.
template <class T> std::shared_ptr<T> Load(std::string name) {
    std::shared_ptr<T> record;
    ReadValue(record, Value(std::move(name)));
    return record;
}

}
