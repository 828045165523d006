#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"
#include "rooms/viewers/NewItemsCounter.h"

namespace Platform {
class Text;
}

namespace Tofkin::UI::View::NewItems {

// A badge with the number of new things, hidden while there are none. See templates/ui/new-items.
class NewItemsView : public SceneObject {
public:
    static void Describe(Fields<NewItemsView>& fields);

    Dependency<Tofkin::NewItems::NewItemsCounter> NewItemsCounter{this};

protected:
    virtual int GetCount();
    void Refresh();

private:
    void Start() override;

    Ref<Node> _counter;
    Ref<Platform::Text> _text;
    // Those that it adds up; all of them when empty.
    std::vector<Tofkin::NewItems::Categories> _categories;
};

// The same for one category, which code may choose.
class NewItemsCategoryView : public NewItemsView {
public:
    static void Describe(Fields<NewItemsCategoryView>& fields);

    // Throws std::out_of_range for anything but the four rooms.
    void SetCategoryByEnvironment(EnviromentEnum environment);

private:
    int GetCount() override { return NewItemsCounter->GetNewItemsCount(_category); }

    Tofkin::NewItems::Categories _category{};
};

}
