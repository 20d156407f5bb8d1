// What the headers allow threads to do. The thread sanitizer is the judge of most of it.

#include <latch>
#include <thread>

#include "step_test.h"

namespace {

using namespace step_text;

constexpr int kThreads = 4;

template <class Work>
void onEachThread(Work work) {
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, index] {
            start.arrive_and_wait();
            work(index);
        });
    }
}

// Reads every explicit attribute and every inverse, and answers how many have a value.
int readAll(const KyDAI::Model& model) {
    int count = 0;
    for (const KyDAI::ApplicationInstance* instance : model.instances()) {
        const KyDAI::Entity& entity = *instance->getInstanceType();
        for (const KyDAI::Entity::Parameter& parameter : entity.parameters()) {
            const char* name = parameter.attribute->name().c_str();
            count += !instance->getAttr(name).isVoid() && instance->testAttr(name);
        }
        for (std::uint32_t slot = 0; slot < entity.inverseKeys().size(); ++slot)
            count += instance->inverseMembers(KyDAI::InverseSlot{slot}) != nullptr;
    }
    return count;
}

// The threads are the first to use the host, so they also meet over all that is made on first use.
TEST(Threads, LoadReadEditAndSaveModelsOfTheirOwn) {
    const KyHost host({.bindSchemas = false});
    const std::filesystem::path folder = emptyFolder("files");
    std::string results[kThreads];

    onEachThread([&](int index) {
        const std::filesystem::path file = folder / std::to_string(index);
        for (int round = 0; round < 5; ++round) {
            for (const char* name : {"values.ifc", "inverses.ifc", "advanced_brep.ifc"}) {
                const KyDAI::ModelPtr model = load(seed(name));
                const auto wall = model->createEntityInstance("IfcWall");
                model->appendEntityInstance(wall);
                EXPECT_TRUE(wall->putAttr("predefinedtype", KyAnsiString("SHEAR")));
                model->eraseEntityInstance(model->findInstance(2));

                KyDAI::saveModel(*model, file);
                results[index] += std::to_string(readAll(*KyDAI::loadModel(file))) + readFile(file);
            }
        }
    });
    EXPECT_THAT(results, testing::Each(results[0]));
}

TEST(Threads, ReadAndSaveOneModelThatNoneChanges) {
    const KyHost host;
    for (const char* name : {"values.ifc", "inverses.ifc"}) {
        const KyDAI::ModelPtr model = load(seed(name));
        const KyDAI::ModelPtr twin = load(seed(name));
        onEachThread([&](int) {
            EXPECT_EQ(readAll(*model), readAll(*twin));
            EXPECT_EQ(save(*model), save(*twin));
        });
    }
}

} // namespace
