/*
 * Maps a template's name to a document and leaves the copying to TreeBuilder, so "ui/button" is
 * built from "templates/ui/button".
 */
#include "platform/scene/Template.h"

#include "platform/data/Content.h"
#include "platform/scene/TreeBuilder.h"

namespace Platform {

namespace {

std::string DocumentOf(const std::string& name) {
    if (name.empty())
        throw std::logic_error("An empty Template was used");
    return "templates/" + name;
}

}

Template::Template(std::string name) : _name(std::move(name)) {
    // An empty name fails before this check, in DocumentOf, with a logic_error; only the default
    // constructor makes an empty Template.
    if (!Content::HasDocument(DocumentOf(_name)))
        throw DataError("there is no template '" + _name + "'", FaultKind::UnknownName);
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    return TreeBuilder::Instantiate(DocumentOf(_name), parent, {});
}

Ref<Node> Template::Instantiate(Vec3 position, Quat rotation, Ref<Node> parent) const {
    return TreeBuilder::Instantiate(DocumentOf(_name), parent, TreeBuilder::Pose{position, rotation});
}

Node& Template::Prototype() const {
    return TreeBuilder::Prototype(DocumentOf(_name));
}

void Serial<Template>::Read(Template& target, const Value& value, const Reading&) {
    if (value.IsNull()) {
        target = {};
        return;
    }
    const std::string& name = value.AsText();
    // The handlers go from special to general: a ContentError passes through unchanged, while a
    // DataError is reported again at this value and keeps its kind.
    try {
        target = Template(name);
    } catch (const ContentError&) {
        // It names its own file, the one to mend.
        throw;
    } catch (const DataError& problem) {
        value.Fail(problem.what(), problem.kind);
    } catch (const std::exception& problem) {
        value.Fail(problem.what());
    }
}

}
