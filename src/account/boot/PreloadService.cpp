/*
 * Settles whether the package runs in this build. Preparing readies the windows, waits for the
 * account API and then lets SetPluginAwailable fetch the settings. The result is left in
 * IsPluginAwailable, which starts as false and changes only on a successful, readable answer that
 * comes in time.
 */
#include "account/boot/PreloadService.h"

#include "account/api/PhoneLoginApi.h"
#include "account/windows/GlimraSignInHandlerUI.h"
#include "platform/device/App.h"

namespace Solvex::Glimra {

PreloadService::PreloadService(GlimraSignInHandlerUI& glimraSignInHandlerUI, int bundlIdVersion,
                               CrossPromo::Utility::Store storeName)
    : _glimraSignInHandlerUI(glimraSignInHandlerUI), _bundlIdVersion(bundlIdVersion), _storeName(storeName) {
    if (!Instance)
        Instance = this;
}

Routine PreloadService::Preparing() {
    co_await _glimraSignInHandlerUI->Initialize();
    co_await Wait::Until(PhoneLoginApi::Initialized);
    co_await Wait::Frame();
    co_await SetPluginAwailable();
}

Task<> PreloadService::SetPluginAwailable() {
    Log::Info("#PreloadService in Solvex.Glimra# Used bundle id version = {}, in set plugin awailable method.",
              _bundlIdVersion);
    // An identifier of com.example.game gives "com.example.game/Android/" followed by the store's
    // name.
    const std::string name = fmt::format("{}/{}/{}", Platform::App::Identifier(), ActualPlatform, EnumName(_storeName));
    const DTO::Response response = co_await PhoneLoginApi::GetPluginSettings(name);
    // Checked after the wait, since GiveUp may have been called during it.
    if (_givenUp)
        co_return Log::Info("#PreloadService in Solvex.Glimra# The answer came after the game had started");
    // A failed request and an empty record become the same DataError as an unreadable one, so one
    // handler logs them and the flag stays false.
    try {
        if (!response.IsSuccess())
            throw Platform::DataError(response.reasonPhrase);
        const auto settings = Web::ReadRecord<DTO::PluginSettings>(response.body);
        if (!settings)
            throw Platform::DataError("NULL");
        Log::Info("Plugin settings: State - {}, release - {}\nTest state - {},  review - {}", settings->plugin_state,
                  settings->released_version, settings->test_review, settings->review_version);
        IsPluginAwailable = settings->Allows(_bundlIdVersion);
    } catch (const Platform::DataError& problem) {
        Log::Error("Fail to recieve remote config '{}': {}", name, problem.what());
    }
}

}
