// Loads a STEP file (ISO 10303-21) into a new model: whole, or not at all.
//
// The schema is the one that the header names. The model keeps the header and the instance numbers,
// and has its inverse attributes filled. What breaks the schema's rules but loses nothing is taken
// as it is: `$` for a mandatory attribute, a reference to another entity than declared, bounds that
// are not met. Files may be loaded on several threads at once.
//
// Errors and warnings read "FILE:LINE: #12 IfcWall.Name: what is wrong". An error is a KyError:
// FileError if the file cannot be read, SyntaxError for what is in it.

#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/sdai/model/model.h"

namespace KyDAI {

// Warnings are appended to `warnings`, if that is given.
KY_EXPORT ModelPtr loadModel(const std::filesystem::path& file,
                             SdaiAccessMode mode = SdaiAccessMode::ReadWrite,
                             std::vector<std::string>* warnings = nullptr);

// The same from a stream. `name` stands for the file in messages, and names the model.
KY_EXPORT ModelPtr loadModel(std::istream& input, const std::string& name,
                             SdaiAccessMode mode = SdaiAccessMode::ReadWrite,
                             std::vector<std::string>* warnings = nullptr);

} // namespace KyDAI
