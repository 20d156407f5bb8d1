// Every property, against the schema text and against generic access.

#include <gmock/gmock.h>

#include <bit>
#include <map>

#include "brisane/properties/lookup.h"
#include "brisane/running_module.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/values/enum.h"
#include "host/sdai/values/select.h"
#include "host/umbrane/ifc_guid.h"

namespace {

using express::EntityDecl;
using express::TypeDecl;
using express::TypeRef;

template <class T>
const KyRxValueType* typeOf() {
    return &KyRxValueType::Desc<T>::value();
}

// The type of a T inside `depth` arrays; null if there is none.
template <class T>
const KyRxValueType* typeOf(int depth) {
    if constexpr (KyBoxable<T>)
        return depth == 0 ? typeOf<T>() : typeOf<KyArray<T>>(depth - 1);
    else
        return nullptr;
}

// Null for an enumeration.
const KyRxValueType* heldType(const TypeRef& declared, int depth = 0) {
    const TypeRef& type = express::resolved(declared);
    switch (type.kind) {
    case TypeRef::Kind::Aggregate: return heldType(*type.element, depth + 1);
    case TypeRef::Kind::Integer: return typeOf<int>(depth);
    case TypeRef::Kind::Real:
    case TypeRef::Kind::Number: return typeOf<double>(depth);
    case TypeRef::Kind::Boolean: return typeOf<KyDAI::Boolean>(depth);
    case TypeRef::Kind::Logical: return typeOf<KyDAI::Logical>(depth);
    case TypeRef::Kind::String:
    case TypeRef::Kind::Binary: return typeOf<KyAnsiString>(depth);
    case TypeRef::Kind::Named: break;
    }
    if (type.entity)
        return typeOf<KyDAIObjectId>(depth);
    if (type.type->kind == TypeDecl::Kind::Enumeration)
        return nullptr;
    return depth == 0 ? typeOf<KyDAI::Select*>() : typeOf<KyDAI::Select>(depth);
}

bool isRooted(const EntityDecl& entity) {
    return samples::isKindOf(entity, *samples::schema().findEntity("IfcRoot"));
}

bool isWritable(const TypeRef& declared) {
    const TypeRef& type = express::resolved(declared);
    return type.kind != TypeRef::Kind::Aggregate && !type.type;
}

void expectDeclares(const KyRxMember& member, const EntityDecl& entity, const auto& attribute) {
    SCOPED_TRACE(entity.name + '.' + attribute.name);
    EXPECT_EQ(member.name(), attribute.name.c_str());
    EXPECT_EQ(member.owner(), classNamed(entity.name));
    EXPECT_EQ(member.numRefs(), 1);

    const KyRxValueType* expected = heldType(attribute.type);
    if (expected == typeOf<KyAnsiString>() && isRooted(entity))
        expected = attribute.name == "GlobalId" ? typeOf<KyIfcGUID>() : typeOf<KyString>();
    if (expected) {
        EXPECT_EQ(member.type(), expected);
    } else {
        const auto* specified =
            dynamic_cast<const KyDAI::SpecifiedEnumPtrValueType*>(member.type());
        ASSERT_TRUE(specified);
        EXPECT_EQ(specified->specification().view(),
                  samples::lowerCase(express::resolved(attribute.type).type->name));
    }

    if (KyRxCollectionProperty::cast(&member))
        return;
    ASSERT_EQ(member.attributes().size(), isRooted(entity) ? 1u : 0u);
    for (const auto& each : member.attributes()) {
        const auto placement = KyRxUiPlacementAttribute::cast(each.get());
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->category(), entity.name.c_str());
        EXPECT_EQ(placement->weight(), 1u);
    }
}

using PropertySweep = RunningModule;

TEST_F(PropertySweep, EachClassPublishesWhatItDeclares) {
    for (const EntityDecl& entity : samples::schema().entities) {
        const KyRxMemberCollection& members = classNamed(entity.name)->members();
        ASSERT_EQ(members.size(),
                  entity.explicitAttributes.size() + entity.inverseAttributes.size())
            << entity.name;
        auto member = members.begin();
        for (const express::ExplicitAttribute& attribute : entity.explicitAttributes)
            expectDeclares(**member++, entity, attribute);
        for (const express::InverseAttribute& attribute : entity.inverseAttributes)
            expectDeclares(**member++, entity, attribute);
    }
    EXPECT_EQ(kyrxAllMembers(classNamed("IfcWall")).size(), 34u);
}

TEST_F(PropertySweep, Census) {
    std::map<std::string, int> counts;
    for (const EntityDecl& entity : samples::schema().entities) {
        const KyRxMemberCollection& members = classNamed(entity.name)->members();
        counts["classes"] += members.size() > 0;
        for (const KyRxMember* member : members) {
            ++counts["properties"];
            for (const auto& attribute : member->attributes())
                counts["placed"] += attribute->isA() == KyRxUiPlacementAttribute::desc();
            counts["collections"] += member->isA() == KyRxCollectionProperty::desc();
            if (const auto property = KyRxProperty::cast(member)) {
                const KyIfc::KyIfcEntityPtr instance = sampler.create(entity);
                KyRxValue value;
                ++counts["read " + std::to_string(int(property->readValue(instance.get(), value)))];
                ++counts["write " +
                         std::to_string(int(property->writeValue(instance.get(), value)))];
            }
        }
    }
    const std::map<std::string, int> expected = {
        {"classes", 750}, {"properties", 1788}, {"collections", 2}, {"placed", 732},
        {"read 0", 1683}, {"read 4", 103},      {"write 0", 953},   {"write 4", 833}};
    EXPECT_EQ(counts, expected);
}

TEST_F(PropertySweep, ReadsAgreeWithGenericAccessAndWritesTakeThemBack) {
    for (const EntityDecl* entity : samples::concreteEntities()) {
        const KyIfc::KyIfcEntityPtr source = sampler.create(*entity);
        const KyIfc::KyIfcEntityPtr target = sampler.create(*entity);
        for (const samples::Field& field : samples::fieldsOf(*entity)) {
            SCOPED_TRACE(entity->name + '.' + field.declared.name);
            const TypeRef& type = field.declared.type;
            const KyRxProperty& property = propertyOf(entity->name, field.declared.name);

            // What is redeclared as derived is out of generic reach, but its member is still there.
            const auto genericText = [&](const KyIfc::KyIfcEntity& instance) {
                KyRxValue value = instance.getAttr(field.identifier);
                if (field.derivedIn)
                    property.readValue(&instance, value);
                return samples::stepText(value, type);
            };

            KyRxValue unset;
            if (property.type() == typeOf<KyDAI::Select*>()) {
                EXPECT_EQ(property.readValue(source.get(), unset), KyResult::NotApplicable);
                EXPECT_TRUE(unset.isVoid());
                continue;
            }
            source->unsetAttr(field.identifier);
            ASSERT_EQ(property.readValue(source.get(), unset), KyResult::Ok);
            EXPECT_EQ(samples::stepText(unset, type),
                      express::resolved(type).kind == TypeRef::Kind::Aggregate ? "()" : "$");
            if (const double* real = unset.getIf<double>()) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(*real), 0x7FF0000000000001u);
            }

            const samples::Sample sample = sampler.sampleOf(type);
            ASSERT_TRUE(field.derivedIn
                            ? property.writeValue(source.get(), sample.value) == KyResult::Ok
                            : source->putAttr(field.identifier, sample.value));
            KyRxValue value;
            ASSERT_EQ(property.readValue(source.get(), value), KyResult::Ok);
            EXPECT_EQ(&value.type(), property.type() == typeOf<KyAnsiString>() ? typeOf<KyString>()
                                                                               : property.type());
            EXPECT_EQ(samples::stepText(value, type), sample.step);
            EXPECT_EQ(genericText(*source), sample.step);

            if (!isWritable(type)) {
                EXPECT_EQ(property.writeValue(target.get(), value), KyResult::NotApplicable);
                EXPECT_EQ(genericText(*target), "$");
                continue;
            }
            EXPECT_EQ(property.writeValue(target.get(), value), KyResult::Ok);
            EXPECT_EQ(genericText(*target), sample.step);
            EXPECT_EQ(property.writeValue(target.get(), unset), KyResult::Ok);
            EXPECT_EQ(genericText(*target), "$");
        }
    }
}

TEST_F(PropertySweep, InversesAgreeWithGenericAccess) {
    for (const EntityDecl* entity : samples::concreteEntities()) {
        const KyIfc::KyIfcEntityPtr instance = sampler.create(*entity);
        for (const express::InverseAttribute* inverse : samples::inversesOf(*entity)) {
            SCOPED_TRACE(entity->name + '.' + inverse->name);
            const KyRxMember* member = kyrxFindMember(instance->isA(), inverse->name.c_str());
            const auto property = KyRxProperty::cast(member);
            if (!property) {
                EXPECT_THAT(inverse->name, testing::AnyOf("IsDecomposedBy", "ContainsElements"));
                continue;
            }
            const auto text = [&] {
                KyRxValue value;
                EXPECT_EQ(property->readValue(instance.get(), value), KyResult::Ok);
                EXPECT_EQ(&value.type(), property->type());
                return samples::stepText(value, inverse->type);
            };
            EXPECT_EQ(text(), inverse->isAggregate() ? "()" : "$");

            const std::string name = samples::lowerCase(inverse->name);
            const KyDAIObjectId referrer = sampler.create(*inverse->entity)->id();
            ASSERT_TRUE(instance->putInverseAttr(name.c_str(), referrer));
            EXPECT_THAT(text(), testing::HasSubstr(std::to_string(referrer.number())));
            EXPECT_EQ(text(), samples::stepText(instance->getAttr(name.c_str()), inverse->type));
        }
    }
}

} // namespace
