/*
 * Plays a coin's whole life as tweens started by a single Init call. The flight sequence sets the
 * length and destroys the node at its end, while the spin loops independently.
 */
#include "economy/rewards/Coin.h"

#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "rooms/bathroom/BathroomConfig.h"

namespace Rewards {

void Coin::Init(const Config::TofkinConfig::Coins::CoinsConfig& config) {
    Node& coin = GetNode();
    Tweens::Rotate(coin, {0, 360, 0}, config.RotationTime, Tweens::Turn::Beyond360).SetLoops(Tween::ForEver);

    const Platform::Sequence flight(this);
    flight.Append(Tweens::Move(coin, coin.Position() + Vec3(0, config.FlightDistance, 0), config.FlightTime));
    flight.OnComplete({&coin, &Node::Destroy});

    const auto renderer = GetComponentInChildren<Platform::Renderer>();
    // Without a colour to fade, the coin still flies and is destroyed, as both were arranged
    // above.
    if (!renderer || !renderer->OwnMaterial().colors.contains("_Color"))
        return;
    const Callback<float> setAlpha{renderer,
                                   [renderer](float alpha) { renderer->OwnMaterial().colors["_Color"].a = alpha; }};
    setAlpha(0);
    flight.Insert(0, Tweens::Value(0.f, 1.f, config.FadeTime, setAlpha));
    // The fade out ends with the flight: with FlightTime 2 and FadeTime 0.5 it runs from 1.5 to 2.
    flight.Insert(config.FlightTime - config.FadeTime, Tweens::Value(1.f, 0.f, config.FadeTime, setAlpha));
}

}
