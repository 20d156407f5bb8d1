// A small schema with one hand-written instance class, and what the tests of this folder share.

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/sdai/aggregates/array_instance.h"
#include "host/sdai/aggregates/list2d_instance.h"
#include "host/sdai/aggregates/typed_instances.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/dictionary/select_type.h"
#include "host/sdai/model/model.h"

namespace toy {

// A schema of its own on each call, with a factory. Its instances offer the attribute "name".
KyDAI::SchemaPtr makeSchema();

// These all use one such schema, which lives for ever.
const KyDAI::SchemaPtr& schema();
const KyDAI::SelectType* selectType(const char* name);
const KyDAI::EnumerationType* enumerationType(const char* name);
KyDAI::ModelPtr makeModel();

KyDAIObjectId append(KyDAI::Model& model, const char* entityName);

// A Count in a select of the given type.
KyDAI::Select count(int value, const char* select = "value");

struct ValueProvider {
    static constexpr const char* kClassName = "toy::ValueProvider";
    static const KyDAI::SelectType* SchemaType() { return selectType("value"); }
};

using ValueList = KyDAI::ListTyped<KyDAI::Select, ValueProvider>;
using ValueSet = KyDAI::SetTyped<KyDAI::Select, ValueProvider>;
using Table = KyDAI::List2d<KyDAI::List<int>>;
using Pair = KyDAI::ArrayBounded<double, 1, 2>;

template <class Handle>
Handle make(KyArray<typename Handle::value_type> members) {
    Handle handle;
    handle.setArray(std::move(members));
    return handle;
}

Table makeTable(const KyArray<KyArray<int>>& rows);

template <class Handle>
const auto& members(const Handle& handle) {
    return *handle.template getArray<typename Handle::value_type>();
}

std::vector<std::vector<int>> rowsOf(const Table& table);

inline KyDAI::Aggr::AggrInstance& instanceOf(const KyDAI::Aggr& aggregate) {
    return *aggregate.instance<KyDAI::Aggr::AggrInstance>();
}

// The DaiException that `action` throws, as "code|description|function".
template <class Action>
std::string refusalOf(Action action) {
    try {
        action();
    } catch (const KyDAI::DaiException& error) {
        return std::to_string(error.code()) + '|' + error.description() + '|' + error.function();
    }
    return "nothing was thrown";
}

inline const std::string kNoInstance =
    "380|Aggregate instance does not exist.|KyDAI::Aggr::instance";

} // namespace toy

#define EXPECT_REFUSAL(statement, expected) EXPECT_EQ(toy::refusalOf([&] { statement; }), expected)
