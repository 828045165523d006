#pragma once

#include "platform/Platform.h"
#include "platform/input/Pointer.h"

namespace Platform {
class CanvasGroup;
class ScrollView;
class Text;
}

// Shows a label while the user is not signed in.
class GlimraTextButton : public Component {
public:
    static void Describe(Fields<GlimraTextButton>& fields);

private:
    void Update() override;

    Ref<Node> _signIn;
};

namespace Solvex::Glimra {

// Shows one of two labels, as the button on its node can be pressed or not.
class ButtonTextSwap : public Component {
public:
    static void Describe(Fields<ButtonTextSwap>& fields);

private:
    void Update() override;

    Ref<Node> _activeButtonText;
    Ref<Node> _disabledButtonText;
};

// Opens an address when one link of a text is tapped. Its subclasses take the address as it is when they wake.
class ClickableText : public Component, public Platform::IPointerClickHandler {
public:
    static void Describe(Fields<ClickableText>& fields);

    void OnPointerClick(const Platform::PointerEvent& event) override;

protected:
    void Initialize(std::string linkId, std::string link, Action onClick = {});

private:
    Ref<Platform::Text> _tmpText;
    std::string _linkId;
    std::string _link;
    Action _onClick;
};

class ClickableAgreementText : public ClickableText {
    void Awake() override;
};

class ClickablePrivacyText : public ClickableText {
    void Awake() override;
};

class ClickableSupportText : public ClickableText {
    void Awake() override;
};

// Marks what a sticky copy stands for, within scrolled content.
class StickyElement : public Component {};

class StickyScrollView : public Component {
public:
    static void Describe(Fields<StickyScrollView>& fields);

    Ref<Platform::ScrollView> ScrollRect;
    Ref<Glimra::StickyElement> StickyElement;
};

// The sticky copy: it shows while the marked element has scrolled up past it.
class StickySystem : public Component {
public:
    static void Describe(Fields<StickySystem>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { _scrolling.Dispose(); }
    void SetVisible(bool visible);

    Ref<StickyScrollView> _stickyScrollView;
    Ref<Platform::CanvasGroup> _canvasGroup;
    Subscription _scrolling;
};

}
