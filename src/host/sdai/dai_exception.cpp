#include "host/sdai/dai_exception.h"

#include <string>

namespace KyDAI {

BaseException::BaseException(std::string_view message)
    : KyError(KyResult::DataAccessError, message) {}

DaiException::DaiException(unsigned code, std::string_view description, std::string_view function)
    : BaseException(std::string(function) + ": " +
                    std::string(description.substr(0, description.find_last_not_of(' ') + 1)) +
                    " (" + std::to_string(code) + ')'),
      m_code(code), m_description(description), m_function(function) {}

} // namespace KyDAI
