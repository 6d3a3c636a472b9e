#ifndef KORBRepOperations_h
#define KORBRepOperations_h

class KORBRepBody;
class KORCell;
class KORTOVJournalList;

// The operations of the B-rep. Each changes the body in place (Copy makes a new one), gives the new
// cells the next tags, and, with a journal, reports what it did; the creations carry numbered
// informations 1, 2, ... in creation order. Bad input (a null, removed or foreign cell, a cell of the
// wrong kind or shape) raises KORInputError and changes nothing.
class KORBRepOperations
{
public:
  // Rounds a convex line edge between two planar faces whose two vertices each join three faces.
  // Reports the new cylindrical face, its edges and vertices as creations (21) from the edge and its
  // vertices; the touched faces and the cut edges as modifications (23); the edge and its vertices as
  // deletions (26). Returns the new face.
  static KORCell* FilletEdge(KORBRepBody* iBody, KORCell* iEdge, double iRadius, KORTOVJournalList* iJournal);
  // Splits a planar face by a new line edge between the midpoints of two of its line edges that are
  // not adjacent: the face and the two edges are subdivided (24), the new edge and the two new
  // vertices are creations (21). Returns the new edge.
  static KORCell* SplitFace(KORBRepBody* iBody, KORCell* iFace, KORCell* iFirstEdge, KORCell* iSecondEdge,
                            KORTOVJournalList* iJournal);
  // Merges two faces of one surface that share exactly one edge, used once by each: the faces are
  // absorbed (25) into a new face, the shared edge is deleted (26). Returns the new face.
  static KORCell* MergeFaces(KORBRepBody* iBody, KORCell* iFirstFace, KORCell* iSecondFace,
                             KORTOVJournalList* iJournal);
  // Removes a face: the face is deleted (26); each edge that bounded it is deleted (26) and gives a
  // new edge on the same vertices and curve, a creation (21) from the old edge and the face; every
  // other cell is kept (27). Its shell opens and no longer bounds a volume, which is deleted with it.
  static void RemoveFace(KORBRepBody* iBody, KORCell* iFace, KORTOVJournalList* iJournal);
  // A copy of the body in the same factory: each cell copied (40, from the old cell to its copy) and
  // the body reported as not copied (41, from the old body to the new one).
  static KORBRepBody* Copy(KORBRepBody* iBody, KORTOVJournalList* iJournal);
};

#endif
