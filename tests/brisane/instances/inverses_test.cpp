#include <map>
#include <set>
#include <sstream>

#include "brisane/running_module.h"
#include "host/sdai/step/loader.h"
#include "host/sdai/step/saver.h"

namespace {

using express::EntityDecl;
using express::ExplicitAttribute;
using express::InverseAttribute;
using KyIfc::KyIfcEntity;
using KyIfc::KyIfcEntityPtr;
using Numbers = std::set<std::int64_t>;

Numbers referencesIn(const KyRxValue& value, const express::TypeRef& type) {
    const std::string text = value.isVoid() ? "" : samples::stepText(value, type);
    Numbers numbers;
    for (std::size_t at = 0; (at = text.find('#', at)) != std::string::npos;)
        numbers.insert(std::atoll(&text[++at]));
    return numbers;
}

std::set<const ExplicitAttribute*> referencingAttributes() {
    std::set<const ExplicitAttribute*> attributes;
    for (const EntityDecl& entity : samples::schema().entities) {
        for (const InverseAttribute& inverse : entity.inverseAttributes)
            attributes.insert(inverse.attribute);
    }
    return attributes;
}

class Inverses : public RunningModule {
protected:
    // Makes each referencing attribute name an instance of each entity that declares an inverse,
    // whether or not the schema allows it there.
    void referToEverything() {
        KyArray<KyDAIObjectId> targets{create("IfcDimensionalExponents")->id()}; // It has none.
        for (const EntityDecl& entity : samples::schema().entities) {
            if (!entity.inverseAttributes.empty())
                targets.push_back(sampler.create(entity)->id());
        }
        for (const ExplicitAttribute* attribute : referencingAttributes()) {
            const auto refer = [&](const KyRxValue& value) {
                EXPECT_TRUE(sampler.create(*attribute->owner)
                                ->putAttr(samples::identifierOf(attribute->name), value));
            };
            if (attribute->type.element)
                refer(targets);
            else
                std::ranges::for_each(std::as_const(targets), refer);
        }
    }
};

TEST_F(Inverses, LoadingFillsEachWithTheInstancesThatReferAndNoOthers) {
    referToEverything();
    for (const EntityDecl* entity : samples::concreteEntities())
        sampler.fill(*sampler.create(*entity));

    std::stringstream file;
    KyDAI::saveModel(model(), file);
    const KyDAI::ModelPtr loaded = KyDAI::loadModel(file, "inverses", SdaiAccessMode::ReadOnly);

    const std::set<const ExplicitAttribute*> referencing = referencingAttributes();
    std::map<std::pair<std::int64_t, const ExplicitAttribute*>, Numbers> referrers;
    for (const KyDAI::ApplicationInstance* instance : model().instances()) {
        for (const samples::Field& field : samples::fieldsOf(samples::entityOf(*instance))) {
            if (!referencing.contains(&field.declared))
                continue;
            const KyRxValue value = instance->getAttr(field.name.c_str());
            for (const std::int64_t target : referencesIn(value, field.declared.type))
                referrers[{target, &field.declared}].insert(instance->id().number());
        }
    }

    std::set<const InverseAttribute*> filled;
    for (const KyDAI::ApplicationInstance* instance : loaded->instances()) {
        const EntityDecl& entity = samples::entityOf(*instance);
        for (const InverseAttribute* inverse : samples::inversesOf(entity)) {
            const Numbers& expected = referrers[{instance->id().number(), inverse->attribute}];
            const KyRxValue value = instance->getAttrCaseInsensitive(inverse->name.c_str());
            ASSERT_EQ(referencesIn(value, inverse->type), expected)
                << entity.name << '.' << inverse->name;
            if (!expected.empty())
                filled.insert(inverse);
        }
    }
    EXPECT_EQ(filled.size(), 163u);
}

// Reads by identifier go by a slot that the generator has counted, those by name by the dictionary.
TEST_F(Inverses, SlotsAgreeWithNamesInEveryEntity) {
    for (const EntityDecl* entity : samples::concreteEntities()) {
        const KyIfcEntityPtr instance = sampler.create(*entity);
        for (const InverseAttribute* inverse : samples::inversesOf(*entity)) {
            const KyDAIObjectId referrer = sampler.create(*inverse->entity)->id();
            instance->putInverseAttr(samples::lowerCase(inverse->name).c_str(), referrer);
            const KyRxValue value = instance->getAttr(samples::identifierOf(inverse->name));
            EXPECT_EQ(referencesIn(value, inverse->type), Numbers{referrer.number()})
                << entity->name << '.' << inverse->name;
        }
    }
}

TEST_F(Inverses, EachMemberOfASetOfPropertySetsGainsAnEntry) {
    const KyIfcEntityPtr relation = create("IfcRelDefinesByProperties");
    const KyIfcEntityPtr sets[] = {create("IfcPropertySet"), create("IfcElementQuantity")};
    ASSERT_TRUE(relation->putAttr("relatingpropertydefinition",
                                  KyArray<KyDAIObjectId>{sets[0]->id(), sets[1]->id()}));
    relation->setInverseCounterParts();
    for (const KyIfcEntityPtr& set : sets)
        EXPECT_EQ(textOf(*set, "definesoccurrence"), "(#1)");
}

TEST_F(Inverses, AReferrerEntersOnceAndOnlyWithAnIdentifierAndLaterEditsAreNotFollowed) {
    const KyIfcEntityPtr relation = create("IfcRelNests");
    const KyIfcEntityPtr wall = create("IfcWall");
    const KyDAIObjectId erased = create("IfcWall")->id();
    model().eraseEntityInstance(erased);
    relation->putAttr("relatedobjects", KyArray<KyDAIObjectId>{erased, {}, wall->id(), wall->id()});

    KyIfcEntity::cast(relation->clone().get())->setInverseCounterParts();
    EXPECT_EQ(textOf(*wall, "nests"), "$");

    relation->setInverseCounterParts();
    relation->setInverseCounterParts();
    relation->unsetAttr("relatedobjects");
    EXPECT_EQ(textOf(*wall, "nests"), "(#1)");
}

TEST_F(Inverses, TheTopmostClassThatRefersRefusesAReadOnlyModel) {
    const KyIfcEntityPtr relation = create("IfcRelAssignsToActor");
    model().setMode(SdaiAccessMode::ReadOnly);
    EXPECT_EQ(refusalOf([&] { relation->setInverseCounterParts(); }),
              accessRefusal("IfcRelAssigns::setInverseCounterParts", SdaiAccessMode::ReadWrite,
                            SdaiAccessMode::ReadOnly));
}

} // namespace
