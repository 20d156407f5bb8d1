/*
 * Writes a model as a header, a data section with one record for each instance, and the closing
 * mark. Both saveModel functions share writeModel and differ in the sink that receives the bytes:
 * a ReplacementFile or a stream. Failures travel as exceptions, so a file that was not written to
 * its end is never committed.
 */
#include "host/sdai/step/saver.h"

#include <ostream>

#include "host/root/errors.h"
#include "host/sdai/step/filer.h"
#include "host/sdai/step/replacement_file.h"

namespace KyDAI {
namespace {

void writeHeader(const FileHeader& header, RecordWriter& out) {
    out.wrText("ISO-10303-21;\nHEADER;\n");
    // A model without header records gets a minimal header that names its schema; otherwise its
    // records are written as they stand.
    if (header.records.isEmpty()) {
        // No time stamp, or one model would give different files.
        out.wrText("FILE_DESCRIPTION((''),'2;1');\n"
                   "FILE_NAME('','',(''),(''),'Brisane','','');\n"
                   "FILE_SCHEMA((");
        out.wrPrimitive(header.schemaName);
        out.wrText("));\n");
    } else {
        out.wrText(header.records);
    }
    out.wrText("ENDSEC;\n");
}

void writeRecord(ApplicationInstance& instance, KySpfFilerBase& out) {
    const Entity* entity = instance.getInstanceType();
    if (!entity)
        throw KyError(KyResult::ClassNotRegistered);
    // Set before anything of the record is written, because writeModel describes this position if
    // a value is refused.
    out.writePosition() = {instance.id().number(), entity};
    out.wrInstanceName(instance.id().number());
    out.wrChar('=');
    out.wrText(entity->keyword());
    out.wrChar('(');
    instance.outFields(&out);
    out.wrText(");\n");
}

// `where` starts a message.
void writeModel(const Model& model, ByteSink sink, const std::string& where) {
    KySpfFilerBase out(std::move(sink), &model);
    writeHeader(model.header(), out);
    out.wrText("DATA;\n");
    try {
        for (ApplicationInstance* instance : model.instances())
            writeRecord(*instance, out);
    } catch (const KyError& error) {
        // Only a refused value gains the file and the position in its message. Other errors, such
        // as FileError from the sink, pass on unchanged.
        if (error.code() == KyResult::InvalidInput)
            throw KyError(error.code(), where + out.writePosition().describe() + error.what());
        throw;
    }
    out.wrText("ENDSEC;\nEND-ISO-10303-21;\n");
    // This must happen before saveModel commits, since the replacement takes no bytes after that.
    out.flush();
}

} // namespace

void saveModel(const Model& model, const std::filesystem::path& file) {
    ReplacementFile replacement(file);
    writeModel(
        model, [&](std::string_view bytes) { replacement.write(bytes); }, file.string() + ": ");
    // If writeModel throws, this is skipped and the destructor of the replacement discards the
    // temporary file.
    replacement.commit();
}

void saveModel(const Model& model, std::ostream& output) {
    const auto write = [&](std::string_view bytes) {
        // Flushing each piece makes a failure that the stream's buffer would hide show up here,
        // while it can still be reported.
        if (!output.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
            throw KyError(KyResult::FileError, "the stream cannot be written");
    };
    writeModel(model, write, "");
}

} // namespace KyDAI
