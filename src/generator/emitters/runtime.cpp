// Construction, registration, identity and creation.

#include "generator/emitters.h"

namespace generator {
namespace {

void declare(Code& out, const Class& bound) {
    out.emit(R"cpp(
        KY_ENTITY_CLASS($Class$);

        $Class$();
        ~$Class$() override;
    )cpp", bound);

    if (!bound.isAbstract) {
        out.emit(R"cpp(
            static KySmartPtr<$Class$> createObject();
            static KySmartPtr<$Class$> createObject(KyDAI::Model* model);
        )cpp", bound);
    } else if (bound.supertype && !bound.supertype->isAbstract) {
        out.emit(R"cpp(
            // Those of $Base$ would make an instance of that.
            static void createObject(KyDAI::Model* = nullptr) = delete;
        )cpp", bound);
    }
}

void define(Code& out, const Class& bound) {
    out.emit(R"cpp(
        KY_DEFINE_ENTITY_CLASS($Class$, $Base$, u"KyBrisane::$Class$")

        $Class$::$Class$() = default;
        $Class$::~$Class$() = default;
    )cpp", bound);

    if (!bound.isAbstract) {
        out.emit(R"cpp(
            KySmartPtr<$Class$> $Class$::createObject() {
                return kyrxCreate<$Class$>();
            }

            KySmartPtr<$Class$> $Class$::createObject(KyDAI::Model* model) {
                return createIn<$Class$>(model);
            }
        )cpp", bound);
    }
}

} // namespace

const ClassEmitter kRuntime{"brisane/runtime/entity_class.h", declare, define};

} // namespace generator
