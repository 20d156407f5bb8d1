// Small models, written as records by number so that a case can replace some of them.

#pragma once

#include <map>
#include <sstream>
#include <string>

#include "host/sdai/step/loader.h"
#include "host/umbrane/ifc_entity.h"

using Records = std::map<int, std::string>;

// `records`, and those of `defaults` whose numbers it does not use.
inline std::string stepTextOf(Records records, const Records& defaults = {}) {
    records.insert(defaults.begin(), defaults.end());
    std::string text = "ISO-10303-21;HEADER;FILE_DESCRIPTION((''),'2;1');"
                       "FILE_NAME('','',(''),(''),'','','');FILE_SCHEMA(('IFC4'));ENDSEC;DATA;\n";
    for (const auto& [number, record] : records)
        text += '#' + std::to_string(number) + '=' + record + ";\n";
    return text + "ENDSEC;END-ISO-10303-21;\n";
}

inline KyDAI::ModelPtr modelOf(const Records& records, const Records& defaults = {}) {
    std::istringstream text(stepTextOf(records, defaults));
    return KyDAI::loadModel(text, "records");
}

inline KyIfc::KyIfcEntity* entityOf(const KyDAI::ModelPtr& model, int number) {
    return KyIfc::KyIfcEntity::cast(model->findInstance(number).instance()).get();
}
