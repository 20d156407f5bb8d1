#include "host/sdai/dictionary/member_type.h"

#include <map>
#include <mutex>

#include "host/sdai/dictionary/names.h"

namespace KyDAI {

const MemberType& MemberType::of(std::string_view name, ValueKind kind) {
    static std::mutex mutex;
    static auto& known = *new std::map<std::pair<KyAnsiString, ValueKind>, MemberType>;

    const MemberType wanted{toLower(name), toUpper(name), kind};
    const std::lock_guard lock(mutex);
    return known.try_emplace({wanted.name, kind}, wanted).first->second;
}

} // namespace KyDAI
