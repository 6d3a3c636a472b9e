#ifndef KORBrpGraphSection_h
#define KORBrpGraphSection_h

#include <cstddef>
#include <vector>

class KORBrpGraph;
class KORDocument;

// The bytes of a naming graph as a document stores them: the graph's own stream, whole.
// Both functions answer 0 on success, else the id of the graph's error: 0x20002 when the graph cannot
// be written (oBytes is then left empty), 0x20003 when the bytes are not one whole, sound graph
// stream (ioGraph is then left as it was).
int KORSaveNamingGraphSection(const KORBrpGraph& iGraph, std::vector<unsigned char>& oBytes);
// Reads into the graph given, as its Read does (a graph that holds items keeps them and numbers the
// new ones after them); every record is decoded and checked, and no byte may be left over, before
// any item is made.
int KORLoadNamingGraphSection(const unsigned char* iBytes, size_t iLength, KORBrpGraph& ioGraph);

// The naming graph a document keeps in its file (the section "KORBrpGraph", registered when this
// library loads): the live graph whose naming context is the document. Since the graph holds its
// context, the document does not hold the graph back: the graph stays its maker's. A document read
// gets a new graph in its context, made once the bodies' section (written before it: sections go by
// name) gave the document its cells, which its nodes find again; it is the reader's, who finds it
// here and releases it.
// Null when no live graph names the document; not referenced.
KORBrpGraph* KORFindDocumentNamingGraph(const KORDocument* iDocument);

#endif
