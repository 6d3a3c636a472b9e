#ifndef KORBRepBodySection_h
#define KORBRepBodySection_h

#include <cstddef>
#include <vector>

class KORBRepBody;
class KORFeatureDocument;

// The bytes of B-rep bodies with the tags of their cells, as a document stores them.
//
// What is kept: for each body its tag, and each cell's tag and infinite flag; the vertices' points,
// the edges' vertices and curves, the faces' surfaces, orientations and loops, the volumes, the shells
// with the volume each bounds, the wires; and the last tag given, so that bodies read back go on from
// there. Numbers are little endian, reals IEEE 754 doubles.

// Results of the two functions.
enum KORBRepSectionResult : int
{
  KORBRepSectionOk = 0,
  // Save: a null or removed body, a cell of one body used by another, or two objects with one tag.
  KORBRepSectionBadBody = 1,
  // Load: the bytes are no whole, sound section.
  KORBRepSectionBadBytes = 2
};

// Writes the bodies (bodies of one factory, or of factories whose tags do not meet) into oBytes,
// replacing what it held. On failure oBytes is left empty.
int KORSaveBodySection(const std::vector<const KORBRepBody*>& iBodies, std::vector<unsigned char>& oBytes);

// Reads the bodies of a section and appends them to ioBodies (the caller holds one reference on
// each); they share one new factory whose next tag follows the last one saved. Every count, index,
// kind, orientation and real is checked against the bytes left, loops must close and the tags be
// distinct, before anything is made: bytes that fail give KORBRepSectionBadBytes with ioBodies
// untouched.
int KORLoadBodySection(const unsigned char* iBytes, size_t iLength, std::vector<KORBRepBody*>& ioBodies);

// The bodies a document of features keeps in its file (the section "KORBRepBodies", registered when
// this library loads); a document read gets them back, the body and its cells registered with it.
// Adding holds a reference on the body and registers it and its cells with the document for its
// naming context to find: 1 when added, 0 for a null document or body, or one held already (whose
// cells are then registered again, as an operation may have made new ones).
int KORAddDocumentBody(KORFeatureDocument* iDocument, KORBRepBody* iBody);
// The bodies the document keeps, in the order added; not referenced.
std::vector<KORBRepBody*> KORGetDocumentBodies(const KORFeatureDocument* iDocument);

#endif
