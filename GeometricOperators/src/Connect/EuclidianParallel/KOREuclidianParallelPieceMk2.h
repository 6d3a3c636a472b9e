#ifndef KOREuclidianParallelPieceMk2_h
#define KOREuclidianParallelPieceMk2_h

#include "Connect/Pieces/KORConnectPieceCrvSurMk2.h"

class KOREuclidianParallelTool;

// One track of a Euclidian parallel: samples of (t, u, v, C(t), S(u, v)); the base makes the parallel
// on the surface. A parallel has no surface: CreateSurface leaves its outputs alone. Reports between
// the guide and the surface go through the quintic of t.
class KOREuclidianParallelPieceMk2 : public KORConnectPieceCrvSurMk2
{
public:
  KOREuclidianParallelPieceMk2(KORGeoFactory* iFactory, const KORConnectSupport& iGuideSupport,
                               const KORConnectSupport& iSurfaceSupport, const KORMathSetOfPointsNDWithVectors& iTrack,
                               KORConnectComputer* iComputer, const KOREuclidianParallelTool* iTool);
  ~KOREuclidianParallelPieceMk2() override;

  // From the guide, a parameter outside the track raises 0x20005.
  void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;
  // Moves the ends of the track (the reports of support 1, on the curve made on the surface) to the
  // targets and writes the deformed curve into its p-spline: 1, or 0 (nothing done) when that curve
  // is no p-spline. With both reports and targets the track is corrected between their arcs by a
  // quintic and carried on straight beyond them; the reports are moved to the new ends.
  long DeformTracks(KORCrvParam* ioStart[2], KORSurParam* iStartTarget[2], KORCrvParam* ioEnd[2],
                    KORSurParam* iEndTarget[2]) override;

private:
  double GuideToTrack(double iT) const;
  // u, v and S on arc iArc at t, and their derivatives.
  void DataAt(long iArc, double iT, double* oValues, double* oDerivatives) const;
  // The target's u, v and point minus those at t.
  void TargetGaps(long iArc, double iT, const KORSurParam& iTarget, double* oGaps) const;
  // One damped step of t towards the target, kept on its arc.
  void StepTowards(long iArc, const KORSurParam& iTarget, double& ioT) const;
  // The function from the p-spline's parameter to the track parameter, after a deformation.
  void RebuildInterpolation();

  const KOREuclidianParallelTool* _parallelTool;
};

#endif
