// The fixture of the tests that need the module running and a model to put instances in.

#pragma once

#include <gmock/gmock.h>

#include <string>

#include "host/sdai/dai_exception.h"
#include "host/startup/ky_host.h"
#include "support/schema_samples.h"

class RunningModule : public testing::Test {
protected:
    KyDAI::Model& model() const { return sampler.model(); }

    // A new instance in the model.
    KyIfc::KyIfcEntityPtr create(const std::string& entityName) const {
        return sampler.create(*samples::schema().findEntity(entityName));
    }
    template <class Class>
    KySmartPtr<Class> create() const {
        return Class::createObject(&model());
    }

    KyHost host;
    samples::Sampler sampler;
};

// An explicit or inverse attribute, named in lower case, as a file would have it.
inline std::string textOf(const KyIfc::KyIfcEntity& instance, const std::string& name) {
    const auto& entity = samples::entityOf(instance);
    for (const samples::Field& field : samples::fieldsOf(entity)) {
        if (field.name == name)
            return samples::stepText(instance.getAttr(name.c_str()), field.declared.type);
    }
    for (const express::InverseAttribute* inverse : samples::inversesOf(entity)) {
        if (express::sameName(inverse->name, name))
            return samples::stepText(instance.getAttr(name.c_str()), inverse->type);
    }
    return "no such attribute";
}

// "180 KyBrisane::IfcRoot::setName: SDAI-model access not read-write", or empty if `action` throws
// no DaiException.
template <class Action>
std::string refusalOf(Action action) {
    try {
        action();
        return "";
    } catch (const KyDAI::DaiException& error) {
        return std::to_string(error.code()) + ' ' + error.function() + ": " + error.description();
    }
}

// What refusalOf gives for `function`, such as "IfcRoot::setName", if it needs access `needed` and
// the model has `mode`.
inline std::string accessRefusal(const std::string& function, SdaiAccessMode needed,
                                 SdaiAccessMode mode) {
    if (mode >= needed)
        return "";
    return needed == SdaiAccessMode::ReadWrite
               ? "180 KyBrisane::" + function + ": SDAI-model access not read-write"
               : "190 KyBrisane::" + function + ": SDAI-model access not defined";
}
