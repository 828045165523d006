#pragma once

#include "base/di/Dependency.h"
#include "base/di/Finders.h"

namespace VendraDI {

// How one registration comes by its object.
template <class T> class IObjectProvider : public Object {
public:
    virtual Resolved<T> GetObject(Container& container) = 0;
};

namespace Detail {

void BuildUp(Container& container, Injectable& object);
[[noreturn]] void ThrowSelfConstruction(const TypeId& type);

// Whether a scene object that isn't there has been logged, and while which scenes were loaded.
struct Missed {
    std::vector<Platform::Owner> scenes;
    bool reported = false;
};
// While one lives, a miss is remembered but not yet logged, because the caller only asks whether it is there.
class QuietSearch {
public:
    QuietSearch();
    QuietSearch(const QuietSearch&) = delete;
    ~QuietSearch();

private:
    bool _wasQuiet;
};
// Logs what is missing and for whom, once while the same scenes are loaded, and throws it as an AbsentSceneObject.
[[noreturn]] void MissNode(Missed& missed, const TypeId& type, const ContainerException& error);
[[noreturn]] void MissComponent(Missed& missed, const TypeId& type, std::string_view path);
// The prototype of the template; null when there is none.
Node* FindResource(const std::string& path);

template <class T> void BuildUpIfInjectable(Container& container, T& object) {
    if constexpr (std::is_base_of_v<Injectable, T>)
        BuildUp(container, object);
}

template <class T> Ref<T> NodeOrComponent(Node& node) {
    if constexpr (std::is_same_v<T, Node>)
        return node;
    else
        return node.GetComponent<T>();
}

template <class T> Resolved<T> Borrow(const Ref<T>& object) {
    return {object.Get(), object.GetOwner()};
}

}

namespace Providers {

// A new object for every request; it lives as long as whoever asked keeps it.
template <class T> class ActivatorObjectProvider : public IObjectProvider<T> {
public:
    Resolved<T> GetObject(Container& container) override {
        const auto object = std::make_shared<T>();
        Detail::BuildUpIfInjectable(container, *object);
        return {object.get(), {}, object};
    }
};

// An object that already exists, handed out as it is.
template <class T> class InstanceProvider : public IObjectProvider<T> {
public:
    explicit InstanceProvider(std::shared_ptr<T> instance) : _instance{instance.get(), this}, _kept(instance) {}
    explicit InstanceProvider(const Ref<T>& instance) : _instance(Detail::Borrow(instance)) {}

    Resolved<T> GetObject(Container&) override { return _instance; }

private:
    Resolved<T> _instance;
    std::shared_ptr<T> _kept;
};

// One object, made at the first request.
template <class T> class SingletonProvider : public IObjectProvider<T> {
public:
    ~SingletonProvider() override { this->EndLife(); }

    Resolved<T> GetObject(Container& container) override {
        if (!_instance) {
            Construct();
            Detail::BuildUpIfInjectable(container, *_instance);
        }
        return {_instance.get(), this};
    }

private:
    void Construct() {
        if (std::exchange(_constructing, true))
            Detail::ThrowSelfConstruction(typeIdOf<T>);
        try {
            _instance = std::make_unique<T>();
        } catch (...) {
            _constructing = false;
            throw;
        }
    }

    std::unique_ptr<T> _instance;
    bool _constructing = false;
};

// One copy of a template, made at the first request. A failed load is not tried again.
template <class T> class ResourceProvider : public IObjectProvider<T> {
public:
    explicit ResourceProvider(std::string path) : _path(std::move(path)) {}

    Resolved<T> GetObject(Container& container) override {
        if (!std::exchange(_inited, true))
            Load(container);
        return Detail::Borrow(_instance);
    }

private:
    void Load(Container& container) {
        Node* const asset = Detail::FindResource(_path);
        if (!asset || !Detail::NodeOrComponent<T>(*asset))
            return Log::Error("Can't load resource '" + _path + "'");
        _instance = Detail::NodeOrComponent<T>(*Template(_path).Instantiate());
        Detail::BuildUpIfInjectable(container, *_instance);
    }

    std::string _path;
    bool _inited = false;
    Ref<T> _instance;
};

// A node, or its component, found by a MaskFinder path and remembered until it is destroyed. One that isn't there is
// looked for again at the next request, since a template may make it later, but reported only once.
template <class T> class ScenePathProvider : public IObjectProvider<T> {
public:
    explicit ScenePathProvider(std::string path) : _path(std::move(path)) {}

    Resolved<T> GetObject(Container&) override {
        if (!_cached) {
            Ref<Node> node;
            try {
                node = Finders::MaskFinder().Find(_path);
            } catch (const ContainerException& error) {
                Detail::MissNode(_missed, typeIdOf<T>, error);
            }
            _cached = Detail::NodeOrComponent<T>(*node);
            if (!_cached)
                Detail::MissComponent(_missed, typeIdOf<T>, _path);
            // Should it go again, that is news.
            _missed = {};
        }
        return Detail::Borrow(_cached);
    }

private:
    std::string _path;
    Ref<T> _cached;
    Detail::Missed _missed;
};

}

}
