/*
 * Turns the text of a STEP file into a model in one pass, creating each instance as its record
 * comes. load() reads the header, which names the schema and so creates the model, then the data
 * sections; it then checks that every mentioned number was defined, and fills the inverses last.
 * Records and references share m_index, so a number has one stub whichever mentions it first.
 * While an instance reads its fields, the filer calls back identifierOf() and warn(). Messages
 * quote the filer's read position, which readRecord() keeps current.
 */
#include "host/sdai/step/loader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "host/sdai/dai_exception.h"
#include "host/sdai/model/stub_table.h"
#include "host/sdai/step/excerpt.h"
#include "host/sdai/step/filer.h"
#include "host/sdai/step/stub_index.h"

namespace KyDAI {

class Loader final : private RecordReader::Client {
public:
    // The filer keeps a pointer to this object as its client, so a Loader must stay where it was
    // built; the filer's deleted copy constructor sees to that.
    Loader(std::istream& input, const std::string& name, std::vector<std::string>* warnings)
        : m_name(name), m_warnings(warnings), m_filer(input, *this) {}

    ModelPtr load() {
        try {
            readHeader();
            readData();
        } catch (const KyError& error) {
            // These two concern the file and get the place added; anything else passes unchanged.
            if (error.code() == KyResult::SyntaxError || error.code() == KyResult::FileError)
                throw KyError(error.code(), describe(here(), error.what()));
            throw;
        }
        // Outside the try, since its error already carries the place of the first mention, and
        // here() would put the end of the file in front.
        requireAllDefined();
        m_index = {}; // Makes room for the inverses.

        // In the order of the numbers, every inverse set grows at its end.
        if (!std::ranges::is_sorted(m_model->m_stubs, {}, &KyDbStub::number))
            std::ranges::sort(m_model->m_stubs, {}, &KyDbStub::number);
        for (ApplicationInstance* instance : m_model->instances())
            instance->setInverseCounterParts();
        return m_model;
    }

private:
    struct Place {
        std::uint64_t line;
        RecordPosition position;
    };

    // The first mention of an instance whose record had not come yet.
    struct ForwardReference {
        const KyDbStub* target;
        Place place;
    };

    KySpfReadHelper& tokens() { return m_filer.readHelper(); }
    Place here() { return {tokens().line(), m_filer.readPosition()}; }

    std::string describe(const Place& place, std::string_view reason) const {
        return m_name + ':' + std::to_string(place.line) + ": " + place.position.describe() +
               std::string(reason);
    }

    void expectStatement(std::string_view keyword) {
        tokens().expectKeyword(keyword);
        tokens().expect(';');
    }

    // Takes either statement, and answers whether it was the first.
    bool expectEither(std::string_view first, std::string_view second) {
        const bool isFirst = tokens().skipKeyword(first);
        if (!isFirst)
            tokens().expectKeyword(second);
        tokens().expect(';');
        return isFirst;
    }

    void readHeader() {
        tokens().skipByteOrderMark();
        if (tokens().atEnd())
            KySpfReadHelper::fail("the file is empty");
        expectStatement("ISO-10303-21");
        expectStatement("HEADER");

        KyTextBuffer<char> records;
        while (!tokens().skipKeyword("ENDSEC")) {
            // copyParameter() would also take a bare value, such as a number, so a keyword is
            // demanded first.
            if (!tokens().atKeyword())
                tokens().unexpected("a header record or ENDSEC");
            const std::size_t start = records.size();
            tokens().copyParameter(records);
            tokens().expect(';');
            if (!m_model)
                openModelIfNamedBy(std::string_view(records).substr(start));
            records += ";\n";
        }
        tokens().expect(';');
        if (!m_model)
            KySpfReadHelper::fail("the header names no schema");
        m_model->m_header.records = KyAnsiString(records);
    }

    void openModelIfNamedBy(std::string_view record) {
        // Can be compared exactly, because copyParameter() has put the keyword in capitals and
        // dropped blanks and comments.
        constexpr std::string_view kOpening = "FILE_SCHEMA(('";
        if (!record.starts_with(kOpening))
            return;
        record.remove_prefix(kOpening.size());
        // From FILE_SCHEMA(('IFC4 {1 0}')) this takes IFC4 {1 0}, which the model's header keeps,
        // while the schema is looked up as IFC4. Further names in the list are not looked at.
        const std::string_view name = record.substr(0, record.find('\''));

        // An object identifier in braces may follow the name.
        m_model = Model::createObject(m_name.c_str(), name.substr(0, name.find_first_of(" {")));
        if (!m_model)
            KySpfReadHelper::fail("the host has no schema '" + excerpt(name) + '\'');
        m_model->m_header.schemaName = KyAnsiString(name);
    }

    void readData() {
        expectStatement("DATA");
        do {
            while (tokens().peek() == '#')
                readRecord();
            if (!tokens().skipKeyword("ENDSEC"))
                tokens().unexpected("an instance name or ENDSEC");
            tokens().expect(';');
        } while (expectEither("DATA", "END-ISO-10303-21"));
        if (!tokens().atEnd())
            tokens().unexpected("the end of the file");
    }

    void readRecord() {
        // Filled in step by step, so that an error names as much of the instance as is known by
        // then. It is cleared only once the record is complete.
        RecordPosition& position = m_filer.readPosition();
        position.number = tokens().instanceNumber();
        tokens().expect('=');
        if (tokens().peek() == '(')
            KySpfReadHelper::fail("complex instances are not supported");

        const std::string_view keyword = tokens().keyword();
        position.entity = m_model->getEntityDefinition(keyword);
        if (!position.entity)
            KySpfReadHelper::fail("unknown entity " + excerpt(keyword));
        if (position.entity->isAbstract())
            KySpfReadHelper::fail("the entity is abstract");

        // An earlier mention may have filled the slot. The record then takes over that stub, so
        // identifiers handed out before lead to this instance.
        KyDbStub*& stub = m_index.slotFor(position.number);
        if (!stub)
            stub = &m_model->m_table->add(position.number);
        if (stub->instance)
            KySpfReadHelper::fail("the number is defined twice");

        ApplicationInstancePtr made = m_model->createEntityInstance(position.entity);
        if (!made)
            throw KyError(KyResult::OutOfMemory);
        // Taken before `made` is moved from.
        ApplicationInstance& instance = *made;
        m_model->attach(*stub, std::move(made));

        tokens().expect('(');
        readFields(instance);
        position.index = RecordPosition::kNoParameter;
        if (!tokens().skipUntilRet(')')) {
            // A comma means that parameters are left over. An entity without parameters reads
            // nothing, so for A(1) it is the 1 that shows up here.
            const char next = tokens().peek();
            if (next == ',' ||
                (position.entity->parameters().empty() && next != ';' && !tokens().atEnd()))
                KySpfReadHelper::fail("too many parameters");
            tokens().unexpected(')');
        }
        tokens().expect(';');
        position = {};
    }

    void readFields(ApplicationInstance& instance) {
        try {
            instance.inFields(&m_filer);
        } catch (const DaiException& error) {
            // Becomes a syntax error, to which load() adds the place.
            if (error.code() == kIndexInvalid)
                KySpfReadHelper::fail("more elements than the array has room for");
            throw;
        }
    }

    // In #5=A(#9); #9=B(); the mention makes the stub of #9, still without an instance, and
    // readRecord() finds it later. Only the mention that makes a stub is remembered.
    KyDAIObjectId identifierOf(std::int64_t number) override {
        KyDbStub*& stub = m_index.slotFor(number);
        if (!stub) {
            stub = &m_model->m_table->add(number);
            if (m_forward.size() >= m_forwardLimit) {
                forgetResolved();
                // Doubling keeps the sweeps rare: with 900 left of 1024 the next comes at 1800,
                // with 300 left at 1024 again.
                m_forwardLimit = std::max(m_forwardLimit, 2 * m_forward.size());
            }
            m_forward.push_back({stub, here()});
        }
        return KyDAIObjectId(stub);
    }

    void warn(std::string_view reason) override {
        if (m_warnings)
            m_warnings->push_back(describe(here(), reason));
    }

    void forgetResolved() {
        std::erase_if(m_forward,
                      [](const ForwardReference& each) { return each.target->instance; });
    }

    void requireAllDefined() {
        forgetResolved();
        if (!m_forward.empty()) {
            // The sweep keeps the order, so the front is the earliest mention still open.
            const auto& [target, place] = m_forward.front();
            throw KyError(
                KyResult::SyntaxError,
                describe(place, '#' + std::to_string(target->number) + " does not exist"));
        }
    }

    // Not a copy: the string must live as long as the loader.
    const std::string& m_name;
    std::vector<std::string>* m_warnings;
    ModelPtr m_model;
    KySpfFilerBase m_filer;
    StubIndex m_index;
    KyVector<ForwardReference> m_forward;
    std::size_t m_forwardLimit = 1024;
};

ModelPtr loadModel(std::istream& input, const std::string& name, SdaiAccessMode mode,
                   std::vector<std::string>* warnings) {
    ModelPtr model = Loader(input, name, warnings).load();
    // Comes after loading, since a model starts out read-write and has to be filled in that mode.
    model->setMode(mode);
    return model;
}

ModelPtr loadModel(const std::filesystem::path& file, SdaiAccessMode mode,
                   std::vector<std::string>* warnings) {
    std::ifstream input(file, std::ios::binary);
    if (!input)
        throw KyError(KyResult::FileError,
                      file.string() + ": " + std::generic_category().message(errno));
    return loadModel(input, file.string(), mode, warnings);
}

} // namespace KyDAI
