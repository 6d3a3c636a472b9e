#ifndef KORFrFCheckGridOfSurface_h
#define KORFrFCheckGridOfSurface_h

#include "KORSkillValue.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KORFrFCheckGeometricContinuity;
class KORGeoFactory;
class KORSurParam;
class KORSurface;

// Classifies the continuity across the shared borders of a grid of surfaces (row after row): per
// surface, with its neighbour in the row and in the column: -1 none, 0 G0, 1 G1, 2 G2. A grid of one
// column (or one row) compares each surface with itself across the sides whose closure it tests.
class KORFrFCheckGridOfSurface
{
public:
  KORFrFCheckGridOfSurface(KORGeoFactory* iFactory, const KORSurface** iSurfaces, const KORSurLimits* iLimits,
                           long iNbRows, long iNbColumns, const KORSkillValue& iSkill);
  virtual ~KORFrFCheckGridOfSurface();
  KORFrFCheckGridOfSurface(const KORFrFCheckGridOfSurface&) = delete;
  KORFrFCheckGridOfSurface& operator=(const KORFrFCheckGridOfSurface&) = delete;

  void SetTolerance(double iDistance, double iAngle, double iCurvature);
  void SetNbOfDiscretizedPoints(long iIntervals);
  void Run();
  // Two values per surface; the array belongs to the check and is rewritten by every Run.
  long* GetContinuity() { return _continuity.data(); }

private:
  long ComputeEndsForPLine(long iFirst, long iSecond, KORSurParam& oP1, KORSurParam& oP2, KORSurParam& oP3,
                           KORSurParam& oP4) const;
  long SelfSeam(long iSurface, bool iAcrossV, KORSurParam& oP1, KORSurParam& oP2, KORSurParam& oP3,
                KORSurParam& oP4) const;
  long ValidBorder(const KORSurParam& iP1, const KORSurParam& iP2, const KORSurParam& iP3, const KORSurParam& iP4,
                   long iFirst, long iSecond);

  KORGeoFactory* _factory;
  std::vector<const KORSurface*> _surfaces;
  std::vector<KORSurLimits> _limits;
  long _rows;
  long _columns;
  double _distance = 0.001;
  double _angle = 0.5;
  double _curvature = 0.0001;
  std::unique_ptr<KORFrFCheckGeometricContinuity> _check;
  std::vector<long> _continuity;
};

#endif
