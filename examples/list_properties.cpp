// Lists any instance through its run-time properties. It knows no entity class, and does not link
// the module that has them:
//
//     list_properties FILE NUMBER

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#include "host/root/rx_class.h"
#include "host/root/rx_property.h"
#include "host/sdai/step/loader.h"
#include "host/sdai/values/enum.h"
#include "host/startup/ky_host.h"

namespace {

// The converted temporary ends with the return statement, so its characters are copied into the
// string that is answered.
std::string textOf(const KyString& text) {
    return KyAnsiString(text).c_str();
}

// Some of the kinds there are; empty for the others, and for what is unset.
std::string textOf(const KyRxValue& value) {
    // Each test tries to extract one kind and falls through to the next if the value holds
    // another. Once a kind matches, its branch answers, so an unset value gives the empty string
    // without being tried as something else.
    if (KyAnsiString text; value >> text)
        return KyDAI::isUnset(text) ? "" : text.c_str();
    if (KyDAI::Enum* item = nullptr; value >> item)
        return item->exists() ? item->getTextValue() : "";
    // std::to_string writes six decimals: 0.9 becomes 0.900000, and 1e-8 becomes 0.000000.
    if (double real = 0; value >> real)
        return KyDAI::isUnset(real) ? "" : std::to_string(real);
    if (KyDAIObjectId id; value >> id)
        return KyDAI::isUnset(id) ? "" : '#' + std::to_string(id.number());
    // A list is counted and not spelled out, so three references give "3 instance(s)".
    if (KyArray<KyDAIObjectId> ids; value >> ids)
        return ids.empty() ? "" : std::to_string(ids.size()) + " instance(s)";
    return "";
}

void listProperties(const char* path, std::int64_t number) {
    const KyHost host;
    const KyDAI::ModelPtr model = KyDAI::loadModel(path, SdaiAccessMode::ReadOnly);
    const KyDAI::ApplicationInstance* instance = model->findInstance(number).instance();
    if (!instance)
        throw std::runtime_error("there is no such instance");

    // The members come from the run-time class of the instance. Those that are no properties cast
    // to null and are skipped, as are properties whose value cannot be read.
    for (const KyRxMember* member : kyrxAllMembers(instance->isA())) {
        const auto property = KyRxProperty::cast(member);
        KyRxValue value;
        if (!property || property->readValue(instance, value) != KyResult::Ok)
            continue;
        if (const std::string text = textOf(value); !text.empty()) {
            // The prefix is the class that owns the member, which need not be the instance's own
            // class.
            std::cout << textOf(KyRxClass::cast(member->owner())->name()) << '.'
                      << textOf(member->name()) << " = " << text << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: list_properties FILE NUMBER\n";
        return 2;
    }
    try {
        // std::stoll throws for text without a number and for one out of range, and both end in
        // the handler below. It ignores what follows the digits, so "12x" is read as 12.
        listProperties(argv[1], std::stoll(argv[2]));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
