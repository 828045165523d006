#pragma once

#include "platform/Platform.h"

// The game's own idea of an ad, and two doubles that succeed at once. Real ads come from the ad plug-in.
namespace Tofkin::Ads {

// One showing of an ad. Each event carries the one that raised it.
struct IAds {
    virtual ~IAds() = default;

    Event<IAds*> Succed;
    Event<IAds*> Failed;
};

struct IBaner {
    virtual ~IBaner() = default;
    virtual void ShowBanner() = 0;
};

struct IVideo {
    virtual ~IVideo() = default;
    virtual void ShowVideo() = 0;
};

class MockVideoShow : public IVideo, public IAds {
public:
    void ShowVideo() override {
        Log::Info("[Try show video]");
        TestInvoke();
    }
    void TestInvoke() { Succed.Raise(this); }
};

}

namespace Tofkin::Advertisement {

class MockBannerShow : public Ads::IBaner, public Ads::IAds {
public:
    void ShowBanner() override {
        Log::Info("[Try show banner]");
        TestInvoke();
    }
    void TestInvoke() { Succed.Raise(this); }
};

}
