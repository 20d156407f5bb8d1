// Fails each allocation in turn, of the host and of the standard library alike.

#include <cstdlib>

#include "host/sdai/values/select.h"
#include "step_test.h"
#include "support/failing_allocations.h"

// Ours is the program, so it may send everything through the allocator that can be made to fail.
// clang-format off
void* operator new(std::size_t size) { return kyrxNew(size); }
// The array and sized forms all end in the same kyrxNew and kyrxFree, so a block from one form of
// new can be freed by whichever delete the compiler or the library picks.
void* operator new[](std::size_t size) { return kyrxNew(size); }
// Being noexcept, this form has to report failure with a null pointer: an exception leaving it
// would end the program. The array form needs no twin, as the standard library's own calls the
// operator new[] above and turns an exception into null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return kyrxAlloc(size); }
void operator delete(void* block) noexcept { kyrxFree(block); }
void operator delete[](void* block) noexcept { kyrxFree(block); }
void operator delete(void* block, std::size_t) noexcept { kyrxFree(block); }
void operator delete[](void* block, std::size_t) noexcept { kyrxFree(block); }
// clang-format on

namespace {

using namespace step_text;
using testing::ElementsAre;

// Start-up makes too many allocations to fail each on every run. BRISANE_STRIDE=1 does.
std::size_t startUpStride() {
    const char* given = std::getenv("BRISANE_STRIDE");
    return given ? std::stoul(given) : 2999;
}

// Each trial starts a host of its own, which ends with the trial. If the first start is cut short,
// a second one must succeed in the same process, and the host must then load and save a file
// exactly.
TEST(OutOfMemoryAtStartUp, LeavesNothingBehindAndCanBeTriedAgain) {
    const std::string file = fileWith("#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);");
    const auto trial = [&](AllocationWatch& watch) {
        // An optional lets the host be built inside the lambda and outlive it. It stays empty when
        // the constructor throws, so emplace can simply be called again.
        std::optional<KyHost> host;
        if (!watch.survives([&] { host.emplace(); }))
            host.emplace();
        // The result of survives is ignored, because creating the model may fail here. What counts
        // is that the load and save after it still work.
        watch.survives([&] { EXPECT_TRUE(KyDAI::Model::createObject("new", "IFC4")); });
        EXPECT_EQ(save(*load(file)), file);
    };
    // The count of failures times the stride approximates the allocations covered. With a stride
    // of 2999 at least four failures are needed, as 3 * 2999 is 8997 and 4 * 2999 is 11996. This
    // catches a trial that hardly allocates.
    EXPECT_GT(failEachAllocation(trial, startUpStride()) * startUpStride(), 10000U);
}

class OutOfMemory : public StepTest {
protected:
    // Declared before m_file, whose initializer uses it.
    const std::filesystem::path m_folder = emptyFolder("files");
    const std::filesystem::path m_file = m_folder / "model.ifc";
};

// What is saved, and how many instances each inverse attribute of each instance names.
std::string everythingIn(const KyDAI::Model& model) {
    // The counts are added as bare digits, so counts of 0, 2 and 1 append "021". A null member
    // list counts as 0.
    std::string text = save(model);
    for (const KyDAI::ApplicationInstance* instance : model.instances()) {
        const std::size_t slots = instance->getInstanceType()->inverseKeys().size();
        for (std::uint32_t slot = 0; slot < slots; ++slot) {
            const auto* members = instance->inverseMembers(KyDAI::InverseSlot{slot});
            text += std::to_string(members ? members->size() : 0);
        }
    }
    return text;
}

TEST_F(OutOfMemory, AFileLoadsWholeOrNotAtAll) {
    for (const char* name : {"values.ifc", "inverses.ifc"}) {
        writeFile(m_file, seed(name));
        const std::string expected = everythingIn(*KyDAI::loadModel(m_file));
        const auto trial = [&](AllocationWatch& watch) {
            KyDAI::ModelPtr model;
            // The model is examined only if the load finished. A result that differs from the
            // undisturbed load means that a failed allocation was swallowed and something was
            // lost.
            if (watch.survives([&] { model = KyDAI::loadModel(m_file); })) {
                EXPECT_EQ(everythingIn(*model), expected);
            }
        };
        EXPECT_GT(failEachAllocation(trial), 20U);
    }
}

TEST_F(OutOfMemory, ABadFileIsStillRefused) {
    const std::string file = fileWith("#1=IFCSIUNIT(#1,$,$,$);#2=IFCDIRECTION((1.,'2'));");
    const auto trial = [&](AllocationWatch& watch) {
        // Loading must end in an exception under every failure. A KyError is caught here, anything
        // else goes on to survives, and a normal return is reported. The warnings are collected so
        // that their allocations are tried too.
        watch.survives([&] {
            try {
                std::vector<std::string> warnings;
                load(file, &warnings);
                ADD_FAILURE() << "It has loaded.";
            } catch (const KyError&) {
            }
        });
    };
    EXPECT_GT(failEachAllocation(trial), 10U);
}

TEST_F(OutOfMemory, AnEditIsMadeOrChangesNothing) {
    using Edit = bool (*)(KyDAI::Model&);
    static constexpr auto put = [](KyDAI::Model& model, int number, const char* attribute,
                                   const KyRxValue& value) {
        return model.findInstance(number).instance()->putAttr(attribute, value);
    };
    // A failure while creating, copying or appending must leave the saved model as it was, with no
    // half-copied instance in it.
    static constexpr auto copy = [](KyDAI::Model& model, int number) {
        const KyDAI::ApplicationInstance* original = model.findInstance(number).instance();
        const auto made = model.createEntityInstance(original->getInstanceType());
        made->copyFrom(original);
        return model.appendEntityInstance(made).isValid();
    };
    // The lambdas capture nothing, so they convert to plain function pointers. They can still use
    // put and copy because those are static.
    const Edit edits[] = {
        [](auto& model) { return put(model, 2, "familyname", KyString(u"A name of some length")); },
        [](auto& model) {
            return put(model, 2, "middlenames", KyArray<KyAnsiString>{"a", "b"});
        },
        [](auto& model) { return put(model, 1, "prefix", KyAnsiString("kilo")); },
        [](auto& model) {
            return put(model, 11, "offsetvalues", KyArray<double>{3, 4});
        },
        [](auto& model) {
            return put(model, 12, "daycomponent", KyArray<int>{2, 1});
        },
        [](auto& model) {
            return put(model, 13, "coordindex", KyArray<KyArray<int>>{{1}, {2}});
        },
        [](auto& model) { return copy(model, 5); },
        [](auto& model) { return copy(model, 14); },
        [](auto& model) { return copy(model, 16); },
    };

    const std::string file = seed("values.ifc");
    const std::string before = save(*load(file));
    for (const Edit& edit : edits) {
        SCOPED_TRACE(&edit - edits);
        const KyDAI::ModelPtr edited = load(file);
        // Without this check an edit that is always refused would pass, since each trial would
        // only compare the untouched model with itself.
        ASSERT_TRUE(edit(*edited));
        const std::string after = save(*edited);

        const auto trial = [&](AllocationWatch& watch) {
            const KyDAI::ModelPtr model = load(file);
            // Stays false if the edit throws, and becomes false if the edit reports a refusal.
            // Either way the model must save as before.
            bool isMade = false;
            watch.survives([&] { isMade = edit(*model); });
            EXPECT_EQ(save(*model), isMade ? after : before);
        };
        EXPECT_GT(failEachAllocation(trial), 0U);
    }
}

TEST_F(OutOfMemory, SavingLeavesTheOldFileOrTheNewOne) {
    const KyDAI::ModelPtr model = load(seed("values.ifc"));
    model->eraseEntityInstance(model->findInstance(10));
    const std::string expected = save(*model);
    const auto trial = [&](AllocationWatch& watch) {
        // Written anew for each trial, because an earlier one may have replaced it.
        writeFile(m_file, "old");
        const bool isSaved = watch.survives([&] { KyDAI::saveModel(*model, m_file); });
        EXPECT_EQ(readFile(m_file), isSaved ? expected : "old");
        // A save that was cut short must not leave a temporary file beside the old one.
        EXPECT_THAT(namesIn(m_folder), ElementsAre("model.ifc"));
    };
    EXPECT_GT(failEachAllocation(trial), 3U);
}

} // namespace
