// A sample value for any attribute of the schema. Link test_samples; the host must be running.
//
//     samples::Sampler sampler;
//     for (const express::EntityDecl* entity : samples::concreteEntities()) {
//         const KyIfc::KyIfcEntityPtr instance = sampler.create(*entity);
//         for (const samples::Field& field : samples::fieldsOf(*entity)) {
//             const samples::Sample sample = sampler.sampleOf(field.declared.type);
//             instance->putAttr(field.identifier, sample.value);
//             EXPECT_EQ(samples::stepText(instance->getAttr(field.identifier),
//             field.declared.type),
//                       sample.step);

#pragma once

#include <optional>
#include <string>

#include "host/sdai/model/model.h"
#include "support/schema_walk.h"

namespace samples {

struct Sample {
    // A double, int, Boolean, Logical, KyDAIObjectId or Select; a KyAnsiString for a string, a
    // binary or an enumeration's item; a KyArray of these, or of such arrays, for an aggregate.
    KyRxValue value;

    std::string step; // As a file has it: 2.5, 'text', .ITEM., IFCLABEL('text'), (#1,#2)
};

// Makes samples, each unlike those before it as far as its type allows. An aggregate has two
// elements, and a reference names a new instance of the declared entity or of a subtype.
class Sampler {
public:
    // With a new model, or one that is open read-write.
    Sampler();
    explicit Sampler(KyDAI::ModelPtr model) : m_model(std::move(model)) {}

    KyDAI::Model& model() const { return *m_model; }

    // A new instance in the model: of `entity` or, if that is abstract, of a subtype.
    KyIfc::KyIfcEntityPtr create(const express::EntityDecl& entity) const;

    // Puts a sample into every attribute that is not derived.
    void fill(KyIfc::KyIfcEntity& instance);

    // For a select, the members take turns.
    Sample sampleOf(const express::TypeRef& type);

    // A select that holds `member`, one of its express::flattenedMembers.
    Sample sampleOf(const express::TypeDecl& select, const express::TypeRef& member);

private:
    Sample namedSample(const express::TypeRef& type);
    Sample aggregateSample(const express::TypeRef& type);

    KyDAI::ModelPtr m_model;
    int m_serial = 10000; // Of one width, so that texts sort as their numbers do.
};

// The place of the sample's item in its declaration; empty unless `type` is an enumeration.
std::optional<int> itemNumberOf(const Sample& sample, const express::TypeRef& type);

// What a file would have for `value`, which is anything that converts to a value of `type`, as what
// getAttr gives does; `$` if it is unset. It owes nothing to the saver, and encodes no string.
// Throws std::runtime_error for a value of another kind.
std::string stepText(const KyRxValue& value, const express::TypeRef& type);

} // namespace samples
