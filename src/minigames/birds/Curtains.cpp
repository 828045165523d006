/*
 * Turns the curtains' two animations into callbacks. Down and Up store the callback before they
 * set the animator's parameter, and the handlers from Awake run it when the closing state ends or
 * the opening state is left.
 */
#include "minigames/birds/Curtains.h"

namespace Tofkin::Minigames {

namespace {
constexpr auto StateDown = "Base Layer.MG_Moles_out";
constexpr auto StateUp = "Base Layer.MG_Moles_in";
}

void Curtains::Awake() {
    _handler.AddEnterHandler(StateDown, {this, [this] {
                                             // Stays set while they open again: only leaving
                                             // StateUp clears it.
                                             _isActive = true;
                                             PlaySound(Sound::Moles_Curtain);
                                         }});
    _handler.AddHandler(StateDown, {this, [this] { OnDownCompleted(); }}, 1);
    _handler.AddLeaveHandler(StateUp, {this, [this] {
                                           _isActive = false;
                                           OnUpComleted();
                                       }});
}

void Curtains::Down(Action onDownCompleted) {
    OnDownCompleted = std::move(onDownCompleted);
    _handler["Down"] = true;
}

void Curtains::Up(Action onUpCompleted) {
    OnUpComleted = std::move(onUpCompleted);
    _handler["Up"] = true;
}

}
