#ifndef KORBRepMakers_h
#define KORBRepMakers_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <vector>

class KORBRepBody;
struct KORBRepCurve;
class KORMathAxis;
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
  // The box spanned from the frame's origin by iDx, iDy, iDz along its first, second and third
  // directions (a right-handed orthonormal frame): faces base, top, then the sides from the first
  // direction on, counterclockwise about the third.
  static KORBRepBody* MakeBox(KORBRepFactory& iFactory, const KORMathAxis& iFrame, double iDx, double iDy, double iDz,
                              KORTOVJournalList* iJournal = nullptr);
  // A right prism over a regular n-gon (n >= 3) of circumradius iRadius in the plane z = iOrigin.z,
  // centred on iOrigin, of height iHeight along z: its base is face 1, its top face 2.
  static KORBRepBody* MakePrism(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, int iSides, double iRadius,
                                double iHeight, KORTOVJournalList* iJournal = nullptr);
  // A cylinder along z: a lateral face whose one loop uses its seam edge twice, two planar faces each
  // bounded by a closed circle of one vertex.
  static KORBRepBody* MakeCylinder(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, double iRadius,
                                   double iHeight, KORTOVJournalList* iJournal = nullptr);
  // The same about the third direction of a right-handed orthonormal frame from its origin (the base
  // centre); the seam lies on the side of the first direction, the circles turn counterclockwise about
  // the axis.
  static KORBRepBody* MakeCylinder(KORBRepFactory& iFactory, const KORMathAxis& iFrame, double iRadius,
                                   double iHeight, KORTOVJournalList* iJournal = nullptr);
  // An open wire of line edges through at least two distinct consecutive points.
  static KORBRepBody* MakeWire(KORBRepFactory& iFactory, const std::vector<KORMathPoint>& iPoints,
                               KORTOVJournalList* iJournal = nullptr);
  // A wire of one edge on a line or a circle from iStart to iEnd (one vertex for a closed circle, which
  // turns once counterclockwise about its axis; an arc goes the shorter way). The points must lie on
  // the curve.
  static KORBRepBody* MakeEdgeWire(KORBRepFactory& iFactory, const KORMathPoint& iStart, const KORMathPoint& iEnd,
                                   const KORBRepCurve& iCurve, KORTOVJournalList* iJournal = nullptr);
  // A wire of one edge on a free curve from its start to its end parameter (KORBRepFreeCurve), one
  // vertex when it comes back to its start. MakeEdgeWire of a free curve is this one (its points unused).
  static KORBRepBody* MakeFreeWire(KORBRepFactory& iFactory, const KORBRepCurve& iCurve,
                                   KORTOVJournalList* iJournal = nullptr);
  // A body of one vertex at a finite point.
  static KORBRepBody* MakeVertex(KORBRepFactory& iFactory, const KORMathPoint& iPoint,
                                 KORTOVJournalList* iJournal = nullptr);
  // A skin of one planar face on the parallelogram iOrigin, + iU, + iU + iV, + iV (its loop in that
  // order, counterclockwise about the face's normal iU ^ iV), in an open shell bounding no volume.
  static KORBRepBody* MakeSkin(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, const KORMathVector& iU,
                               const KORMathVector& iV, KORTOVJournalList* iJournal = nullptr);
  // An infinite plane through iOrigin spanned by iU and iV: a skin as MakeSkin's on the square of
  // half side iHalfSide about iOrigin along the unit iU and iV (4 vertices, 4 edges, one face), every
  // cell of it infinite.
  static KORBRepBody* MakePlane(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, const KORMathVector& iU,
                                const KORMathVector& iV, double iHalfSide = 1e6, KORTOVJournalList* iJournal = nullptr);
};

#endif
