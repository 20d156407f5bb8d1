// Fills the maps of a KyIfcBrFile, from the shell down to the vertices. An instance that is met
// again is known by its identifier, and keeps the object that it has.

#pragma once

#include "host/ge/envelope.h"
#include "shellwright/adaptor/br_object.h"

namespace KyIfc {

class KyIfcBrCoedge;
class KyIfcBrEdge;

class TopologyReader {
public:
    explicit TopologyReader(KyIfcBrFile& file);

    void read();

private:
    using Envelope = KyGeEnvelopUtils::SurfaceEnvelopeHelper;

    void readFace(KyDAIObjectId id, KyDAIObjectId shell);
    void readLoop(KyDAIObjectId id, KyDAIObjectId face, Envelope& envelope);
    void readCoedge(KyDAIObjectId id, KyDAIObjectId bound, Envelope& envelope);
    void readEdge(KyDAIObjectId id, KyDAIObjectId coedge, Envelope& envelope);

    void enclose(const KyIfcBrCoedge& coedge, Envelope& envelope) const;
    void enclose(const KyIfcBrEdge& edge, Envelope& envelope) const;

    // The object that is registered for `id`, or null.
    template <class Object>
    Object* known(KyDAIObjectId id) const;

    // A new object for the instance, in place of any other.
    template <class Object>
    Object& add(KyDAIObjectId id, KyDAIObjectId owner);

    KyIfcBrFile& m_file;
    KyIfcFile& m_instances;
};

} // namespace KyIfc
