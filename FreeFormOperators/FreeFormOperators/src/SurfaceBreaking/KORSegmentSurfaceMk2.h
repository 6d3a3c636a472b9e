#ifndef KORSegmentSurfaceMk2_h
#define KORSegmentSurfaceMk2_h

#include "KORBreakSurfaceMk2.h"

#include <vector>

class KORPCurve;
class KORSegmentSurfaceRows;

// The cut of a NURBS surface in two along a chain of curves of its parameter plane: the surface is
// resampled as iso rows crossing the chain, each row is cut at its crossing, and the pieces of each side
// are smoothed across into a surface whose border follows the chain. A chain along an iso line within
// 1e-8 gives the exact iso break.
class KORSegmentSurfaceMk2 : public KORBreakSurfaceMk2
{
public:
  // The curves are not owned; the first one's support is the NURBS surface cut.
  KORSegmentSurfaceMk2(KORGeoFactory* iFactory, std::vector<KORPCurve*> iCurves);

  void Run() override;
  // 1: only side 1 is made, 2: only side 2; other values: both.
  void NoKeepSide(const long& iSide) override { _keptSide = iSide == 1 || iSide == 2 ? iSide : 0; }
  void EnableDeltaDegree(const long& iDelta) override { _delta = iDelta > 0 ? iDelta : 0; }
  void SetTolerance(const double& iTolerance) override;

  double GetTolerance() const { return _tolerance; }

private:
  struct Side;
  // The rows of a side as the poles of its pieces, with the cross tangents at both ends; false, with
  // nothing kept, when a piece is not one arc of the surface's degree.
  bool PoleRows(const KORSegmentSurfaceRows& iRows, int iSide, Side& oSide) const;
  // The rows of a side as the poles of one smoothing of samples of its pieces.
  void SampledRows(const KORSegmentSurfaceRows& iRows, int iSide, Side& oSide) const;
  // The side's rows smoothed across into a surface form, with the largest deviation at the rows.
  std::unique_ptr<KORMathNurbsBipar> Across(const KORSegmentSurfaceRows& iRows, bool iAcrossU, Side& ioSide,
                                            double& oDeviation) const;

  std::vector<KORPCurve*> _curves;
  long _keptSide = 0;
  long _delta = 0;
  double _tolerance;
};

#endif
