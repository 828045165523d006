#pragma once

#include "base/di/Providers.h"

namespace VendraDI {

// Knows how to come by each service, and fills Dependency members from that. Registering a key again replaces it.
// In the two-type forms, TBase is what is asked for and TDerived what is given.
class Container : public Object {
public:
    using Name = std::optional<std::string>;

    Container() = default;
    Container(const Container&) = delete;
    ~Container() override;

    template <class TBase, class TDerived = TBase>
    Container& RegisterProvider(std::shared_ptr<IObjectProvider<std::type_identity_t<TDerived>>> provider,
                                Name name = {}) {
        _providers[{&typeIdOf<TBase>, std::move(name)}] = [provider](Container& container) {
            return provider->GetObject(container).template As<TBase>().template As<void>();
        };
        return *this;
    }
    // The container shares the object.
    template <class T> Container& RegisterInstance(std::shared_ptr<T> object, Name name = {}) {
        return RegisterProvider<T>(std::make_shared<Providers::InstanceProvider<T>>(object), std::move(name));
    }
    // The object stays somebody else's.
    template <class T> Container& RegisterInstance(const Ref<T>& object, Name name = {}) {
        return RegisterProvider<T>(std::make_shared<Providers::InstanceProvider<T>>(object), std::move(name));
    }
    template <class TBase, class TDerived = TBase> Container& RegisterSingleton(Name name = {}) {
        return RegisterProvider<TBase, TDerived>(std::make_shared<Providers::SingletonProvider<TDerived>>(),
                                                 std::move(name));
    }
    template <class TBase, class TDerived = TBase> Container& RegisterType(Name name = {}) {
        return RegisterProvider<TBase, TDerived>(std::make_shared<Providers::ActivatorObjectProvider<TDerived>>(),
                                                 std::move(name));
    }
    // The path names a template.
    template <class TBase, class TDerived = TBase> Container& RegisterResource(std::string path, Name name = {}) {
        return RegisterProvider<TBase, TDerived>(std::make_shared<Providers::ResourceProvider<TDerived>>(path),
                                                 std::move(name));
    }
    // The path is usually just the name of a node.
    template <class T> Container& RegisterSceneObject(std::string path, Name name = {}) {
        return RegisterProvider<T>(std::make_shared<Providers::ScenePathProvider<T>>(path), std::move(name));
    }

    // Throws a ContainerException when nothing is registered, or the provider fails.
    Resolved<void> Resolve(const ContainerKey& key);
    template <class T> Resolved<T> Resolve(Name name = {}) {
        return Resolve({&typeIdOf<T>, std::move(name)}).template As<T>();
    }
    // Absent when nothing is registered; a provider's failure still throws.
    template <class T> Resolved<T> TryResolve(Name name = {}) {
        return IsRegistered<T>(name) ? Resolve<T>(name) : Resolved<T>();
    }
    template <class T> bool IsRegistered(Name name = {}) const {
        return _providers.contains({&typeIdOf<T>, std::move(name)});
    }

    // Fills every Dependency of the object anew. One that fails is logged and left absent.
    void BuildUp(Injectable& object);

private:
    friend class DependencySlot;
    using ProviderWrapper = std::function<Resolved<void>(Container&)>;

    void FillWhileConstructing(Injectable& object, DependencySlot& slot);
    void Fill(Injectable& object, DependencySlot& slot);

    std::map<ContainerKey, ProviderWrapper> _providers;
};

// The container that serves every SceneObject and DependencyObject. A composition root, or a test, begins with
//     SceneObjectBuilder::Create().RegisterSingleton<RuntimeTimer>().RegisterSceneObject<Lamp>("BedroomLamp");
class SceneObjectBuilder final : public Container {
public:
    // A new, empty builder, which becomes SceneObject::Builder(). It and its singletons last as long as the engine.
    static SceneObjectBuilder& Create();

private:
    SceneObjectBuilder() = default;
};

}
