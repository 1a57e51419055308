/*
 * Finds parameters and objects, copies documents and decides what is drawn. The searches are
 * linear and stop at the first match. The non-const lookups reuse the const ones and cast the
 * constness away, which is sound because they start from a non-const object.
 */
#include "flare/document.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/system/text.h"

void LensObject::SetName(std::string_view newName) {
    StoreText(name, newName);
}

const FlareParameter* LensObject::FindParameterById(Param id) const {
    const auto found = std::ranges::find(parameters, id, &FlareParameter::id);
    return found == parameters.end() ? nullptr : &*found;
}

FlareParameter* LensObject::FindParameterById(Param id) {
    // The result points into `parameters`, so it must not be kept while that vector grows.
    return const_cast<FlareParameter*>(std::as_const(*this).FindParameterById(id));
}

const ParamValue& LensObject::Value(Param id) const {
    const FlareParameter* parameter = FindParameterById(id);
    if (!parameter) throw std::out_of_range(FormatText("%s has no parameter %d", name, static_cast<int>(id)));
    return parameter->value;
}

ParamValue& LensObject::Value(Param id) {
    return const_cast<ParamValue&>(std::as_const(*this).Value(id));
}

int FlareDocument::IndexOf(const LensObject* object) const {
    const auto found = std::ranges::find(objects, object, &std::shared_ptr<LensObject>::get);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

void FlareDocument::CopyFrom(const FlareDocument& source) {
    // The copies come first, so that running out of memory leaves this document as it was.
    std::vector<std::shared_ptr<LensObject>> copies;
    copies.reserve(source.objects.size());
    for (const auto& object : source.objects) {
        if (object) copies.push_back(std::make_shared<LensObject>(*object));
    }
    // The copies are complete by now, so a document may even be its own source.
    objects = std::move(copies);

    // Goes by this document's parameters, so their set and order stay, and one that the source
    // lacks keeps its value.
    for (FlareParameter& parameter : parameters) {
        if (const FlareParameter* partner = source.FindParameterById(parameter.id))
            parameter.value = partner->value;
    }
}

bool FlareDocument::IsDrawn(const LensObject& object) const {
    return object.solo || (!object.hidden && std::ranges::none_of(objects, &LensObject::solo));
}
