/*
 * Parses a small EXPRESS schema from text and gives its entities one instance class, which stores
 * a single attribute itself and leaves the others to its base. The factory set on the schema makes
 * those instances. The lookups, models and selects here share one schema, parsed on first use and
 * never destroyed, so the raw type pointers handed out stay valid and agree with each other.
 */
#include "toy_schema.h"

#include "host/root/rx_object_impl.h"
#include "host/sdai/aggregates/nil_instance.h"

// Explicit instantiation compiles every member of these templates, also those that no test calls.
// It has to stand outside namespace toy, since the templates belong to KyDAI.
template class KyDAI::ListTyped<KyDAI::Select, toy::ValueProvider>;
template class KyDAI::SetTyped<KyDAI::Select, toy::ValueProvider>;

namespace toy {
namespace {

using namespace KyDAI;

// Red belongs to both Colour and Light, so the item name alone does not tell the type. Bolt turns
// the explicit Paint of Part into a derived attribute, and Leads is an inverse with one member
// where Groups is a set.
constexpr const char* kText = R"(
SCHEMA Toy;
TYPE Label = STRING; END_TYPE;
TYPE Count = INTEGER; END_TYPE;
TYPE Distance = REAL; END_TYPE;
TYPE PositiveDistance = Distance; END_TYPE;
TYPE Flag = BOOLEAN; END_TYPE;
TYPE Verdict = LOGICAL; END_TYPE;
TYPE Blob = BINARY; END_TYPE;
TYPE Colour = ENUMERATION OF (Red, Green); END_TYPE;
TYPE Light = ENUMERATION OF (Red, Amber); END_TYPE;
TYPE Indexes = LIST [1:?] OF Count; END_TYPE;
TYPE Complex = ARRAY [1:2] OF REAL; END_TYPE;
TYPE Things = SET [1:?] OF Thing; END_TYPE;
TYPE Measure = SELECT (Count, Distance, PositiveDistance); END_TYPE;
TYPE Value = SELECT
    (Measure, Label, Flag, Verdict, Blob, Colour, Indexes, Complex, Things, Thing, Bolt);
END_TYPE;

ENTITY Bolt SUBTYPE OF (Part);
    Thread : LIST OF Blob;
DERIVE
    SELF\Part.Paint : Colour := Red;
END_ENTITY;

ENTITY Thing ABSTRACT SUPERTYPE;
    Name : OPTIONAL Label;
INVERSE
    Groups : SET OF Group FOR Members;
END_ENTITY;

ENTITY Part SUBTYPE OF (Thing);
    Paint : Colour;
INVERSE
    Leads : Group FOR Leader;
END_ENTITY;

ENTITY Group;
    Members : SET OF Thing;
    Leader : Part;
END_ENTITY;
END_SCHEMA;
)";

class Instance : public ApplicationInstance {
public:
    explicit Instance(const Entity* entity) : m_entity(const_cast<Entity*>(entity)) {}

    Entity* getInstanceType() const override { return m_entity; }

    KyRxValue getAttr(const char* name) const override {
        requireReadable("toy::getAttr");
        return isName(name) ? m_name.c_str() : ApplicationInstance::getAttr(name);
    }

    using ApplicationInstance::testAttr;
    // False for a null name too, and for "name" until a value has been put.
    bool testAttr(const char* name) const override { return isName(name) && !m_name.isUnset(); }

    bool putAttr(const char* name, const KyRxValue& value) override {
        requireWritable("toy::putAttr");
        return isName(name) ? value >> m_name : ApplicationInstance::putAttr(name, value);
    }

    void unsetAttr(const char* name) override {
        if (isName(name))
            m_name = unsetAnsiString();
    }

private:
    // The null check comes first because a string_view cannot be made from null. The match is
    // exact, so "Name" goes to the base class.
    static bool isName(const char* name) { return name && std::string_view(name) == "name"; }

    Entity* m_entity;
    KyAnsiString m_name = unsetAnsiString();
};

class Factory : public InstanceFactory {
public:
    ApplicationInstancePtr createEntityInstance(const Entity* entity) override {
        // Thing is abstract and yields null. The other entities share the one class and differ in
        // the entity they carry.
        return entity->isAbstract() ? nullptr : KyRxObjectImpl<Instance>::createObject(entity);
    }
    ApplicationInstancePtr createEntityInstance(const char*) override { return nullptr; }
};

} // namespace

SchemaPtr makeSchema() {
    SchemaPtr made = ExpRT::initSchema(kText);
    made->setInstanceFactory(KyRxObjectImpl<Factory>::createObject().get());
    return made;
}

const SchemaPtr& schema() {
    // The pointer is allocated and never deleted, so no destructor runs at exit while other static
    // objects may still use the schema.
    static const SchemaPtr& shared = *new SchemaPtr(makeSchema());
    return shared;
}

const SelectType* selectType(const char* name) {
    // The one that aggregates ask for is found without allocating.
    static const auto find = [](const char* key) {
        return SelectType::cast(schema()->types()->getAt(key).get()).get();
    };
    // Looked up once, on the first call. Any other name costs a lookup on each call.
    static const SelectType* const value = find("value");
    return value->name() == name ? value : find(name);
}

const EnumerationType* enumerationType(const char* name) {
    return EnumerationType::cast(schema()->types()->getAt(name).get()).get();
}

ModelPtr makeModel() {
    return Model::createObject("toy", BoundSchema{nullptr, schema(), "TOY"});
}

KyDAIObjectId append(Model& model, const char* entityName) {
    return model.appendEntityInstance(model.createEntityInstance(entityName));
}

// Count is the one INTEGER type within Measure and Value, so the number can only become a Count.
Select count(int value, const char* select) {
    Select made(selectType(select));
    made.setInt32(value);
    return made;
}

Table makeTable(const KyArray<KyArray<int>>& rows) {
    Table table;
    table.setArrays(rows);
    return table;
}

std::vector<std::vector<int>> rowsOf(const Table& table) {
    KyArray<KyArray<int>> arrays;
    table.getArrays(arrays);
    std::vector<std::vector<int>> rows;
    for (const KyArray<int>& row : arrays)
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

} // namespace toy
