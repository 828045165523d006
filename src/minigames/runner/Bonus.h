#pragma once

#include "base/di/Dependency.h"
#include "presentation/sound/Sound.h"

namespace Platform {
class Collider;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View::Runner {
class RunerBonusView;
}

namespace Tofkin::Runner {

class BearRunnerController;
class BonusController;

// Something on the track that vanishes when it is taken, and is back when its segment is placed again.
class Pickup : public SceneObject {
public:
    void Activate(bool active);
    // Raises it by that much.
    void SetHeight(float height);

protected:
    Ref<Platform::Collider> _collider;
    Ref<Node> _graphics;

private:
    void OnEnable() override { Activate(true); }
};

class Coin : public Pickup {
public:
    static void Describe(Fields<Coin>& fields);

    void OnPlayerCollision() { Activate(false); }
};

enum class WallCrasher { Small, Big, All };

// A bonus that lets the runners through walls while it runs.
class IWallCrasher {
public:
    virtual ~IWallCrasher() = default;
    virtual Runner::WallCrasher WallCrasher() const = 0;
};

// A pickup with an effect that lasts for a time.
class Bonus : public Pickup {
public:
    static void Describe(Fields<Bonus>& fields);

    void Init(Ref<Runner::BonusController> controller) { BonusController = controller; }
    // A runner has touched it.
    void ApplyBonus();
    virtual void StartAction() { ShowView(); }
    virtual void EndAction() { HideView(); }
    void HideView();

    // As the track file calls it.
    std::string Name;
    // Seconds.
    float Time = 0;
    // The extra speed, if it gives any.
    float BonusValue = 0;
    // The button of a stored bonus, or the sign of a running one.
    Template BonusView;

    Ref<Runner::BonusController> BonusController;
    Ref<UI::View::Runner::RunerBonusView> View;

protected:
    // What a touch leads to. It is called on the controller's lasting bonus of this name, not on the pickup.
    virtual void Collect() {}
    void ShowView();

    Dependency<Ui::UiController> UiController{this};
    Dependency<Runner::BearRunnerController> BearRunnerController{this};

private:
    Sound _sound = Sound::None;
};

// Is kept as a button until the child starts it.
class ActiveBonus : public Bonus {
public:
    void StartAction() override { HideView(); }

private:
    void Collect() override;
};

class ShieldBonus : public ActiveBonus, public IWallCrasher {
public:
    Runner::WallCrasher WallCrasher() const override { return Runner::WallCrasher::All; }
};

class TurboBonus : public ActiveBonus, public IWallCrasher {
public:
    Runner::WallCrasher WallCrasher() const override { return Runner::WallCrasher::Small; }
    void StartAction() override;
    void EndAction() override;
};

// Starts as soon as it is touched.
class SpeedBonus : public Bonus {
public:
    void StartAction() override;
    void EndAction() override;

private:
    void Collect() override;
};

// Makes the pickups, and knows which bonuses are stored and which run. Their timers end with it.
class BonusController : public Component {
public:
    static void Describe(Fields<BonusController>& fields);

    // Throws std::invalid_argument when no template has that name.
    Ref<Node> CreateBonus(const std::string& bonusName, Ref<Node> root);
    // A hidden twin that acts for all pickups of that name, since an effect may outlive its pickup's segment.
    Bonus& Lasting(const std::string& bonusName) const { return *_lasting.at(bonusName); }

    // Stored, or stored and now running.
    bool HaveBonus(const Bonus& bonus) const;
    void AddBonus(const Bonus& bonus) { _takenBonus.push_back(bonus.Name); }
    // Starts it, or starts it over.
    void AddTimeBonus(Bonus& bonus);
    // Ends it.
    void Dispose(Bonus& bonus);
    // Closes every view and forgets the stored bonuses. Running ones run out.
    void Reset();

    bool SmallWallCrash() const { return IsCrashing(WallCrasher::Small); }
    bool BiggWallCrash() const { return IsCrashing(WallCrasher::Big); }

private:
    void Start() override;
    bool IsCrashing(WallCrasher kind) const;

    std::vector<Template> _bonus;

    std::map<std::string, Ref<Bonus>> _lasting;
    std::vector<std::string> _takenBonus;
    // The timers of those that run.
    std::map<std::string, Subscription> _bonusDictionary;
};

}
