#pragma once

#include "platform/Platform.h"

namespace Platform {
class Button;
}

namespace Solvex::Glimra {

// Shows a button of the game's settings while the account package is on and the button has something to offer.
// It must sit on a node above that button.
class AccountButton : public Component {
public:
    static void Describe(Fields<AccountButton>& fields);

private:
    virtual bool IsOffered(bool signedIn) const = 0;
    virtual void OnClick() = 0;

    void OnEnable() override;
    void OnDisable() override { _listening.Dispose(); }
    void Update() override;

    Ref<Platform::Button> _button;
    Subscription _listening;
};

class GlimraButton : public AccountButton {
    bool IsOffered(bool signedIn) const override { return !signedIn; }
    void OnClick() override;
};

class DeleteAccountButton : public AccountButton {
    bool IsOffered(bool signedIn) const override { return signedIn; }
    void OnClick() override;
};

}
