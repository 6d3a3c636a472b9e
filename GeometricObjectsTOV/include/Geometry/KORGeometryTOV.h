#ifndef KORGeometryTOV_h
#define KORGeometryTOV_h

#include "KORResolutionType.h"
#include "KORTOVObject.h"

class KORCldSetOfPoints;
class KORCrvLimits;
class KORCrvParam;
class KORCrvParamReference;
class KORCurve;
class KORError;
class KORKnotVector;
class KORMathAxis;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathPoint;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDTwoTangents;
class KORMathSetOfVectors;
class KORMathTransformation;
class KORMathTransformation2D;
class KORMathVector;
class KORMathVector2D;
class KORSurface;
class KORSurLimits;
class KORSurParam;
class KORSurParamReference;
struct KORParamData;

// Root of every geometric object of the modeler: the list of the geometries that rest on this one
// (its subscribers, told of modifications and trims), the stream layout of the mathematical data
// that the concrete classes write, and the argument checks of the creators.
//
// The subscriber list is circular and doubly linked through fields of the subscribers themselves
// (NextSubscriber, PreviousSubscriber, redefined by every class that subscribes); the support keeps
// the first subscriber only. One process-wide lock, taken when the thread manager's mode is on,
// covers every list; propagation takes it again from inside.
class KORGeometryTOV : public KORTOVObject
{
  KORDeclareTOVMetaClass

public:
  // Subscription kind: a full subscription puts the dependent in the support's list and counts a
  // use; any other value only counts a use.
  enum KORSubscription : int
  {
    KORFullSubscription = 0,
    KORUseCountOnly = 1
  };

  // Integer value of the environment variable KORTOVEquationTrack (0 when absent), and 1 when
  // KORTOVEquationThrow is set; read once at load, used by the curve and surface classes.
  static int KORTOVEquationTraceTag;
  static int KORTOVEquationThrow;

  ~KORGeometryTOV() override;

  // Tells the subscribers (from the second to the first), then the container.
  void IsModified() override;
  virtual void IsTrimmed();
  // The interface of the object's container, or of the explicit root when the object is explicit
  // and its container has one; null without container.
  virtual KORGeoFactory* GetFactory() const;
  // Deprecated: transforms the object in place through a transformation manager.
  virtual void ApplyTransformation(const KORMathTransformation& iTransformation);
  // The container's values, read as a root container (0 without container).
  virtual double GetResolution(KORResolutionType iType = KORResolutionC0) const;
  virtual double GetInfinite() const;
  virtual double GetModelSize() const;
  virtual void SetBackwardLink(KORBaseUnknown* iLink, KORGeometryTOV* iGeometry);
  // Links of the subscriber list; a class that subscribes redefines all four (here they raise
  // internal error 0x20008).
  virtual void NextSubscriber(KORGeometryTOV* iNext);
  virtual KORGeometryTOV* NextSubscriber() const;
  virtual void PreviousSubscriber(KORGeometryTOV* iPrevious);
  virtual KORGeometryTOV* PreviousSubscriber() const;

  KORGeometryTOV* GetFirstSubscriber() const { return _firstSubscriber; }

  // Mathematical data on the stream, each written as its reader reads it (4-byte longs, 8-byte
  // doubles). Readers check every count against the bytes left and raise the corrupted-container
  // error 0x20012 on a count that cannot be right; a value that is not finite, or an axis direction
  // without a finite non-zero length, raises "GeoObIntInvalidParameterValue".
  static void StreamData(KORTOVStream& ioStream, const KORParamData& iData);
  static void UnStreamData(KORTOVStream& ioStream, KORParamData& oData);
  static void StreamData(KORTOVStream& ioStream, const KORCrvParam& iParam);
  static void UnStreamData(KORTOVStream& ioStream, KORCrvParam& oParam, const KORCrvParamReference* iReference);
  static void StreamData(KORTOVStream& ioStream, const KORCrvLimits& iLimits);
  static void UnStreamData(KORTOVStream& ioStream, KORCrvLimits& oLimits, const KORCrvParamReference* iReference);
  static void StreamData(KORTOVStream& ioStream, const KORSurParam& iParam);
  static void UnStreamData(KORTOVStream& ioStream, KORSurParam& oParam, const KORSurParamReference* iReference);
  static void StreamData(KORTOVStream& ioStream, const KORSurLimits& iLimits);
  static void UnStreamData(KORTOVStream& ioStream, KORSurLimits& oLimits, const KORSurParamReference* iReference);
  static void StreamData(KORTOVStream& ioStream, const KORKnotVector& iKnotVector);
  static void UnStreamData(KORTOVStream& ioStream, KORKnotVector& oKnotVector);
  static void StreamData(KORTOVStream& ioStream, const KORMathPoint& iPoint);
  static void UnStreamData(KORTOVStream& ioStream, KORMathPoint& oPoint);
  static void StreamData(KORTOVStream& ioStream, const KORMathVector& iVector);
  static void UnStreamData(KORTOVStream& ioStream, KORMathVector& oVector);
  static void StreamData(KORTOVStream& ioStream, const KORMathVector2D& iVector);
  static void UnStreamData(KORTOVStream& ioStream, KORMathVector2D& oVector);
  static void StreamData(KORTOVStream& ioStream, const KORMathAxis& iAxis);
  static void UnStreamData(KORTOVStream& ioStream, KORMathAxis& oAxis);
  // Readers of point sets return a new set, owned by the caller.
  static void StreamData(KORTOVStream& ioStream, const KORMathSetOfPointsND& iSet);
  static void UnStreamData(KORTOVStream& ioStream, KORMathSetOfPointsND*& oSet);
  static void StreamData(KORTOVStream& ioStream, const KORMathSetOfPointsNDTwoTangents& iSet);
  static void UnStreamData(KORTOVStream& ioStream, KORMathSetOfPointsNDTwoTangents*& oSet);
  // Functions of one variable: a short kind, then the function's own record; a null function is kind
  // -1. The reader returns a new function, owned by the caller (null for kind -1 and for kinds without
  // a record).
  static void StreamData(KORTOVStream& ioStream, const KORMathFunctionX* iFunction);
  static void UnStreamData(KORTOVStream& ioStream, KORMathFunctionX*& oFunction);
  // Functions of two variables, the same way.
  static void StreamData(KORTOVStream& ioStream, const KORMathFunctionXY* iFunction);
  static void UnStreamData(KORTOVStream& ioStream, KORMathFunctionXY*& oFunction);

  // Linked geometry: reads one linked object and subscribes this object to it with iKind. A link
  // of another kind of object is a corrupted container (0x20012); a null link gives null.
  void UnStreamData(KORTOVStream& ioStream, KORCurve*& oCurve, KORSubscription iKind);
  void UnStreamData(KORTOVStream& ioStream, KORSurface*& oSurface, KORSubscription iKind);
  void UnStreamData(KORTOVStream& ioStream, KORCldSetOfPoints*& oSet, KORSubscription iKind);

protected:
  KORGeometryTOV();
  KORGeometryTOV(const KORGeometryTOV& iOther);
  KORGeometryTOV& operator=(const KORGeometryTOV& iOther);

  // Moves this object's subscription from iOldSupport to iNewSupport (either may be null). The new
  // support is checked as a link of this object first (GetImplTOV), so that a refused support
  // changes nothing.
  void SubscribeTo(KORGeometry* iNewSupport, KORGeometry* iOldSupport, KORSubscription iKind);

  // 1 when iTransformation is the identity. With oRatio and oOrientation, a similitude that is not
  // the identity gives its ratio (made positive) and its orientation (1, -1, or 0 for a null ratio).
  // A transformation that is no similitude gives 0, or input error 0x2000e when
  // iMustBeSimilitude is non-zero.
  static unsigned char IsIdentity2D(const KORMathTransformation2D& iTransformation, long iMustBeSimilitude,
                                    double* oRatio, long* oOrientation);

  // Argument checks: with a non-zero iRaise the input error is raised; with 0 it is returned, owned
  // by the caller (null when the check passes).
  KORError* CheckPoint(const KORMathPoint& iPoint, short iRaise) const;
  KORError* CheckCurveLength(const double& iLength, short iRaise) const;
  static KORError* CheckAngles(double iStart, double iEnd, short iRaise);
  // These raise. Definitions that the object's record could not carry back are refused: a direction
  // without a finite non-zero length (input error 0x20008 "Direction length"), an axis with such a
  // direction (0x20014), a radius whose square is not finite (0x2000d iName).
  static void CheckDirection(const KORMathVector& iDirection);
  static void CheckFrame(const KORMathAxis& iAxis);
  static void CheckRadius(double iRadius, const char* iName);
  static void CheckArcNumberBetween(long iArcNumber, int iMin, int iMax);
  static void CheckLimits(const KORCrvLimits& iLimits);
  // Number of evaluations that the command asks of the sets (null sets count 0).
  static long CheckEvalPointsCount(long iCommand, KORMathSetOfPoints*& ioPoints, KORMathSetOfVectors*& ioFirstDerivs,
                                   KORMathSetOfVectors*& ioSecondDerivs);
  static void CheckEvalPointsCount(long iCommand, KORMathGridOfPoints*& ioPoints, KORMathGridOfVectors*& ioFirstDerivs,
                                   KORMathGridOfVectors*& ioSecondDerivs, long& oRows, long& oColumns);

private:
  void AddSubscriber(KORGeometryTOV* iSubscriber);
  void RemoveSubscriber(KORGeometryTOV* iSubscriber);
  // Calls iNotify on every subscriber, from the second to the first, under the subscriber lock.
  void NotifySubscribers(void (KORGeometryTOV::*iNotify)());
  // Reads one linked object (null for a null link).
  static KORITOVObject* ReadLink(KORTOVStream& ioStream);

  KORGeometryTOV* _firstSubscriber;
};

#endif
