/*
 * Turns the names of a parsed schema into pointers, in passes whose order matters: declarations
 * get their addresses, then types are linked and checked, then entities are linked and their
 * attributes noted, then lineages are traced, and last come the attributes that look names up
 * through a lineage. The notes kept for each type and entity record how far its check has got and
 * what it found. A name is a view of the source, so fail() can place an error at it.
 */
#include "express/resolver.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "express/lexer.h"
#include "express/parser.h"

namespace express {

using syntax::Name;

// Declarations are numbered alike in what was written, in the schema and in the notes kept here.
class Resolver {
public:
    Resolver(const syntax::Schema& written, std::string_view source)
        : m_written(written), m_source(source), m_typeNotes(written.types.size()),
          m_entityNotes(written.entities.size()) {}

    // Each step may follow the pointers that the steps before it have set.
    Schema run() && {
        declareNames();

        for (std::size_t type = 0; type < m_schema.types.size(); ++type)
            resolveTypeDecl(type);
        // The types must all be linked first, since this follows pointers to types declared later.
        for (std::size_t type = 0; type < m_schema.types.size(); ++type)
            measureNesting(type, 0);

        for (std::size_t entity = 0; entity < m_schema.entities.size(); ++entity) {
            resolveSupertypes(entity);
            declareAttributes(entity);
        }
        // Needs the supertypes of all entities, as an entity may be declared before its supertype.
        for (std::size_t entity = 0; entity < m_schema.entities.size(); ++entity)
            traceLineage(entity, 0);
        // An inverse attribute may refer to an entity declared later, so the lineages and the
        // noted attributes must all be complete by now.
        for (std::size_t entity = 0; entity < m_schema.entities.size(); ++entity) {
            resolveDerivedAttributes(entity);
            resolveInverseAttributes(entity);
        }
        // Moving a vector or deque hands over its storage, so the pointers between declarations
        // stay valid.
        return std::move(m_schema);
    }

private:
    // A declaration met again while Begun is part of a cycle. One that is Done is not walked
    // again, which keeps the work small when many others share it.
    enum class Visit { NotBegun, Begun, Done };

    struct TypeNotes {
        Visit visit = Visit::NotBegun;
        std::size_t nesting = 0; // The longest chain of aggregates and types within it.
    };

    struct EntityNotes {
        Visit visit = Visit::NotBegun;
        std::vector<std::size_t> lineage;             // The entity, then all its supertypes.
        const EntityNotes* lastHeir = nullptr;        // The latest whose lineage took this one in.
        NameMap<const ExplicitAttribute*> attributes; // Its own; null for those not explicit.
    };

    // Names

    // Gives every declaration its final address, so that any of them can refer to any other.
    void declareNames() {
        // One check for all kinds of declaration, so a name cannot be both a type and an entity,
        // and the maps filled below meet no name twice.
        requireDistinct(m_written.declaredNames);
        m_schema.name = m_written.name;
        m_schema.nameOffset = m_written.name.data() - m_source.data();
        m_schema.functions.assign(m_written.functions.begin(), m_written.functions.end());
        m_schema.rules.assign(m_written.rules.begin(), m_written.rules.end());
        declare(m_written.types, m_schema.types, m_schema.m_typesByName);
        declare(m_written.entities, m_schema.entities, m_schema.m_entitiesByName);
    }

    template <class Written, class Declaration>
    static void declare(const std::vector<Written>& written, std::vector<Declaration>& declarations,
                        NameMap<const Declaration*>& byName) {
        // The vector gets its full size at once and does not grow afterwards, because the maps and
        // other declarations point into it.
        declarations.resize(written.size());
        byName.reserve(written.size());
        for (std::size_t i = 0; i < written.size(); ++i) {
            declarations[i].name = written[i].name;
            // The key is a view of the declaration's own string, not of the source, so the map
            // does not depend on the text.
            byName.emplace(declarations[i].name, &declarations[i]);
        }
    }

    void requireDistinct(const std::vector<Name>& names) const {
        if (names.size() < 2)
            return;
        std::unordered_set<Name, NameHash, NameEqual> seen(names.size());
        for (const Name name : names) {
            if (!seen.insert(name).second)
                fail(name, "appears twice");
        }
    }

    const EntityDecl& entityNamed(Name name) const {
        const EntityDecl* entity = m_schema.findEntity(name);
        if (!entity)
            fail(name, "is not an entity");
        return *entity;
    }

    // `type` must be an element of m_schema.types, not a copy; the index then fits m_written and
    // m_typeNotes too.
    std::size_t indexOf(const TypeDecl& type) const { return &type - m_schema.types.data(); }
    std::size_t indexOf(const EntityDecl& entity) const {
        return &entity - m_schema.entities.data();
    }

    [[noreturn]] void fail(Name name, const std::string& complaint) const {
        throw errorAt(m_source, name, "'" + std::string(name) + "' " + complaint);
    }

    // Types

    TypeRef namedType(Name name) const {
        TypeRef named;
        named.kind = TypeRef::Kind::Named;
        named.type = m_schema.findType(name);
        named.entity = named.type ? nullptr : m_schema.findEntity(name);
        if (!named.type && !named.entity)
            fail(name, "is neither a type nor an entity");
        return named;
    }

    TypeRef resolveType(const syntax::Type& written) {
        TypeRef type = written.baseName.empty() ? written.base : namedType(written.baseName);
        // Works from the innermost aggregate out. For `LIST OF SET OF REAL`, REAL is stored and
        // SET made to point to it, then SET is stored and LIST made to point to that; LIST is the
        // answer. A deque does not move its elements as it grows at the end, so the pointers hold.
        for (std::size_t i = written.aggregates.size(); i-- > 0;) {
            const TypeRef& element = m_schema.m_elementTypes.emplace_back(type);
            type = written.aggregates[i];
            type.element = &element;
            // Until here the bounds are a view of the source. The copy lets the schema outlive it.
            if (!type.computedBounds.empty())
                type.computedBounds = m_schema.m_computedBounds.emplace_back(type.computedBounds);
        }
        return type;
    }

    void resolveTypeDecl(std::size_t index) {
        const syntax::TypeDecl& written = m_written.types[index];
        TypeDecl& type = m_schema.types[index];
        type.kind = written.kind;
        requireDistinct(written.choices);
        switch (written.kind) {
        case TypeDecl::Kind::Defined: type.underlying = resolveType(written.underlying); break;
        case TypeDecl::Kind::Enumeration:
            type.items.assign(written.choices.begin(), written.choices.end());
            break;
        case TypeDecl::Kind::Select:
            for (const Name member : written.choices)
                type.members.push_back(namedType(member));
            break;
        }
    }

    // Refuses a type that is made of itself or nested too deeply. `depth` counts the callers.
    std::size_t measureNesting(std::size_t index, std::size_t depth) {
        const Name name = m_written.types[index].name;
        TypeNotes& notes = m_typeNotes[index];
        if (notes.visit == Visit::Done)
            return notes.nesting;
        if (notes.visit == Visit::Begun)
            fail(name, "is made of itself");
        // Stops the recursion before it can use up the stack, while the nesting is still unknown.
        if (depth > kMaxDepth)
            fail(name, "is nested too deeply");

        notes.visit = Visit::Begun;
        const TypeDecl& type = m_schema.types[index];
        notes.nesting = measureNesting(type.underlying, depth);
        for (const TypeRef& member : type.members)
            notes.nesting = std::max(notes.nesting, measureNesting(member, depth));
        // Catches what the test above cannot: `depth` counts neither aggregates nor what lies
        // within a type that is already Done. `LIST OF B`, where B measures 100, comes to 1 + 1 +
        // 100 = 102 and is refused here.
        if (notes.nesting > kMaxDepth)
            fail(name, "is nested too deeply");
        notes.visit = Visit::Done;
        return notes.nesting;
    }

    std::size_t measureNesting(const TypeRef& type, std::size_t depth) {
        // Each aggregate counts 1, and the type at the bottom counts 1 more than its own nesting:
        // `LIST OF SET OF B` with B = REAL is 2 + 1 + 0 = 3. An entity at the bottom ends the
        // walk, so a type may lead back to itself through an entity's attributes.
        std::size_t nesting = 0;
        const TypeRef* base = &type;
        for (; base->element; base = base->element)
            ++nesting;
        return base->type ? nesting + 1 + measureNesting(indexOf(*base->type), depth + 1) : nesting;
    }

    // Inheritance

    void resolveSupertypes(std::size_t index) {
        const syntax::EntityDecl& written = m_written.entities[index];
        EntityDecl& entity = m_schema.entities[index];
        entity.isAbstract = written.isAbstract;

        for (const Name name : written.supertypeOf)
            entityNamed(name); // It must exist, but SUBTYPE OF alone says who inherits.

        requireDistinct(written.subtypeOf);
        for (const Name name : written.subtypeOf) {
            EntityDecl& supertype = m_schema.entities[indexOf(entityNamed(name))];
            supertype.subtypes.push_back(&entity);
            entity.supertypes.push_back(&supertype);
        }
        if (!entity.supertypes.empty())
            entity.supertype = entity.supertypes.front();
    }

    // Refuses an entity that is its own supertype or has too many. `depth` counts the callers.
    void traceLineage(std::size_t index, std::size_t depth) {
        const Name name = m_written.entities[index].name;
        EntityNotes& notes = m_entityNotes[index];
        if (notes.visit == Visit::Done)
            return;
        if (notes.visit == Visit::Begun)
            fail(name, "is its own supertype");
        if (depth > kMaxDepth)
            fail(name, "has too many levels of subtypes");

        notes.visit = Visit::Begun;
        const std::vector<const EntityDecl*>& supertypes = m_schema.entities[index].supertypes;
        for (const EntityDecl* supertype : supertypes)
            traceLineage(indexOf(*supertype), depth + 1);

        notes.lineage.push_back(index);
        for (const EntityDecl* supertype : supertypes) {
            for (const std::size_t ancestor : m_entityNotes[indexOf(*supertype)].lineage) {
                // An ancestor reached by two paths is taken once. If D has the supertypes B and C,
                // both subtypes of A, then A is marked with D's notes while B's lineage is read
                // and passed over in C's: D gets D, B, A, C. The marks need no clearing, since
                // another entity's notes have another address.
                if (std::exchange(m_entityNotes[ancestor].lastHeir, &notes) != &notes)
                    notes.lineage.push_back(ancestor);
            }
        }
        if (notes.lineage.size() - 1 > kMaxDepth)
            fail(name, "has too many supertypes");
        notes.visit = Visit::Done;
    }

    bool isSupertypeOf(std::size_t supertype, std::size_t entity) const {
        const std::vector<std::size_t>& lineage = m_entityNotes[entity].lineage;
        // Starts after the first entry, which is the entity itself, so an entity is not its own
        // supertype here. The lineage must have been traced, or there is no first entry to skip.
        return std::find(lineage.begin() + 1, lineage.end(), supertype) != lineage.end();
    }

    // Attributes

    // Builds the explicit attributes, to which the others refer, and notes the names of all.
    void declareAttributes(std::size_t index) {
        const syntax::EntityDecl& written = m_written.entities[index];
        EntityDecl& entity = m_schema.entities[index];
        const auto noteName = [&](Name name, const ExplicitAttribute* attribute) {
            // Explicit, derived and inverse attributes of one entity share this map, so a name can
            // be used once among them. Inherited names are not compared.
            if (!m_entityNotes[index].attributes.emplace(name, attribute).second)
                fail(name, "appears twice");
        };

        std::size_t count = 0;
        for (const syntax::ExplicitAttributes& group : written.explicitAttributes)
            count += group.names.size();
        entity.explicitAttributes.reserve(count); // Their addresses are taken as they are added.

        for (const syntax::ExplicitAttributes& group : written.explicitAttributes) {
            const TypeRef type = resolveType(group.type);
            for (const Name name : group.names) {
                entity.explicitAttributes.push_back(
                    {std::string(name), &entity, type, group.optional});
                noteName(name, &entity.explicitAttributes.back());
            }
        }
        for (const syntax::DerivedAttribute& derived : written.derivedAttributes)
            noteName(derived.name, nullptr);
        for (const syntax::InverseAttribute& inverse : written.inverseAttributes)
            noteName(inverse.name, nullptr);
    }

    // The entity must have such an attribute, its own or inherited. Null if that is not explicit.
    const ExplicitAttribute* attributeNamed(const EntityDecl& entity, Name name) const {
        bool exists = false;
        for (const std::size_t owner : m_entityNotes[indexOf(entity)].lineage) {
            const auto& attributes = m_entityNotes[owner].attributes;
            if (const auto found = attributes.find(name); found != attributes.end()) {
                // A null entry does not end the search. If B derives an attribute that its
                // supertype A declares, B's entry is null but A's has the explicit one, and that
                // is the answer.
                if (found->second)
                    return found->second;
                exists = true;
            }
        }
        if (!exists)
            fail(name, "is not an attribute of " + entity.name);
        return nullptr;
    }

    void resolveDerivedAttributes(std::size_t index) {
        EntityDecl& entity = m_schema.entities[index];
        for (const auto& written : m_written.entities[index].derivedAttributes) {
            DerivedAttribute& derived = entity.derivedAttributes.emplace_back();
            derived.name = written.name;
            derived.type = resolveType(written.type);
            if (written.redeclaredEntity.empty())
                continue;
            const EntityDecl& supertype = entityNamed(written.redeclaredEntity);
            if (!isSupertypeOf(indexOf(supertype), index))
                fail(written.redeclaredEntity, "is not a supertype of " + entity.name);
            derived.redeclaredEntity = &supertype;
            // May stay null, unlike the attribute of an inverse, which must be explicit.
            derived.redeclaredAttribute = attributeNamed(supertype, written.name);
        }
    }

    void resolveInverseAttributes(std::size_t index) {
        for (const auto& written : m_written.entities[index].inverseAttributes) {
            InverseAttribute& inverse = m_schema.entities[index].inverseAttributes.emplace_back();
            inverse.name = written.name;
            // Comes before resolveType(), which would accept the name of a type as well.
            inverse.entity = &entityNamed(written.type.baseName);
            inverse.type = resolveType(written.type);
            inverse.attribute = attributeNamed(*inverse.entity, written.attribute);
            if (!inverse.attribute)
                fail(written.attribute, "is not an explicit attribute");
        }
    }

    const syntax::Schema& m_written;
    std::string_view m_source;
    Schema m_schema;
    std::vector<TypeNotes> m_typeNotes;
    std::vector<EntityNotes> m_entityNotes;
};

Schema resolve(const syntax::Schema& written, std::string_view source) {
    return Resolver(written, source).run();
}

} // namespace express
