// The reading half of the filer: the parameters of one instance record, each into its C++ type.
//
// A field reader ignores what it is answered, so whatever is wrong throws KyError (SyntaxError)
// and the answer is always Ok. `$` gives the unset value whether or not the attribute is optional.
// `comma` is false for the first parameter of a record, or the first element of an aggregate.

#pragma once

#include <tuple>

#include "host/sdai/step/read_helper.h"
#include "host/sdai/step/recent_strings.h"
#include "host/sdai/step/record_position.h"
#include "host/sdai/values/select.h"

namespace KyDAI {

class KY_EXPORT RecordReader {
public:
    // What the reader needs from whoever is loading the file.
    class Client {
    public:
        // The identifier that the instance has, or will have when its record comes.
        virtual KyDAIObjectId identifierOf(std::int64_t number) = 0;
        virtual void warn(std::string_view reason) = 0;

    protected:
        ~Client() = default;
    };

    KySpfReadHelper& readHelper() noexcept { return m_tokens; }

    // The one who starts a record sets its number and entity.
    RecordPosition& readPosition() noexcept { return m_position; }

    KyResult rdDouble(double& value, bool optional, bool comma);
    KyResult rdInt(int& value, bool optional, bool comma);
    KyResult rdBoolean(Boolean& value, bool optional, bool comma);
    KyResult rdLogical(Logical& value, bool optional, bool comma);
    KyResult rdKyAnsiString(KyAnsiString& value, bool optional, bool comma);
    KyResult rdSelect(Select& value, bool optional, bool comma);
    KyResult rdReference(KyDAIObjectId& value, bool comma);

    // `buffer` has room for `length` bytes and a NUL.
    KyResult rdLimitedString(char* buffer, int length, bool optional, bool comma);

    // An item of the attribute's enumeration, or the unset text.
    KyAnsiString rdEnumerationToStr(bool optional, bool comma);

    // Takes `*` or `$`. A value is dropped, with a warning.
    KyResult rdDerive(bool comma);

    // For aggregates, which are read in steps: go to the parameter, take its "(", take elements.
    void beginParameter(bool comma);
    bool skipUntil(char token) { return m_tokens.skipUntilRet(token); }

    // A string is a binary if the attribute is. A select keeps its schema type.
    KyResult rdPrimitive(int& value, bool comma);
    KyResult rdPrimitive(double& value, bool comma);
    KyResult rdPrimitive(KyAnsiString& value, bool comma);
    KyResult rdPrimitive(KyDAIObjectId& value, bool comma);
    KyResult rdPrimitive(Select& value, bool comma);

    // Room to collect the elements of one aggregate in, so that it gets a buffer of just its size.
    template <class T>
    KyVector<T>& emptyScratch() noexcept {
        auto& scratch = std::get<KyVector<T>>(m_scratch);
        scratch.clear();
        return scratch;
    }

protected:
    RecordReader(std::istream* input, Client* client) noexcept
        : m_tokens(input), m_client(client) {}

private:
    template <class T>
    KyResult readParameter(T& value, bool comma);
    template <class T>
    KyResult readElement(T& value, bool comma);

    template <class T>
    T read();
    template <class T>
    KyArray<T> readArray();
    KyAnsiString readText(bool isBinary);
    void readTypedValue(Select& select);
    void dropDerivedValue();

    KySpfReadHelper m_tokens;
    Client* m_client;
    RecordPosition m_position;
    RecentStrings m_strings;
    std::tuple<KyVector<int>, KyVector<double>, KyVector<KyAnsiString>, KyVector<KyDAIObjectId>,
               KyVector<Select>>
        m_scratch;
};

} // namespace KyDAI
