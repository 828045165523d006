#pragma once

#include "base/extensions/DictionaryExtensions.h"
#include "base/extensions/EnumExtensions.h"
#include "base/generic/ScalarExtensions.h"
#include "platform/Platform.h"

// An editor's controls, as far as they exist in the game.
namespace Qel::Vendra {

// The options of a searchable popup, and those of them that the search word finds.
template <class T> class PopupSearchState {
public:
    using Options = std::shared_ptr<std::vector<T>>;

    explicit PopupSearchState(bool update = false) {
        if (update)
            UpdateState();
    }
    static std::vector<PopupSearchState> CreateList(int count) { return std::vector<PopupSearchState>(count); }

    // Null until set or filled.
    const Options& DisplayedOptions() const { return _displayedOptions; }
    void SetDisplayedOptions(Options options) {
        if (std::exchange(_displayedOptions, options) != options)
            Refresh();
    }
    // Unless it has options: an enum's members, or what a class's static Values() gives.
    void FillMissingOptions() {
        if (_displayedOptions)
            return;
        std::vector<T> all;
        if constexpr (Platform::NamedEnum<T>)
            for (const auto& member : Generic::Extensions::SortedMembers(EnumTableOf(T{})))
                all.push_back(static_cast<T>(member.value));
        else if constexpr (requires { T::Values(); })
            all = T::Values();
        SetDisplayedOptions(std::make_shared<std::vector<T>>(std::move(all)));
    }

    // Negative for none.
    int SelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index) { IsSelectedItemChanged = std::exchange(_selectedIndex, index) != index; }
    T SelectedItem() const {
        return _selectedIndex < 0 || !_displayedOptions ? T{} : _displayedOptions->at(_selectedIndex);
    }

    const std::string& SearchWord() const { return _searchWord; }
    void SetSearchWord(const std::string& word) {
        if (std::exchange(_searchWord, word) != word)
            UpdateQuery();
    }

    void UpdateState() {
        Generic::Extensions::Dispatch(OnUpdate);
        FillMissingOptions();
        Refresh();
    }
    void UpdateStringyDisplayedOptions() {
        StringyDisplayedOptions.clear();
        if (_displayedOptions)
            for (const T& option : *_displayedOptions)
                StringyDisplayedOptions.push_back(Generic::Extensions::ToText(option));
    }
    void UpdateQuery() {
        Query = StringyDisplayedOptions;
        std::erase_if(Query,
                      [this](auto& text) { return !Generic::Extensions::ContainsIgnoreCase(text, _searchWord); });
    }

    Action OnUpdate;
    // By the last SetSelectedIndex.
    bool IsSelectedItemChanged = false;
    std::vector<std::string> StringyDisplayedOptions;
    // Those that contain the search word, in any case.
    std::vector<std::string> Query;

private:
    void Refresh() {
        UpdateStringyDisplayedOptions();
        UpdateQuery();
    }

    std::string _searchWord;
    Options _displayedOptions;
    int _selectedIndex = 0;
};

namespace CustomControls {

constexpr float GetControlWidth() {
    return 200;
}

// Shows the text over the game for this frame. Along a side of no length it has all the room it needs.
void DrawLabel(std::string text, Vec2 size = {});

// Only shows a notice.
template <class T> T Popup(std::string_view /*label*/, T selected, const std::vector<T>& options, Vec2 size = {}) {
    if (options.empty()) {
        DrawLabel("Список пустой", size);
        return T{};
    }
    DrawLabel("Попап работает только в эдиторе");
    return selected;
}

// None of these three draws anything. An item that is not among the options comes back as a default one.
template <class T> void PopupSearch(std::string_view /*label*/, PopupSearchState<T>& /*state*/) {}

template <class T> T PopupSearch(std::string_view /*label*/, T selected, PopupSearchState<T>* state) {
    if (!state) {
        Log::Error("[CustomControls] state is null");
        return selected;
    }
    state->FillMissingOptions();
    const std::vector<T>& options = *state->DisplayedOptions();
    const auto found = std::ranges::find(options, selected);
    state->SetSelectedIndex(found == options.end() ? -1 : static_cast<int>(found - options.begin()));
    return state->SelectedItem();
}

inline int PopupSearch(std::string_view /*label*/, int selectedIndex, PopupSearchState<std::string>& state) {
    state.SetSelectedIndex(selectedIndex);
    return state.SelectedIndex();
}

}

// Marks a field that an editor shows but doesn't change.
struct ReadOnlyAttribute {};

// Only an editor writes log files.
struct LogWriter {
    static constexpr int MaxLogfilesCount = 5;
    static constexpr std::string_view LogFilePath{};

    static void Initialize() {}
};

}
