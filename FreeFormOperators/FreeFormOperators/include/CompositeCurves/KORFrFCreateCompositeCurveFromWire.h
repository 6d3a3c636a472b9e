#ifndef KORFrFCreateCompositeCurveFromWire_h
#define KORFrFCreateCompositeCurveFromWire_h

class KORBody;
class KOREdge;
class KOREdgeCurve;
class KORFrFCompositeCurve;

// The edges of a one-wire body from first to last (0-based, last included; -1 and -1 for the whole
// wire) and their orientations in the wire; both arrays are the caller's (delete[]). Raises 0x20003
// for a null body, 0x20008 with "NbDomain" or "NotAWire" for a body that is not one wire, and 0x20008
// with "first/last" for positions outside the wire.
void CreateListOfEdges(const KORBody* iBody, KOREdge**& oEdges, short*& oOrientations, long& oCount, long iFirst,
                       long iLast);
// One curve per edge: the first leaf curve of its edge curve, between the edge's vertices.
KORFrFCompositeCurve* CreateCompositeCurve(const KOREdge** iEdges, const short* iOrientations, long iCount);
// The chain of the wire's edges, closed as the wire is; the edges array is handed to the caller.
KORFrFCompositeCurve* CreateCompositeCurve(const KORBody* iBody, KOREdge**& oEdges, long iFirst, long iLast);
KORFrFCompositeCurve* CreateCompositeCurve(const KORBody* iBody, long iFirst, long iLast);
// The same, chained again within iTolerance when its gaps exceed it; raises 0x20008 ("Wire") when the
// edges do not chain (the chain is freed first).
KORFrFCompositeCurve* CreateConnexCompositeCurve(const KORBody* iBody, double iTolerance, long iFirst, long iLast);
// Refused forms: always raise 0x20002 ("KORFrFCompositeCurve").
KORFrFCompositeCurve* CreateCompositeCurve(const KORBody* iBody, KOREdgeCurve**& oEdgeCurves, long iFirst, long iLast);
KORFrFCompositeCurve* CreateCompositeCurve(const KORBody* iBody, KOREdge**& oEdges, short*& oOrientations,
                                           long iFirst, long iLast);

#endif
