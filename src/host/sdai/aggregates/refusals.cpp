/*
 * Joins the pieces of a function's name and throws them with the refusal's code and text.
 */
#include "host/sdai/aggregates/refusals.h"

#include <string>

namespace KyDAI {

void refuse(Refusal refusal, std::initializer_list<std::string_view> function) {
    std::string name;
    for (const std::string_view piece : function)
        name += piece;
    throw DaiException(refusal.code, refusal.description, name);
}

} // namespace KyDAI
