#ifndef KORConnect_h
#define KORConnect_h

#include "KORSysTypes.h"
#include "KORTOVOperator.h"

class KORConnectPiece;
class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORMathSetOfPointsND;
class KORPCurve;
class KORSurLimits;

// A blend between two or three supports (surfaces, curves, a point): fillets, chamfers, sweep
// segments, parallels, corners and curve mappings. The tool tells the kind of blend, the supports
// which implementation runs. Run marches the blend's tracks and turns each into a piece; the pieces
// belong to the operator and die with it or with its next Run.
//
// Supports are numbered 0, 1, 2 in the order the creation function takes them; a support index 1 or
// 2 selects support 1 or 2, any other value support 0.
class KORConnect : public KORTOVOperator
{
public:
  ~KORConnect() override = default;

  int Run() override = 0;

  // Pieces built by the last Run (0 before any).
  virtual long GetNumberOfPieces() const = 0;
  // Iteration over the pieces: BeginningPiece, then GetPiece after each NextPiece that answered true.
  virtual void BeginningPiece() = 0;
  virtual KORBoolean NextPiece() = 0;
  virtual KORConnectPiece* GetPiece() = 0;

  // Limits of supports 0 and 1; a null pointer leaves that support as it is.
  virtual void SetSurfaceLimits(const KORSurLimits* iFirst, const KORSurLimits* iSecond) = 0;
  virtual void SetSupportLimits(long iSupport, const KORCrvLimits& iLimits) = 0;
  virtual void SetSupportLimits(long iSupport, const KORSurLimits& iLimits) = 0;
  virtual void SetSupportOrientation(long iSupport, long iOrientation) = 0;
  virtual void SetSupportCrvOrientation(long iSupport, long iOrientation) = 0;
  // iEnd 1: the spine's start, else its end.
  virtual void SetSpineLimits(const KORCrvParam& iParam, long iEnd) = 0;
  virtual void SetSpineOrientation(long iOrientation) = 0;
  // The marching may go beyond the limits of this support, up to its maximal limits.
  virtual void SetSupportExtrapolation(long iSupport) = 0;
  // Start points of the marching (copied), with the side value and the flag the computer takes.
  virtual void SetInitPoints(const KORMathSetOfPointsND& iPoints, long iValue, KORBoolean iFlag) = 0;
  // One value per track coordinate: a point the pieces are deformed to pass through; null: none.
  virtual void SetImposedPoint(const double* iValues) = 0;
  virtual KORBoolean IsImposedPointReached() const = 0;
  virtual void SetCommonCurve(KORCurve* iCurve, const KORCrvParam* iParam, const short* iFlags) = 0;
  // Up to ten common curves per list, each with its limits.
  virtual void SetCommonCurves(long iCount1, long iCount2, KORCurve** iCurves1, KORCurve** iCurves2,
                               const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2) = 0;
  virtual void SetSupportIndexTable(const long* iTable) = 0;
  // Entry i of the support index table.
  virtual void GetSupportIndex(long i, long& oIndex) const = 0;
  // Moves a start given on a p-curve of one support onto the connect; ioOut tells whether it stayed
  // within the resolution.
  virtual KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                                KORBoolean* oOut) = 0;

protected:
  explicit KORConnect(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORConnect* iOperator);

#endif
