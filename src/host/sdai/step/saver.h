// Saves a model as a STEP file (ISO 10303-21) in plain ASCII, with its header and its instance
// numbers. The same model always gives the same bytes. Saving only reads the model.
//
// Throws KyError: FileError if the file cannot be written, InvalidInput for a value that no file
// can hold (see RecordWriter); and DaiException 190 if the model's access is undefined.

#pragma once

#include <filesystem>
#include <iosfwd>

#include "host/sdai/model/model.h"

namespace KyDAI {

// Whole or not at all: whatever happens, `file` is afterwards the old one or the new one.
KY_EXPORT void saveModel(const Model& model, const std::filesystem::path& file);

KY_EXPORT void saveModel(const Model& model, std::ostream& output);

} // namespace KyDAI
