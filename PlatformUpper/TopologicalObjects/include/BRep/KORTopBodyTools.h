#ifndef KORTopBodyTools_h
#define KORTopBodyTools_h

#include "KORListPtrKORCell.h"

class KORBaseUnknown;
class KORBody;
class KORCell;
class KORCellHashTable;
class KORDomain;
class KORRawCollint;

// The body's topological services over sets of its cells. Every service raises KORInputError for a
// body that is not a B-rep body, and for a cell that is null, removed or not in the body.
class KORTopBodyTools
{
public:
  // The cells that make the body's domains (the faces of its shells, the edges of its wires), or of
  // the one domain given; only those of dimension iDimension unless it is -1.
  static void GetDomainBoundingCells(const KORBody* iBody, int iDimension, const KORDomain* iDomain,
                                     KORListPtrKORCell& oCells);
  // Every cell of the body, volumes included; iMode is accepted for 2 only (null otherwise).
  static KORCellHashTable* CreateCellHashTable(const KORBody* iBody, int iMode);
  // The cells regrouped by connected component (components in the order of their first cell, cells in
  // the given order), and the size of each component. Cells of one dimension connect through a shared
  // boundary cell of the dimension below; a cell connects to the cells of its own boundary.
  static void GetConnectedComponents(const KORBody* iBody, const KORListPtrKORCell& iCells,
                                     KORListPtrKORCell& oCells, KORRawCollint& oSizes);
  // Limits of a face set: its border edges loop by loop, each loop from its lowest-tag edge, each
  // with its orientation in the set's face (times the face's sense). Of an edge chain: its start
  // then end vertex, each with 1; a closed chain gives its vertex once. iSenses is empty or one
  // sense per cell.
  static void GetLimits(const KORBody* iBody, const KORListPtrKORCell& iCells, const KORRawCollint& iSenses,
                        KORListPtrKORCell& oLimits, KORRawCollint& oSenses);
  // The edges that bound a cell of each set (an edge of a set bounds itself), by persistent tag, each
  // with its orientation in the first set's face (1 for an edge of the first set).
  static void GetSharedEdges(const KORBody* iBody, const KORListPtrKORCell& iFirst, const KORListPtrKORCell& iSecond,
                             KORListPtrKORCell& oEdges, KORRawCollint& oSenses);
  // The edges used once by the faces of the set, loop by loop from the lowest-tag edge.
  static void GetBorderEdges(const KORBody* iBody, const KORListPtrKORCell& iFaces, KORListPtrKORCell& oEdges);
  // The face's orientation in its shell; 0 for a face that is not in the body.
  static short GetFaceOrientationInShell(const KORBody* iBody, const KORCell* iFace);
  // 1 for an infinite cell of the body; 0 for any other cell, and for a cell not in the body (no
  // error: a display asks this of every cell it meets).
  static int GetInfinite(const KORBaseUnknown* iBody, const KORBaseUnknown* iCell);
  // 1 for a body with an infinite cell; 0 for any other body and for anything else.
  static int GetInfinite(const KORBaseUnknown* iBody);
  // The start (iSide 1) or end (-1) vertex of an edge, as a cell; null for another cell.
  static KORCell* GetEdgeVertex(const KORCell* iEdge, short iSide);
};

#endif
