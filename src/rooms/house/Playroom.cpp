/*
 * Runs the console's screen and the album's hints. The console hands itself to its controller,
 * which changes the picture through a chain of timers, each starting the next, until the console
 * withdraws. The album compares the saved stickers and packs with the hints on show, and creates
 * or destroys hint nodes to match.
 */
#include "rooms/house/Playroom.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/EnviromentConfig.h"

namespace Tofkin::Environment {

namespace {

// Brings the hint in line with the wanted state. Calling it again with the same state changes
// nothing, so there is never a second copy.
void ShowHint(Ref<Node>& hint, bool shown, const Template& prefab, Ref<Node> root) {
    if (shown && !hint)
        hint = prefab.Instantiate(root);
    else if (!shown && hint)
        std::exchange(hint, nullptr)->Destroy();
}

}

void PlayroomConsole::Describe(Fields<PlayroomConsole>& fields) {
    fields.Add("SpriteRendererFront", &PlayroomConsole::SpriteRendererFront).Required();
}

void PlayroomConsole::Start() {
    PlayroomConsoleController->SetPlayroomConsole(this);
}

void PlayroomConsole::OnDisable() {
    // If another console has taken over, this one must not stop it.
    if (PlayroomConsoleController && PlayroomConsoleController->PlayroomConsole() == this)
        PlayroomConsoleController->SetPlayroomConsole(nullptr);
}

void Album::Describe(Fields<Album>& fields) {
    fields.Add("_rootPack", &Album::_rootPack).Required();
    fields.Add("_rootSticker", &Album::_rootSticker).Required();
    fields.Add("_floatingSticker", &Album::_floatingSticker).Required();
}

void Album::CheckStickers() {
    if (!GetNode().IsActiveInHierarchy())
        return;
    CheckNewStickers();
    CheckStickerPacks();
}

void Album::CheckNewStickers() {
    auto& album = GameStateProvider->GameState().AlbumParams;
    // With nothing to show, HasNew stays set and the effect is kept for a later check.
    if (!album.HasNew || (!HasStickersToPaste() && album.StickerPackCount() == 0))
        return;
    // The effect plays on activation, so a sticker that is already active is switched off for a
    // frame first.
    _floatingSticker->SetActive(false);
    Timers::AfterFrames(1, {this, [this] { _floatingSticker->SetActive(true); }});
    album.HasNew = false;
}

void Album::CheckStickerPacks() {
    const auto& album = GameStateProvider->GameState().AlbumParams;
    const auto& prefabs = PrefabProviderProxy->PrefabProvider();
    const bool hasPacks = album.StickerPackCount() > 0;
    ShowHint(_rotatingPack, hasPacks, prefabs.RotatingPack, _rootPack);
    // Packs come first: with one pack and three stickers only the pack turns, and the sticker
    // appears at a check after the last pack is gone.
    ShowHint(_rotatingSticker, !hasPacks && HasStickersToPaste(), prefabs.RotatingSticker, _rootSticker);
}

bool Album::HasStickersToPaste() const {
    const auto& album = GameStateProvider->GameState().AlbumParams;
    return !album.GetHandStickersToShow(ConfigProviderProxy->AlbumConfig()).empty();
}

}

namespace Tofkin::Controllers {

void PlayroomConsoleController::SetPlayroomConsole(Ref<Environment::PlayroomConsole> console) {
    // A timer left running would call Show for the old console, or with none at all, and Show
    // doesn't check _console.
    _timer.Dispose();
    _console = console;
    if (console)
        Show(0);
}

void PlayroomConsoleController::Show(size_t index) {
    const auto& config = ConfigProviderProxy->ConfigProvider().EnviromentConfig->PlayRoom;
    if (config.ConsoleImages.empty())
        return;
    // The index keeps growing and wraps here: with three pictures, index 3 shows the first again
    // and 4 the second. The check for an empty list also keeps this from dividing by zero.
    _console->SpriteRendererFront->picture = config.ConsoleImages[index % config.ConsoleImages.size()];
    _timer = Timers::After(config.ConsoleImageChangeInterval, {this, [this, index] { Show(index + 1); }});
}

}
