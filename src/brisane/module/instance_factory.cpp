/*
 * Creates entity instances from a schema definition or from a name. A definition is first looked
 * up by its index in the class list, and whatever that does not settle goes on to a binary search
 * by name among the concrete classes.
 */
#include "brisane/module/instance_factory.h"

#include <algorithm>

#include "brisane/module/schema_lists.h"
#include "brisane/runtime/entity_class.h"

using KyBrisane::EntityClass;

KY_DEFINE_MODULE_CLASS(KyBrisaneInstanceFactory, KyDAI::InstanceFactory,
                       u"KyBrisaneInstanceFactory")

KySmartPtr<KyBrisaneInstanceFactory> KyBrisaneInstanceFactory::createObject() {
    return kyrxCreate<KyBrisaneInstanceFactory>();
}

KyDAI::ApplicationInstancePtr
KyBrisaneInstanceFactory::createEntityInstance(const KyDAI::Entity* entity) {
    if (!entity)
        return nullptr;

    // A definition that a class is bound to needs no search: it has the same place in both lists.
    if (const auto classes = KyBrisane::entityClasses(); entity->index() < classes.size()) {
        const EntityClass& bound = classes[entity->index()];
        // The index alone proves nothing, as a definition from another schema may have the same
        // one. An abstract class also falls through, and the search by name then finds nothing.
        if (*bound.definition == entity && !bound.isAbstract)
            return KyBrisane::createInstance(*bound.descriptor);
    }
    return createEntityInstance(entity->name().c_str());
}

KyDAI::ApplicationInstancePtr
KyBrisaneInstanceFactory::createEntityInstance(const char* lowerCaseName) {
    // A string_view must not be built from a null pointer.
    const std::string_view name = lowerCaseName ? lowerCaseName : "";
    const auto classes = KyBrisane::concreteClassesByName();
    const auto found = std::ranges::lower_bound(classes, name, {}, &EntityClass::name);
    // lower_bound gives the first name that is not less than the one sought, which may be a longer
    // one: "ifcwal" could stop at "ifcwall". Hence the test for equality.
    if (found == classes.end() || (*found)->name != name)
        return nullptr;
    return KyBrisane::createInstance(*(*found)->descriptor);
}
