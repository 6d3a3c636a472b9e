#ifndef KORConnectPieceMk2_h
#define KORConnectPieceMk2_h

#include "KORConnectPiece.h"
#include "Connect/Pieces/KORConnectPieceSupport.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORSurParam.h"

#include <memory>
#include <vector>

class KORConnectComputer;
class KORConnectTool;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathSetOfPointsNDWithVectors;

// The implementation base of the pieces: the track as four sample sets (parameters t[i], points
// p[i], first and second derivatives with respect to t) joined by quintic Hermite arcs, and one
// record per support. The first coordinates of a sample are the contact parameters on each support
// (where, the piece kind says); a report carries a parameter on one support to the track parameter
// and on to another support. The support kinds build the support records and curves; the connect
// kinds fill the samples (InterpolateTrack) and create the surface.
class KORConnectPieceMk2 : public KORConnectPiece
{
public:
  // Where the parameters of each support stand in a sample.
  enum KORPieceKind : long
  {
    CurveSurface = 0,
    SurfaceSurface = 1,
    PointSurface = 2,
    SurfaceTwoCurves = 3,
    CurveCurve = 4
  };

  ~KORConnectPieceMk2() override;

  long GetOrientation(long iSupport) const override;
  void GetCaracteristicInformation(long iKind, void* oInformation) override;
  void GetSpineLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long iSupport) override;
  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;
  // Between supports 0 and 1 the report is checked by reporting back: a miss beyond
  // (|value| + 1) KORSqrtEpsg raises 0x20001 "Connect report Check". A degenerate support does nothing.
  void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) override;
  void GetGuideOn(long iSupport, KORCurve*& oGuide, long& oOrientation) override;
  void GetGuideOn(long iSupport, KORCrvParam& oStart, KORCrvParam& oEnd) override;
  void GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  using KORConnectPiece::CreateSurface;
  // The limits form, whatever the pair.
  long CreateSurfaceWithLimits(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                               const KORCrvParam& iEnd, long iSupport, long iFirst, long iSecond, long iFlags,
                               KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  void SetLimitsOnSupport(const KORCrvParam& iFirst, const KORCrvParam& iSecond, long iSupport) override;
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  void InsertPoints(long iCount, const long* iSupports, const KORListPtrKORCrvParam& iPoints) override;
  bool IsClosed() override;
  bool IsExtrapolable(long iSupport, long iEnd) override;
  void SetSupportIndexTable(const long* iTable) override;
  // Without a table, or outside it, raises 0x20005 ("SetSupportIndexTable", "GetSupportIndex").
  void GetSupportIndex(long i, long& oIndex) const override;
  long DeformTracks(KORCrvParam* ioStart[2], KORSurParam* iStartTarget[2], KORCrvParam* ioEnd[2],
                    KORSurParam* iEndTarget[2]) override;
  void GetTrackCodes(long& oFirst, long& oSecond) const override;

  // Builds the curves of the support records.
  virtual void CreateSupportCurves() = 0;
  // The track parameter of a parameter on a support's support curve, and back.
  virtual void ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT);
  virtual void ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam);
  // The parameters on support iSupport of iStart and iEnd given on support iGiven (through the track
  // when they differ), the lower first: false when they do not make a range.
  bool ReportRange(long iGiven, const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                   KORCrvParam& oLow, KORCrvParam& oHigh);
  // Fills the four sample sets from the marched track; the start point and the imposed point are
  // the connect's, when the track holds the start.
  virtual void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                                const double* iImposedPoint) = 0;
  // Sets the orientations of the support records from the marched track; answers record 0's.
  virtual long ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack);
  // Whether the piece was cut at the connect's imposed point.
  virtual bool IsImposedPointReached() const { return false; }

  // The arc i in [0, n - 2] that holds t and the offset of t from its start (negative before the
  // first sample, beyond the arc after the last).
  void LocateTrackParam(double iT, long& oIndex, double& oOffset) const;

  // The arc holding t, t clamped to the track; at a sample (within KOREpsg), the arc after it
  // (iDirection +1) or before it (-1).
  long LocateArc(double& ioT, long iDirection) const;
  // The law q(tau) = c0 + c1 tau + c3 tau^3 + c4 tau^4 + c5 tau^5 with q(tau0) = d0, q(tau1) = d1, q'(0) =
  // s0, q'(L) = s1 and no second derivative at 0 and L.
  static void ComputeQuinticCorrection(double iD0, double iS0, double iD1, double iS1, double iTau0, double iTau1,
                                       double iLength, double oCoefficients[6]);

  // Samples iFirst to iLast (included) of the four sets, as new sets.
  struct KORSampleRange
  {
    KORMathSetOfPointsND parameters;
    KORMathSetOfPointsND points;
    KORMathSetOfPointsND first;
    KORMathSetOfPointsND second;
  };
  KORSampleRange CopySamples(long iFirst, long iLast) const;

  long GetDimension() const { return _dimension; }
  long GetNumberOfSamples() const { return _parameters.GetNumberOfPoints(); }
  long GetConfiguration() const { return _configuration; }
  long GetPieceKind() const { return _pieceKind; }
  const KORMathSetOfPointsND& GetTrackParameters() const { return _parameters; }
  const KORMathSetOfPointsND& GetTrackPoints() const { return _points; }
  const KORMathSetOfPointsND& GetTrackFirstDerivatives() const { return _first; }
  const KORMathSetOfPointsND& GetTrackSecondDerivatives() const { return _second; }
  const KORConnectPieceSupport* GetSupportRecord(long iSupport) const;
  // Whether the piece's range of track parameters is set, and the range.
  bool GetLimitsOnTrack(double& oLower, double& oUpper) const;
  // Copies of the four sample sets (parameters, points, first and second derivatives) over the samples
  // that cover the piece's range of track parameters; answers the first of them.
  long CoveringSampleSets(KORMathSetOfPointsND oSets[4]) const;

protected:
  // The four sample sets, empty, with room for iCount samples.
  KORConnectPieceMk2(KORGeoFactory* iFactory, long iDimension, long iCount);

  // How a support kind builds the p-curve of a surface support.
  enum class KORInterpolationPairs
  {
    // Both ends at the p-curve's limits, inner samples kept when they move on by the resolution.
    SurfaceSurface,
    // Both ends at the p-curve's limits, every inner sample.
    PointSurface,
    // Every sample; a closed circle has one end moved to the p-curve's limit.
    CurveSupport
  };
  // A circle of contacts on a plane support that the piece kind found and measured itself.
  struct KORContactCircle
  {
    double radius = 0.0;
    KORSurParam centre;
    double start = 0.0;
    double end = 0.0;
  };
  struct KORSurfaceCurveRules
  {
    bool circleAllowed = true;
    KORInterpolationPairs pairs = KORInterpolationPairs::SurfaceSurface;
    // When set, no circle is searched: the p-curve is a p-line when the contacts run straight, else
    // this circle.
    const KORContactCircle* circle = nullptr;
  };

  // The support record of an index, null where the kind has none.
  KORConnectPieceSupport* Record(long iSupport) const;
  void SetRecord(long iSupport, std::unique_ptr<KORConnectPieceSupport> iRecord);
  // Stores the computer and reads the configuration of its current track.
  void SetComputer(KORConnectComputer* iComputer);
  // The two sample coordinates of a support, by piece kind.
  void TrackCoordinates(long iSupport, long& oU, long& oV) const;
  // The first coordinate of a surface support's 3D contact point in a sample.
  virtual long ContactCoordinate(long iSupport) const;
  // How many entries of the operator's support index table the piece keeps.
  virtual long SupportIndexTableSize() const { return 2; }
  // Whether the support curves are still to be built before GetSupportCurve answers.
  virtual bool NeedsSupportCurves() const;

  // The six coefficients of the quintic of coordinate iCoordinate on arc iArc (local parameter).
  void QuinticCoefficients(long iArc, long iCoordinate, double* oCoefficients) const;
  double QuinticValue(long iArc, long iCoordinate, double iOffset) const;
  double ArcLength(long iArc) const;

  // The base's report of a surface support onto the track; iSearchAll: after a failed first
  // attempt, try every other arc from the first, each from its middle.
  double SurfaceReportOnTrack(long iSupport, const KORCrvParam& iParam, bool iSearchAll);
  KORCrvParam SurfaceReportOnSupport(double iT, long iSupport);
  // Reports on a curve support, whose parameter is track coordinate iCoordinate; a parameter
  // outside the track's values raises 0x20005 (iMessage).
  double CurveReportOnTrack(long iCoordinate, double iValue, const char* iMessage) const;
  KORCrvParam CurveReportOnSupport(long iSupport, long iCoordinate, double iT) const;

  // The contact parameters (u, v, 0) of a surface support at every sample, with the end tangents.
  KORMathSetOfPointsNDTwoTangents ContactParameterSet(long iSupport) const;
  // Builds the p-curve, interpolation and support curve of a surface support; true when the
  // p-curve is a circle.
  bool CreateSurfaceSupportCurve(long iSupport, const KORSurfaceCurveRules& iRules);
  // Builds the support curve of a curve support on the coordinate's range along the track.
  void CreateCurveSupportCurve(long iSupport, long iCoordinate, bool iLimitMergedCurve);
  // The report of the pieces that join supports 0 and 1 only: equal supports copy, a degenerate
  // support does nothing, other pairs raise 0x20005 (iMessage); iCheck reports back as Report does.
  void ReportBetweenTwoSupports(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo, bool iCheck,
                                const char* iMessage);
  // Reverses the track in place: parameters from 0 again, first derivatives negated.
  void ReverseTrack();
  // The limits of a record's support curve, when it is a curve.
  bool SupportCurveLimits(long iSupport, KORCrvParam& oStart, KORCrvParam& oEnd) const;

  KORGeoFactory* _factory;
  KORMathSetOfPointsND _parameters;
  KORMathSetOfPointsND _points;
  KORMathSetOfPointsND _first;
  KORMathSetOfPointsND _second;
  long _dimension;
  long _configuration = 0;
  KORConnectComputer* _computer = nullptr;
  double _lower = 0.0;
  double _upper = 0.0;
  bool _limitsSet = false;
  const KORConnectTool* _tool = nullptr;
  long _pieceKind = SurfaceSurface;
  std::vector<long> _supportIndexTable;
  // The result surface (it belongs to the factory) and its creation status (-10 before any).
  KORSurface* _surface = nullptr;
  long _creationStatus = -10;

private:
  std::unique_ptr<KORConnectPieceSupport> _records[3];
};

#endif
