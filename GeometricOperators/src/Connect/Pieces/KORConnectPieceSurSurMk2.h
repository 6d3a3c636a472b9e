#ifndef KORConnectPieceSurSurMk2_h
#define KORConnectPieceSurSurMk2_h

#include "Connect/Pieces/KORConnectPieceMk2.h"

struct KORConnectSupport;

// A piece between two surfaces, contact parameters (u, v) of support 0 at sample coordinates 0, 1
// and of support 1 at 2, 3 (of a third surface, set by the three-surface piece, at 4, 5). Base of the
// constant, variable, tri-tangent fillet and chamfer pieces.
class KORConnectPieceSurSurMk2 : public KORConnectPieceMk2
{
public:
  ~KORConnectPieceSurSurMk2() override;

  // For each support the piece has (0, 1, and 2 for three surfaces): orientation 1 and the limits of the
  // support curve.
  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;
  // The shorter form, then the limits of each border that is a curve.
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  using KORConnectPieceMk2::CreateSurface;
  // Accepted; the piece stays as it is.
  void InsertPoints(long iCount, const long* iSupports, const KORListPtrKORCrvParam& iPoints) override;
  bool IsClosed() override { return _closed; }
  bool IsExtrapolable(long iSupport, long iEnd) override;

  void CreateSupportCurves() override;
  long ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack) override;
  // Draws samples first..last (all when last is 0) of iPoints, or of the piece without a set, in
  // the implicit factory: the contact points coloured from red to green, their 3D speeds, p-lines
  // between the samples of a marched track, p-splines of an interpolated one.
  virtual void DumpTrack(long iFirst, long iLast, const KORMathSetOfPointsND* iPoints);
  // The debug drawings the switches ask for, of the marched track and of the samples.
  void DumpTrackOnDebug(const KORMathSetOfPointsNDWithVectors& iTrack);

protected:
  KORConnectPieceSurSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                           const KORConnectSupport& iSupport1, long iDimension, long iCount,
                           KORConnectComputer* iComputer);
  // Without support records: the three-surface piece builds them.
  KORConnectPieceSurSurMk2(KORGeoFactory* iFactory, long iDimension, long iCount, KORConnectComputer* iComputer);
  // Closed when the samples are periodic, or when the first and last samples give the same contacts
  // and centre (the three points from coordinate iFirstPoint on) within iTolerance.
  void SetClosedFromSamples(long iFirstPoint, double iTolerance);

  bool _closed = false;
};

#endif
