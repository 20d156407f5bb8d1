// Every attribute of every entity, through a saved file and back.

#include <fstream>
#include <map>
#include <set>

#include "brisane/running_module.h"
#include "host/sdai/step/loader.h"
#include "host/sdai/step/saver.h"

namespace {

using express::EntityDecl;
using express::TypeRef;
using KyIfc::KyIfcEntityPtr;
using samples::Field;
using samples::Sample;

// A mandatory list of lists that is unset is saved, and so comes back, as an empty one.
std::string unsetTextOf(const Field& field) {
    const TypeRef* element = field.declared.type.element;
    return element && element->element && !field.declared.optional ? "()" : "$";
}

class RoundTrip : public RunningModule {
protected:
    // An instance with the attributes for which `sampleFor` has a sample, and the others unset.
    template <class SampleFor>
    void add(const EntityDecl& entity, SampleFor sampleFor) {
        const KyIfcEntityPtr instance = sampler.create(entity);
        std::vector<std::string>& texts = m_parameters[instance->id().number()];
        for (const Field& field : samples::fieldsOf(samples::entityOf(*instance))) {
            const std::optional<Sample> sample = field.derivedIn ? std::nullopt : sampleFor(field);
            if (sample)
                EXPECT_TRUE(instance->putAttr(field.identifier, sample->value));
            else
                instance->unsetAttr(field.identifier);
            texts.push_back(field.derivedIn ? "*" : sample ? sample->step : unsetTextOf(field));
        }
    }

    void expectAllSavedAndLoaded() const {
        const std::string file = testing::UnitTest::GetInstance()->current_test_info()->name();
        KyDAI::saveModel(model(), file);
        expectRecordsIn(file);

        std::vector<std::string> warnings;
        const KyDAI::ModelPtr loaded = KyDAI::loadModel(file, SdaiAccessMode::ReadOnly, &warnings);
        EXPECT_THAT(warnings, testing::IsEmpty());
        expectValuesIn(*loaded);
    }

private:
    void expectRecordsIn(const std::string& file) const {
        std::map<std::int64_t, std::string> records;
        std::ifstream input(file);
        for (std::string line; std::getline(input, line);) {
            if (line.starts_with('#'))
                records[std::atoll(&line[1])] = line.substr(line.find('=') + 1);
        }

        for (const auto& [number, texts] : m_parameters) {
            const EntityDecl& entity = samples::entityOf(*model().findInstance(number).instance());
            std::string list;
            for (const std::string& text : texts)
                list += (list.empty() ? "" : ",") + text;
            EXPECT_EQ(records[number], samples::upperCase(entity.name) + '(' + list + ");");
        }
    }

    void expectValuesIn(const KyDAI::Model& loaded) const {
        ASSERT_EQ(loaded.instanceCount(), model().instanceCount());
        for (const auto& [number, texts] : m_parameters) {
            const KyDAI::ApplicationInstance& instance = *loaded.findInstance(number).instance();
            std::vector<std::string> found;
            for (const Field& field : samples::fieldsOf(samples::entityOf(instance))) {
                const char* name = field.name.c_str();
                found.push_back(
                    field.derivedIn && !instance.testAttr(name)
                        ? "*"
                        : samples::stepText(instance.getAttr(name), field.declared.type));
            }
            EXPECT_EQ(found, texts) << samples::entityOf(instance).name;
        }
    }

    std::map<std::int64_t, std::vector<std::string>> m_parameters; // By instance number.
};

TEST_F(RoundTrip, EveryAttributeSetAndUnset) {
    ASSERT_EQ(samples::concreteEntities().size(), 745u);
    for (const EntityDecl* entity : samples::concreteEntities()) {
        // All set, none set, and every other one, so that each is seen next to both.
        for (const unsigned pattern : {0b11u, 0b00u, 0b01u, 0b10u}) {
            unsigned position = 0;
            add(*entity, [&](const Field& field) {
                const bool isSet = (pattern >> (position++ % 2)) & 1;
                return isSet ? std::optional(sampler.sampleOf(field.declared.type)) : std::nullopt;
            });
        }
    }
    expectAllSavedAndLoaded();
}

TEST_F(RoundTrip, EveryMemberOfEverySelectWhereverItCanStand) {
    std::set<std::string> memberNames;
    for (const EntityDecl& entity : samples::schema().entities) {
        for (const express::ExplicitAttribute& attribute : entity.explicitAttributes) {
            const TypeRef* element = attribute.type.element;
            const express::TypeDecl* select = element ? element->type : attribute.type.type;
            if (!select)
                continue;
            for (const TypeRef* member : express::flattenedMembers(*select)) {
                memberNames.insert(samples::nameOf(*member));
                Sample sample = sampler.sampleOf(*select, *member);
                if (element)
                    sample = {KyArray<KyDAI::Select>{*sample.value.getIf<KyDAI::Select>()},
                              '(' + sample.step + ')'};
                add(entity, [&](const Field& field) {
                    return &field.declared == &attribute ? std::optional(sample) : std::nullopt;
                });
            }
        }
    }
    // Four more are entities that are members only of selects that no attribute has.
    EXPECT_EQ(memberNames.size(), 221u);
    expectAllSavedAndLoaded();
}

} // namespace
