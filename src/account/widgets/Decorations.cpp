#include "account/widgets/Decorations.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "account/remote/Links.h"
#include "account/session/GlimraAccessManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"

void GlimraTextButton::Describe(Fields<GlimraTextButton>& fields) {
    fields.Add("_signIn", &GlimraTextButton::_signIn).Required();
}

void GlimraTextButton::Update() {
    _signIn->SetActive(!Solvex::Glimra::GlimraAccessManager::IsSignedIn());
}

namespace Solvex::Glimra {

void ButtonTextSwap::Describe(Fields<ButtonTextSwap>& fields) {
    fields.Add("_activeButtonText", &ButtonTextSwap::_activeButtonText).Required();
    fields.Add("_disabledButtonText", &ButtonTextSwap::_disabledButtonText).Required();
}

void ButtonTextSwap::Update() {
    const bool interactable = GetComponent<Platform::Button>()->interactable;
    _activeButtonText->SetActive(interactable);
    _disabledButtonText->SetActive(!interactable);
}

void ClickableText::Describe(Fields<ClickableText>& fields) {
    fields.Add("_tmpText", &ClickableText::_tmpText).Required();
}

void ClickableText::Initialize(std::string linkId, std::string link, Action onClick) {
    _linkId = std::move(linkId);
    _link = std::move(link);
    _onClick = std::move(onClick);
}

void ClickableText::OnPointerClick(const Platform::PointerEvent& event) {
    if (_link.empty() || _tmpText->LinkAt(event.position) != _linkId)
        return;
    WebViewPresenter::OpenBrowser(_link, _onClick);
}

void ClickableAgreementText::Awake() {
    Initialize("agreement", Links::Agreement());
}

void ClickablePrivacyText::Awake() {
    Initialize("policy", Links::Privacy());
}

void ClickableSupportText::Awake() {
    Initialize("support", Links::Support(), Action::Unowned(AnalyticsGlimraService::SendSupportLink));
}

void StickyScrollView::Describe(Fields<StickyScrollView>& fields) {
    fields.Add("ScrollRect", &StickyScrollView::ScrollRect).Required();
    fields.Add("StickyElement", &StickyScrollView::StickyElement).Required();
}

void StickySystem::Describe(Fields<StickySystem>& fields) {
    fields.Add("_stickyScrollView", &StickySystem::_stickyScrollView).Required();
    fields.Add("_canvasGroup", &StickySystem::_canvasGroup).Required();
}

void StickySystem::OnEnable() {
    SetVisible(false);
    _scrolling = _stickyScrollView->ScrollRect->onValueChanged.Add(this, [this] {
        SetVisible(GetNode().Position().y < _stickyScrollView->StickyElement->GetNode().Position().y);
    });
}

void StickySystem::SetVisible(bool visible) {
    _canvasGroup->alpha = visible ? 1 : 0;
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = visible;
}

}
