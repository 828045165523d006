#include "platform/data/Preferences.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/DataNotices.h"
#include "platform/data/Files.h"
#include "platform/data/Numbers.h"
#include "platform/data/Value.h"

namespace Platform::Preferences {

namespace {

class Store : public Object {
public:
    Store() : _file(Engine::Current().GetOptions().dataFolder / "preferences.json") {
        try {
            Load();
        } catch (const std::system_error& problem) {
            // The folder that would hold it can't be reached: there is nothing there to keep, and saving fails too,
            // which is logged below.
            if (const std::error_code error = problem.code();
                error == std::errc::filename_too_long || error == std::errc::not_a_directory) {
                Log::Warning("The preferences can't be reached, so the game starts without them: {}", problem.what());
                CantSave();
            } else
                KeepAside(problem.what());
        } catch (const std::exception& problem) {
            KeepAside(problem.what());
        }
        // Said at the start, rather than at the first save, which may come only when the child leaves.
        if (const std::string why = Files::WhyNotWritable(_file.parent_path()); !why.empty()) {
            Log::Error("The game can't save: {}", why);
            CantSave();
        }
        Engine::Current().Quitting.Add(this, [this] { Save(); });
        Engine::Current().PauseChanged.Add(this, [this](bool paused) {
            if (paused)
                Save();
        });
    }

    const Value& Read() const { return _values; }
    Value& Edit() {
        _changed = true;
        return _values;
    }

    bool Save() {
        if (!_changed)
            return true;
        try {
            if (_fileIsInTheWay)
                throw std::runtime_error("an unreadable file is in the way");
            std::filesystem::create_directories(_file.parent_path());
            Files::Replace(_file, _values.ToJson(true) + "\n", MostFileBytes, Files::Access::OwnerOnly);
            _changed = false;
        } catch (const std::exception& problem) {
            Log::Error("The preferences were not saved: {}", problem.what());
            // More than the file may hold is never written, and the old file stays as it was: the folder takes it, and
            // it is the save's size that a parent must hear of.
            if (dynamic_cast<const Files::PastTheBound*>(&problem)) {
                DataNotices::Post(DataNotices::Kind::TooLargeToSave, _file.string());
                return false;
            }
            // Written beside the file but not put in its place: the file itself is what can't be written, as one that
            // is immutable or mounted read-only, and the folder may take everything else.
            if (const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&problem);
                failure && failure->path2() == _file)
                _unwritable = _file;
            CantSave();
        }
        return !_changed;
    }

    const std::filesystem::path& File() const { return _file; }

private:
    void Load() {
        const auto text = Files::ReadStored(_file, MostFileBytes);
        if (!text)
            return;
        Value values = Value::ParseJson(*text, "preferences.json");
        if (!values.IsMap())
            throw DataError("expected an object");
        _values = std::move(values);
    }

    void KeepAside(std::string_view problem) {
        std::error_code failure;
        const std::string aside = Files::SetAside(_file, failure).string();
        _fileIsInTheWay = static_cast<bool>(failure);
        Log::Error("The preferences can't be read ({}); they are kept in {}", problem,
                   failure ? _file.string() : aside);
        DataNotices::Post(DataNotices::Kind::SetAside, failure ? _file.string() : aside);
        // Every save would fail on it, and the first may come only when the child leaves.
        if (failure) {
            Log::Error("The game can't save: {} can't be moved aside ({})", _file.string(), failure.message());
            if (Files::WhyNotWritable(_file.parent_path()).empty())
                _unwritable = _file;
            CantSave();
        }
    }

    void CantSave() const { DataNotices::Post(DataNotices::Kind::CantSave, _unwritable.string()); }

    std::filesystem::path _file;
    // What a parent is told can't be written: the folder, or a file in the way in a folder that can be written.
    std::filesystem::path _unwritable = _file.parent_path();
    Value _values = Value::Map();
    bool _changed = false;
    bool _fileIsInTheWay = false;
};

template <class T> T GetNumber(std::string_view key, T fallback) {
    const Value* value = All().Find(key);
    if (!value || value->GetKind() != Value::Kind::Number)
        return fallback;
    return ParseNumber<T>(value->ScalarText()).value_or(fallback);
}

void Set(std::string key, Value value) {
    const Value* old = All().Find(key);
    if (!old || old->GetKind() != value.GetKind() || old->ScalarText() != value.ScalarText())
        Global<Store>().Edit().Set(std::move(key), std::move(value));
}

}

const Value& All() {
    return Global<Store>().Read();
}

std::filesystem::path File() {
    return Global<Store>().File();
}

bool HasKey(std::string_view key) {
    return All().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string fallback) {
    const Value* value = All().Find(key);
    return value && value->GetKind() == Value::Kind::Text ? value->AsText() : fallback;
}

int GetInt(std::string_view key, int fallback) {
    return GetNumber(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return GetNumber(key, fallback);
}

void SetString(std::string key, std::string value) {
    Set(std::move(key), std::move(value));
}

void SetInt(std::string key, int value) {
    Set(std::move(key), value);
}

void SetFloat(std::string key, float value) {
    Set(std::move(key), value);
}

void DeleteKey(std::string_view key) {
    if (HasKey(key))
        Global<Store>().Edit().Remove(key);
}

void DeleteAll() {
    Global<Store>().Edit() = Value::Map();
}

bool Save() {
    return Global<Store>().Save();
}

}
