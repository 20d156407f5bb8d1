// An instance's field reader and writer, called with a filer as the loader and the saver call them.

#include "host/sdai/step/filer.h"

#include "host/sdai/dai_exception.h"
#include "step_test.h"

namespace {

using namespace step_text;

// The fixture is itself the client of the filers that read, so references resolve to instances of
// m_model.
class Filer : public StepTest, private KyDAI::RecordReader::Client {
protected:
    // `parameters` is what follows the record's "(".
    KyResult read(KyDAI::ApplicationInstance& instance, const std::string& parameters) {
        std::istringstream input(parameters);
        KyDAI::KySpfFilerBase filer(input, *this);
        // The loader would have read the number and the keyword already, so they are supplied here
        // before any field is read.
        filer.readPosition() = {1, instance.getInstanceType()};
        return instance.inFields(&filer);
    }

    static std::string written(KyDAI::ApplicationInstance& instance) {
        std::string text;
        KyDAI::KySpfFilerBase filer([&](std::string_view bytes) { text += bytes; }, nullptr);
        filer.writePosition() = {1, instance.getInstanceType()};
        EXPECT_EQ(instance.outFields(&filer), KyResult::Ok);
        // The filer may still hold bytes, so it is flushed before the text is taken.
        filer.flush();
        return text;
    }

    const KyDAI::ModelPtr m_model = load(fileWith("#1=IFCDRAUGHTINGPREDEFINEDCOLOUR('red');"));

private:
    KyDAIObjectId identifierOf(std::int64_t number) override {
        return m_model->findInstance(number);
    }
    // No text in these tests should give a warning, so one fails the test.
    void warn(std::string_view reason) override { ADD_FAILURE() << reason; }
};

auto RefusesAccess(unsigned code, const char* function) {
    using KyDAI::DaiException;
    return testing::Throws<DaiException>(
        testing::AllOf(testing::Property(&DaiException::code, code),
                       testing::Property(&DaiException::function, testing::StrEq(function))));
}

TEST_F(Filer, AccessIsCheckedByTheNearestClassThatHasAttributes) {
    KyDAI::ApplicationInstance& colour = *m_model->findInstance(1).instance();
    m_model->setMode(SdaiAccessMode::ReadOnly);
    // Reading fields changes the instance, so ReadOnly refuses it; writing them out still works
    // and shows 'red' untouched.
    EXPECT_THAT([&] { read(colour, "'blue')"); },
                RefusesAccess(180, "KyBrisane::IfcPreDefinedItem::inFields"));
    EXPECT_EQ(written(colour), "'red'");

    m_model->setMode(SdaiAccessMode::Undefined);
    EXPECT_THAT([&] { written(colour); },
                RefusesAccess(190, "KyBrisane::IfcPreDefinedItem::outFields"));

    // This instance is not appended to the model, so the mode, which is still Undefined, does not
    // apply to it.
    const auto outsider = m_model->createEntityInstance(colour.getInstanceType());
    EXPECT_EQ(read(*outsider, "'blue')"), KyResult::Ok);
    EXPECT_EQ(written(*outsider), "'blue'");
}

TEST_F(Filer, WhatWasReadBeforeAFailureStays) {
    const auto pattern = m_model->createEntityInstance("IfcRecurrencePattern");
    EXPECT_THAT([&] { read(*pattern, ".DAILY.,(1),(3,2,'x',4),(5),6,$,$,$)"); },
                FailsSaying(KyResult{464}, "expected an integer, found a string"));
    // 3 and 2 were stored, in sorted order, before 'x' failed; the 4 and the later fields were not
    // reached.
    EXPECT_EQ(written(*pattern), ".DAILY.,(1),(2,3),$,$,$,$,$");

    const auto layer = m_model->createEntityInstance("IfcMaterialLayerWithOffsets");
    EXPECT_THROW(read(*layer, "$,$,$,$,$,$,$,$,(1.,2.,3.))"), KyDAI::DaiException);
    // The array has room for two, so the third element fails after the first two are stored.
    EXPECT_EQ(written(*layer), "$,$,$,$,$,$,$,$,(1.,2.)");
}

} // namespace
