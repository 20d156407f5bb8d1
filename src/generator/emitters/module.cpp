// The lists that the module goes through when it starts, binds and stops, and the schema text.

#include <map>

#include "generator/emitters.h"

namespace generator {
namespace {

enum class Order { SupertypesFirst, SubtypesFirst };

std::vector<const Class*> walk(const std::vector<const Class*>& siblings, Order order) {
    std::vector<const Class*> classes;
    for (const Class* bound : siblings) {
        std::vector<const Class*> tree = walk(bound->subtypes, order);
        tree.insert(order == Order::SupertypesFirst ? tree.begin() : tree.end(), bound);
        classes.insert(classes.end(), tree.begin(), tree.end());
    }
    return classes;
}

std::string concreteClassesByName(const Binding& binding) {
    std::map<std::string, std::size_t> places;
    for (std::size_t index = 0; index < binding.classes.size(); ++index) {
        if (!binding.classes[index].isAbstract)
            places.emplace(binding.classes[index].holes.at("class"), index);
    }
    return each(places, [](const auto& place) {
        return "&kEntityClasses[" + std::to_string(place.second) + "], // " + place.first;
    });
}

std::string entityClassRow(const Class& bound) {
    return fill(R"({"$class$", $isAbstract$, &$Class$::g_pDesc, &$Class$::g_pExpEntityDef},)", bound,
                {{"isAbstract", bound.isAbstract ? "true" : "false"}});
}

} // namespace

void emitModule(const OutputFolder& folder, const Binding& binding, std::string_view schemaText) {
    constexpr const char* kInitProvider = "$Named$TypeProvider::init(types);";
    folder.write("brisane/module/schema_lists.cpp", fill(R"cpp(
        #include "brisane/module/schema_lists.h"

        #include "brisane/entities/all.h"
        #include "brisane/valuetypes/all.h"

        namespace KyBrisane {
        namespace {

        constexpr EntityClass kEntityClasses[] = {
            $entityClasses$
        };

        constexpr const EntityClass* kConcreteClassesByName[] = {
            $concreteClasses$
        };

        } // namespace

        std::span<const EntityClass> entityClasses() {
            return kEntityClasses;
        }

        std::span<const EntityClass* const> concreteClassesByName() {
            return kConcreteClassesByName;
        }

        void registerEntityClasses() {
            $register$
        }

        void unregisterEntityClasses() {
            $unregister$
        }

        void initTypeProviders(const KySmartPtr<KyRxDictionary>& types) {
            $enumerations$
            $selects$
        }

        } // namespace KyBrisane
    )cpp", {}, {
        {"entityClasses", each(binding.classes, entityClassRow)},
        {"concreteClasses", concreteClassesByName(binding)},
        {"register", each(walk(binding.roots, Order::SupertypesFirst), "$Class$::rxInit();")},
        {"unregister", each(walk(binding.roots, Order::SubtypesFirst), "$Class$::rxUninit();")},
        {"enumerations", each(binding.enumerations, kInitProvider)},
        {"selects", each(binding.selects, kInitProvider)},
    }));

    folder.write("brisane/module/schema_text.cpp", fill(R"cpp(
        #include "brisane/module/schema_lists.h"

        #pragma GCC diagnostic ignored "-Woverlength-strings"

        const char* KyBrisane::schemaText() {
        return R"express($text$)express";
        }
    )cpp", {}, {{"text", std::string(schemaText)}}));
}

} // namespace generator
