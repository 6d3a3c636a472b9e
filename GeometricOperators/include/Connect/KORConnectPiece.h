#ifndef KORConnectPiece_h
#define KORConnectPiece_h

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORGeometry;
class KORListPtrKORCrvParam;
class KORSurParam;
class KORSurface;

// One track of a connect, as the caller receives it from KORConnect::GetPiece: it carries parameters
// from one support to another through the track ("report"), gives the curve the blend leaves on
// each support, and creates the blend's surface. Its support curves and surfaces belong to the
// factory; the piece itself belongs to the operator.
class KORConnectPiece
{
public:
  virtual ~KORConnectPiece() = default;

  // +1 when the support curve runs with the track parameter, -1 against it; 0 for an unknown support.
  virtual long GetOrientation(long iSupport) const = 0;
  // A value of the connect kind (its type is given by iKind).
  virtual void GetCaracteristicInformation(long iKind, void* oInformation) = 0;
  virtual void GetSpineLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long iSupport) = 0;
  virtual void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation,
                                     long iSupport) = 0;
  // The parameter on support iTo of the track point at iFrom on support iFromSupport.
  virtual void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) = 0;
  virtual void GetGuideOn(long iSupport, KORCurve*& oGuide, long& oOrientation) = 0;
  virtual void GetGuideOn(long iSupport, KORCrvParam& oStart, KORCrvParam& oEnd) = 0;
  // The curve the blend leaves on a support (built on first use) and its orientation; an unknown
  // support leaves both outputs as they are.
  virtual void GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation) = 0;
  // The blend's surface between iStart and iEnd on support iSupport, with its borders (iFlags: 1 the
  // border on support 0, 2 on support 1, 4 and 8 the two ends) and their limits. Answers oStatus.
  virtual long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                             const KORCrvParam& iEnd, long iSupport, long iFlags, KORGeometry* oBorders[4],
                             KORCrvLimits oLimits[4]) = 0;
  virtual long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                             const KORCrvParam& iEnd, long iSupport, long iFlags, KORGeometry* oBorders[4]) = 0;
  // The form for a blend of three supports: the borders on the pair (iFirst, iSecond) of supports,
  // then the two ends, and their limits. A blend of two supports has the one pair (0, 1).
  virtual long CreateSurfaceWithLimits(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                       const KORCrvParam& iEnd, long iSupport, long iFirst, long iSecond,
                                       long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) = 0;
  // Widens the piece's range of track parameters to those of two parameters on a support.
  virtual void SetLimitsOnSupport(const KORCrvParam& iFirst, const KORCrvParam& iSecond, long iSupport) = 0;
  // Whether the blend folds between two parameters of a support; oCode the kind of twist.
  virtual bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) = 0;
  virtual void InsertPoints(long iCount, const long* iSupports, const KORListPtrKORCrvParam& iPoints) = 0;
  virtual bool IsClosed() = 0;
  virtual bool IsExtrapolable(long iSupport, long iEnd) = 0;
  // A copy of the operator's support index table; GetSupportIndex reads its entry i.
  virtual void SetSupportIndexTable(const long* iTable) = 0;
  virtual void GetSupportIndex(long i, long& oIndex) const = 0;
  // Bends the track so that its ends reach the targets on supports 0 and 1; the reports are moved.
  virtual long DeformTracks(KORCrvParam* ioStart[2], KORSurParam* iStartTarget[2], KORCrvParam* ioEnd[2],
                            KORSurParam* iEndTarget[2]) = 0;
  // Two values the computer attached to the track.
  virtual void GetTrackCodes(long& oFirst, long& oSecond) const = 0;

protected:
  KORConnectPiece() = default;
  KORConnectPiece(const KORConnectPiece&) = default;
  KORConnectPiece& operator=(const KORConnectPiece&) = default;
};

#endif
