#ifndef KORBRepMakers_h
#define KORBRepMakers_h

#include "KORMathPoint.h"

#include <vector>

class KORBRepBody;
class KORBRepFactory;
class KORTOVJournalList;

// The bodies the B-rep can make. Each returns a new body (the caller holds its one reference) and,
// with a journal, reports the creation (21) of every cell, faces first, then edges, then vertices,
// each with a numbered information 1, 2, ... in that order. Bad sizes raise KORInputError.
class KORBRepMakers
{
public:
  // An axis-aligned box from iOrigin: 8 vertices, 12 edges, 6 faces, one volume.
  static KORBRepBody* MakeBox(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, double iDx, double iDy, double iDz,
                              KORTOVJournalList* iJournal = nullptr);
  // A right prism over a regular n-gon (n >= 3) of circumradius iRadius in the plane z = iOrigin.z,
  // centred on iOrigin, of height iHeight along z: its base is face 1, its top face 2.
  static KORBRepBody* MakePrism(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, int iSides, double iRadius,
                                double iHeight, KORTOVJournalList* iJournal = nullptr);
  // A cylinder along z: a lateral face whose one loop uses its seam edge twice, two planar faces each
  // bounded by a closed circle of one vertex.
  static KORBRepBody* MakeCylinder(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, double iRadius,
                                   double iHeight, KORTOVJournalList* iJournal = nullptr);
  // An open wire of line edges through at least two distinct consecutive points.
  static KORBRepBody* MakeWire(KORBRepFactory& iFactory, const std::vector<KORMathPoint>& iPoints,
                               KORTOVJournalList* iJournal = nullptr);
};

#endif
