#ifndef KORTriTangentFilletPieceMk2_h
#define KORTriTangentFilletPieceMk2_h

#include "Connect/Pieces/KORConnectPieceSurSurMk2.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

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
  // The borders of the pair (0, 1) or (1, 2) of supports, the two end sections (reused while the range
  // ends stay) and their limits; any other pair writes its complaint and gives no pair borders.
  long CreateSurfaceWithLimits(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                               const KORCrvParam& iEnd, long iSupport, long iFirst, long iSecond, long iFlags,
                               KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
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
  struct KORFoundCircle;
  // Whether the contacts on a plane support run on a circle, and whether it turns against the track.
  bool FindContactCircle(long iSupport, KORFoundCircle& oCircle) const;
  // The start and end angles of the circle from the first and last contacts.
  void MeasureCircle(long iSupport, KORFoundCircle& ioCircle) const;
  KORMathPoint ContactAt(long iSupport, long iSample) const;
  // Makes the surface and the requested borders: the walls' into the records, the end sections into
  // oSections, at the range's ends when iRecordRange (then the range is recorded), else at the given ones.
  void CreateFirstSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long iFlags,
                          KORGeometry* oSections[2], bool iRecordRange);
  // A parameter on the given support as the surface's borders read it.
  KORCrvParam BorderParam(const KORCrvParam& iParam, long iSupport) const;
  // The limits of the pair's borders and, on each end section, between the points where they meet it.
  void PairLimits(KORGeometry* const iPair[2], KORCrvLimits oLimits[4]) const;
  void LinkBorder(long iSupport, const KORCrvParam& iStart, const KORCrvParam& iEnd, long iGiven);

  long _twistStatus = 0;
  // The walls' borders as made (a point where the contact stays).
  KORGeometry* _wallBorders[2] = {nullptr, nullptr};
  // The end sections of the last range asked with limits, and the track parameters of its ends.
  KORGeometry* _sections[2] = {nullptr, nullptr};
  long _rangeRecorded = 0;
  double _recordedStart = 0.0;
  double _recordedEnd = 0.0;
};

#endif
