#ifndef KORTriTangentFilletPieceMk2_h
#define KORTriTangentFilletPieceMk2_h

#include "Connect/KORConnectPieceSurSurMk2.h"

// A track of the three-surface fillet made a result: the sections interpolated into 18 values
// (KORTriTangentFilletInterpol), a support curve on each of the three supports (a point where the
// contact stays: the walls for configuration 64, the middle for a configuration with bit 4), the
// supports' orientations, and on demand the fillet surface with its borders: bit 1 on the first wall,
// 2 on the second wall, 4 and 8 the end sections, 0x10 the middle contact (kept as support 1's border).
class KORTriTangentFilletPieceMk2 : public KORConnectPieceSurSurMk2
{
public:
  KORTriTangentFilletPieceMk2(KORGeoFactory* iFactory, const KORConnectSupport* const iSupports[3],
                              const KORMathSetOfPointsNDWithVectors& iTrack, KORConnectComputer* iComputer);
  ~KORTriTangentFilletPieceMk2() override;

  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  using KORConnectPieceSurSurMk2::CreateSurface;
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  void CreateSupportCurves() override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;
  long ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack) override;

  // The curve along which the fillet touches the middle support, on the fillet surface between the
  // track parameters of iStart and iEnd on support iSupport; null before the surface or on a kind of
  // surface it is not made for.
  KORCurve* CreateMiddleContact(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport);
  long GetTwistStatus() const { return _twistStatus; }

protected:
  long SupportIndexTableSize() const override { return 3; }
  // The first wall's contact A, the circle's point M and the centre C in a sample.
  long ContactCoordinate(long iSupport) const override { return 7 + 3 * iSupport; }

private:
  void CreateFirstSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long iFlags,
                          KORGeometry* oBorders[4]);
  void LinkBorder(long iSupport, const KORCrvParam& iStart, const KORCrvParam& iEnd, long iGiven);

  long _twistStatus = 0;
};

#endif
