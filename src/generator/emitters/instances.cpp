// The type of an instance, comparison, and inverse maintenance.

#include "generator/emitters.h"

namespace generator {
namespace {

void declare(Code& out, const Class& bound) {
    out.emit(R"cpp(
        KyDAI::Entity* getInstanceType() const override;
        KyIfc::KyIfcEntityType type() const override;
        using $Base$::isKindOf;
        bool isKindOf(KyIfc::KyIfcEntityType entityType) const override;
        bool comparedToEarlyImpl(const KyDAI::ApplicationInstance* other,
                                 KyRx::Ordering& result) const override;
        $inverses$
    )cpp", bound, {{"inverses", bound.referencing.empty() ? "" : "void setInverseCounterParts() override;"}});
}

void defineType(Code& out, const Class& bound) {
    out.emit(R"cpp(
        KyDAI::Entity* $Class$::getInstanceType() const {
            return g_pExpEntityDef;
        }

        KyIfcEntityType $Class$::type() const {
            return KyIfcEntityType::$Class$;
        }

        bool $Class$::isKindOf(KyIfcEntityType entityType) const {
            return entityType == KyIfcEntityType::$Class$ || $Base$::isKindOf(entityType);
        }
    )cpp", bound);
}

void defineComparison(Code& out, const Class& bound) {
    const std::string compare = bound.attributes.empty()
        ? fill("comparable<$Class$>(other, result);", bound)
        : fill(R"cpp(
            if (const auto* that = comparable<$Class$>(other, result)) {
                $members$
            }
        )cpp", bound, {{"members", each(bound.attributes, "compareMember($member$, that->$member$, result);")}});

    out.emit(R"cpp(
        bool $Class$::comparedToEarlyImpl(const KyDAI::ApplicationInstance* other, KyRx::Ordering& result) const {
            $Base$::comparedToEarlyImpl(other, result);
            $compare$
            return true;
        }
    )cpp", bound, {{"compare", compare}});
}

std::string enterInverses(const Attribute* attribute) {
    return fill(R"cpp(
        enterInverses(id(), $member$, {
            $candidates$
        });
    )cpp", *attribute, {{"candidates", each(attribute->inverses, "{KyIfcEntityType::$Class$, $slot$}, // $Name$")}});
}

void define(Code& out, const Class& bound) {
    defineType(out, bound);
    defineComparison(out, bound);
    if (!bound.referencing.empty()) {
        out.emit(R"cpp(
            void $Class$::setInverseCounterParts() {
                $Base$::setInverseCounterParts();
                requireWritable("KyBrisane::$Class$::setInverseCounterParts");
                $attributes$
            }
        )cpp", bound, {{"attributes", each(bound.referencing, enterInverses)}});
    }
}

} // namespace

const ClassEmitter kInstances{"brisane/instances/instances.h", declare, define};

} // namespace generator
