/*
 * Puts, reads, tests and unsets attributes through the generic operations of the instances, with
 * lower-case names and with identifiers as keys, and compares the outcome with samples derived
 * from the schema. The main cycle takes each concrete entity through all its attributes; further
 * tests try keys that must match nothing, expect refusals under weaker access modes, and copy
 * loaded models attribute by attribute. The tests share the sampler and the model of the fixture.
 * Where a test lowers the access mode, it creates its instances first, since the mode is a state
 * of the model and not of a call.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "brisane/running_module.h"
#include "host/sdai/step/loader.h"

namespace {

using express::EntityDecl;
using KyIfc::KyIfcAttribute;
using KyIfc::KyIfcEntity;
using KyIfc::KyIfcEntityPtr;
using samples::Field;
using samples::Sample;

// A class that redeclares an attribute as derived hides the member from reads, though not from the
// other operations. So does IfcMirroredProfileDef, which declares nothing else.
bool readsAsVoid(const Field& field) {
    return field.derivedIn != nullptr;
}

class GenericAccess : public RunningModule {
protected:
    // All the attributes of an instance go through each step together, so that one which reaches
    // the member of another shows.
    template <class KeyOf>
    void cycleEveryAttribute(KeyOf keyOf) {
        for (const EntityDecl* entity : samples::concreteEntities()) {
            SCOPED_TRACE(entity->name);
            const KyIfcEntityPtr instance = sampler.create(*entity);
            // An unset attribute must read as a value whose text is "$", not as a void one: a void
            // result turns into "void" here and then matches only for a field that a class hides
            // by derivation. testAttr has no such exception and has to follow the text for hidden
            // fields too.
            const auto expectState = [&](const Field& field, const std::string& text) {
                const KyRxValue value = instance->getAttr(keyOf(field));
                EXPECT_EQ(value.isVoid() ? "void" : samples::stepText(value, field.declared.type),
                          readsAsVoid(field) ? "void" : text)
                    << field.name;
                EXPECT_EQ(instance->testAttr(keyOf(field)), text != "$") << field.name;
            };

            const std::vector<Field> fields = samples::fieldsOf(*entity);
            std::vector<std::string> texts;
            for (const Field& field : fields) {
                // A new GlobalId is the empty text, which counts as set.
                expectState(field, field.name == "globalid" ? "''" : "$");
                const Sample sample = sampler.sampleOf(field.declared.type);
                // Kept at the same index as the field, because the second loop looks the text up
                // again once all the puts are done.
                texts.push_back(sample.step);
                EXPECT_TRUE(instance->putAttr(keyOf(field), sample.value)) << field.name;
                // Whatever a read returns must be accepted back unchanged. For a hidden field the
                // read is void, and putting a void value is refused, hence the opposite
                // expectation.
                EXPECT_EQ(instance->putAttr(keyOf(field), instance->getAttr(keyOf(field))),
                          !readsAsVoid(field))
                    << field.name;
                for (const KyRxValue& wrong : valuesUnlike(sample.value))
                    EXPECT_FALSE(instance->putAttr(keyOf(field), wrong)) << field.name;
            }
            // Runs only after every field has been put. If the put of a later field had
            // overwritten an earlier one, or the unset of an earlier field had cleared a later
            // one, the text recorded for that field would no longer match.
            for (std::size_t index = 0; index < fields.size(); ++index) {
                expectState(fields[index], texts[index]);
                instance->unsetAttr(keyOf(fields[index]));
                expectState(fields[index], "$");
            }
        }
    }

private:
    // Selects take some bare values; see conversions_test.cpp.
    static std::vector<KyRxValue> valuesUnlike(const KyRxValue& sample) {
        // A void value and a nested array of int are wrong for selects as well, so they stay
        // outside the condition below.
        std::vector<KyRxValue> values{KyRxValue(), KyArray<KyArray<int>>{{1}}};
        if (!sample.getIf<KyDAI::Select>() && !sample.getIf<KyArray<KyDAI::Select>>())
            values.insert(values.end(), {2.5, 7, KyAnsiString("text"), KyDAI::Logical::Unknown,
                                         KyDAIObjectId(), KyArray<double>{2.5}, KyArray<int>{7}});
        // Drops the candidates of the sample's own type, which would rightly be accepted. With a
        // sample that holds a double, 2.5 goes and 7 stays, so putAttr has to refuse an int there
        // instead of converting it.
        std::erase_if(values,
                      [&](const KyRxValue& value) { return value.type() == sample.type(); });
        return values;
    }
};

TEST_F(GenericAccess, EveryAttributeIsPutTestedReadAndUnsetByName) {
    // Takes the field by reference, so that the returned pointer leads into the caller's string.
    // With a copy as parameter it would dangle as soon as the lambda returned.
    cycleEveryAttribute([](const Field& field) { return field.name.c_str(); });
}

TEST_F(GenericAccess, EveryAttributeIsPutTestedReadAndUnsetByIdentifier) {
    cycleEveryAttribute([](const Field& field) { return field.identifier; });
}

// Whether testing or writing takes `key` for an explicit attribute. If unsetting does, the instance
// changes.
template <class Key>
bool isTakenForExplicit(KyIfcEntity& instance, Key key, const KyRxValue& text) {
    // The unset yields nothing that is checked here, so its effect shows only when the caller
    // compares the instance with an earlier clone. The put is tried only if the test has not
    // already claimed the key.
    instance.unsetAttr(key);
    return instance.testAttr(key) || instance.putAttr(key, text);
}

// Among them are 831 and 832, which differ only in the case of a letter of their names.
TEST_F(GenericAccess, OtherKeysNameNothingButInversesWhichCanOnlyBeRead) {
    const KyRxValue text = KyAnsiString("text");
    for (const EntityDecl* entity : samples::concreteEntities()) {
        SCOPED_TRACE(entity->name);
        const KyIfcEntityPtr instance = sampler.create(*entity);
        // With the attributes filled, a key that wrongly reaches one of them tests as set, and a
        // wrong unset leaves a difference from the clone taken next.
        sampler.fill(*instance);
        const KyRxObjectPtr before = instance->clone();

        std::set<KyIfcAttribute> explicits, inverses;
        for (const Field& field : samples::fieldsOf(*entity))
            explicits.insert(field.identifier);
        for (const express::InverseAttribute* inverse : samples::inversesOf(*entity)) {
            inverses.insert(samples::identifierOf(inverse->name));
            const std::string name = samples::lowerCase(inverse->name);
            EXPECT_FALSE(isTakenForExplicit(*instance, name.c_str(), text)) << name;
        }

        // Walks the identifiers by number, starting below zero, so that numbers which belong to
        // other entities or to no attribute are tried on each instance too.
        for (int number = -1; number <= 1675; ++number) {
            const KyIfcAttribute key{number};
            // The comparison fails in two cases: an inverse that reads as void, and a key of
            // neither kind that reads as something. For a key of neither kind a void read gives
            // true == false, which passes.
            if (!explicits.contains(key) &&
                (isTakenForExplicit(*instance, key, text) ||
                 instance->getAttr(key).isVoid() == inverses.contains(key)))
                ADD_FAILURE() << "identifier " << number;
        }
        // Names must match exactly: a capital, a missing letter or a trailing space is enough to
        // miss. The cast gives the null pointer the type of the other items, without which the
        // braced list would have no common element type.
        for (const char* name :
             {"", "Name", "nam", "name ", "dim", static_cast<const char*>(nullptr)}) {
            EXPECT_FALSE(isTakenForExplicit(*instance, name, text));
            EXPECT_TRUE(instance->getAttr(name).isVoid());
        }
        EXPECT_TRUE(instance->isEqualTo(before.get()));
    }
}

// The same name with a capital finds nothing through getAttr in the test above, so a result for
// "NaMe" shows that this read folds the case before it looks the attribute up.
TEST_F(GenericAccess, TheCaseInsensitiveReadReachesTheGeneratedOne) {
    const KyIfcEntityPtr wall = create("IfcWall");
    wall->putAttr("name", "Wall");
    EXPECT_STREQ(*wall->getAttrCaseInsensitive("NaMe").getIf<const char*>(), "Wall");
    EXPECT_TRUE(wall->getAttrCaseInsensitive(nullptr).isVoid());
}

// The classes in which a family checks access, by what they declare themselves.
enum class CheckedIn { None, Explicit, ExplicitOrInverse, ExplicitOrRedeclared };

bool checks(const EntityDecl& entity, CheckedIn classes) {
    const bool redeclares = std::ranges::any_of(entity.derivedAttributes, [](const auto& derived) {
        return derived.redeclaredAttribute != nullptr;
    });
    return !entity.explicitAttributes.empty() ||
           (classes == CheckedIn::ExplicitOrInverse && !entity.inverseAttributes.empty()) ||
           (classes == CheckedIn::ExplicitOrRedeclared && redeclares);
}

// Starts with the entity itself and climbs until a class qualifies; the result is null if none
// does. None overrides whatever the walk has found, as checks() knows no such case and would still
// accept a class with explicit attributes.
const EntityDecl* firstThatChecks(const EntityDecl* entity, CheckedIn classes) {
    while (entity && !checks(*entity, classes))
        entity = entity->supertype;
    return classes == CheckedIn::None ? nullptr : entity;
}

TEST_F(GenericAccess, AnAccessErrorNamesTheFirstClassUpTheChainThatChecks) {
    using enum CheckedIn;
    using enum SdaiAccessMode;
    // Being constexpr, it can be used in the lambdas below without a capture, and only lambdas
    // without captures convert to the plain function pointers of the table.
    constexpr KyIfcAttribute kNobodys{1};
    // The same operation can check in different classes depending on whether the key is a name or
    // an identifier, so each has a row for both. The keys are meant to match no attribute, which
    // leaves the checks on the way up as the only source of a refusal.
    const struct {
        const char* operation;
        SdaiAccessMode needed;
        CheckedIn classes;
        void (*call)(KyIfcEntity&);
    } families[] = {
        {"getAttr", ReadOnly, ExplicitOrRedeclared, [](KyIfcEntity& e) { e.getAttr(""); }},
        {"getAttr", ReadOnly, None, [](KyIfcEntity& e) { e.getAttr(kNobodys); }},
        {"putAttr", ReadWrite, Explicit, [](KyIfcEntity& e) { e.putAttr("", {}); }},
        {"putAttr", ReadWrite, Explicit, [](KyIfcEntity& e) { e.putAttr(kNobodys, {}); }},
        {"unsetAttr", ReadWrite, ExplicitOrInverse, [](KyIfcEntity& e) { e.unsetAttr(""); }},
        {"unsetAttr", ReadWrite, Explicit, [](KyIfcEntity& e) { e.unsetAttr(kNobodys); }},
        {"testAttr", ReadOnly, ExplicitOrInverse, [](KyIfcEntity& e) { e.testAttr(""); }},
        {"testAttr", ReadOnly, None, [](KyIfcEntity& e) { e.testAttr(kNobodys); }},
    };

    for (const EntityDecl* entity : samples::concreteEntities()) {
        // The previous round leaves the model read-only, so the mode has to be restored before the
        // next instance is created.
        model().setMode(ReadWrite);
        const KyIfcEntityPtr instance = sampler.create(*entity);
        for (const SdaiAccessMode mode : {Undefined, ReadOnly}) {
            model().setMode(mode);
            for (const auto& family : families) {
                const EntityDecl* named = firstThatChecks(entity, family.classes);
                // An empty text stands for no refusal. It is expected whenever no class in the
                // chain checks, whatever the mode.
                EXPECT_EQ(refusalOf([&] { family.call(*instance); }),
                          named ? accessRefusal(named->name + "::" + family.operation,
                                                family.needed, mode)
                                : "")
                    << entity->name << ", family " << &family - families;
            }
        }
    }
}

TEST_F(GenericAccess, AClassWithoutAttributesIsRefusedInTheNameOfASupertype) {
    const KyIfcEntityPtr project = create("IfcProject");
    const KyIfcEntityPtr brep = create("IfcAdvancedBrep");
    model().setMode(SdaiAccessMode::Undefined);

    EXPECT_EQ(refusalOf([&] { project->getAttr("name"); }),
              "190 KyBrisane::IfcContext::getAttr: SDAI-model access not defined");
    EXPECT_EQ(refusalOf([&] { brep->putAttr("outer", project->id()); }),
              "180 KyBrisane::IfcManifoldSolidBrep::putAttr: SDAI-model access not read-write");
    // Reaches a real attribute while the access is still undefined, and yet is not refused:
    // testing by identifier belongs to the families that check in no class.
    EXPECT_FALSE(brep->testAttr(KyIfcAttribute::Outer));
}

TEST_F(GenericAccess, CopiesOfTheSampleModelsInstancesEqualTheirSources) {
    const std::filesystem::path folder = BRISANE_SHARED_DIR "/models";
    if (!std::filesystem::exists(folder))
        GTEST_SKIP() << "needs " << folder;

    std::size_t copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".ifc")
            continue;
        const KyDAI::ModelPtr loaded = KyDAI::loadModel(file, SdaiAccessMode::ReadOnly);
        for (const KyDAI::ApplicationInstance* source : loaded->instances()) {
            const auto copy = loaded->createEntityInstance(source->getInstanceType());
            for (const auto& parameter : source->getInstanceType()->parameters()) {
                const char* name = parameter.attribute->name().c_str();
                const bool isPut = copy->putAttr(name, source->getAttr(name));
                // A put may be refused only where the source has nothing set, so no stored value
                // can get lost unnoticed.
                ASSERT_TRUE(isPut || !source->testAttr(name)) << file << ' ' << name;
            }
            // Compared from both sides, so that an equality which overlooks something in one
            // direction does not pass.
            ASSERT_TRUE(copy->isEqualTo(source) && source->isEqualTo(copy.get()))
                << file << " #" << source->id().number();
            ++copies;
        }
    }
    // Without this, a folder that holds no .ifc file would let the test pass with nothing
    // compared.
    EXPECT_GT(copies, 0u);
}

} // namespace
