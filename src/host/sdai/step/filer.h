// What an instance reads its STEP record from, or writes it to. A filer is made for one of the
// two, and is used on one thread.

#pragma once

#include "host/sdai/step/record_reader.h"
#include "host/sdai/step/record_writer.h"

namespace KyDAI {

class KY_EXPORT KySpfFilerBase final : public RecordReader, public RecordWriter {
public:
    // The arguments must outlive the filer.
    KySpfFilerBase(std::istream& input, Client& client)
        : RecordReader(&input, &client), RecordWriter(nullptr, nullptr) {}
    KySpfFilerBase(ByteSink sink, const Model* model)
        : RecordReader(nullptr, nullptr), RecordWriter(std::move(sink), model) {}

    KySpfFilerBase(const KySpfFilerBase&) = delete;
    KySpfFilerBase& operator=(const KySpfFilerBase&) = delete;
};

} // namespace KyDAI
