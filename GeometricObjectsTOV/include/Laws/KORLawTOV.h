#ifndef KORLawTOV_h
#define KORLawTOV_h

#include "KORTOVObject.h"

#include <memory>
#include <vector>

class KORError;
class KORGeoFactory;
class KORLaw;
class KORMathFunctionX;
class KORMathPolynomX;

// A scalar law: a real function of one parameter over a definition interval, cut into arcs by its
// constraint parameters p[0] < ... < p[n-1] (arc i, from 1, spans [p[i-1], p[i]]). A law is a modeler
// object of a container that links to no other object. The base keeps the constraint parameters, the
// periodic flag, the scaling applied to every value and derivative, and the cache of the equations
// (slot 0 the global equation in the law's parameter, slot i the equation of arc i in its local
// parameter u = t - p[i-1]) that OpenEquation and CloseEquation bracket.
//
// Evaluations take an order mask: bit 0 the value, bits 1 to 3 the first to third derivatives. Packed
// results hold, parameter after parameter, the requested orders in increasing order.
//
// A law's interface (KORLaw) is no KORITOVObject: the law answers a query of KORITOVObject with a face
// of its own, which is what the clone manager and links to the law hold.
class KORLawTOV : public KORTOVObject
{
  KORDeclareTOVMetaClass

public:
  KORLawTOV();
  ~KORLawTOV() override;
  KORLawTOV(const KORLawTOV&) = delete;
  KORLawTOV& operator=(const KORLawTOV&) = delete;

  // KORITOVObject is answered with the law's face, which lives as long as the law.
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORTOVObject::QueryInterface;
  KORITOVObject* GetObjectFace() const;

  // Definition interval and constraint parameters.
  virtual void GetDefinitionInterval(double& oStart, double& oEnd) const;
  // The smallest and largest value; the base leaves both untouched.
  virtual void GetExtremums(double& oMin, double& oMax) const;
  // Maps the definition interval affinely onto [iStart, iEnd]; input error 0x20007 unless
  // iStart < iEnd, or when the mapped parameters come closer than KOREpsg (the law is then unchanged).
  virtual void ScaleDefinitionInterval(double iStart, double iEnd);
  virtual long GetNumberOfConstraintParameters() const;
  // Input error 0x20006 "Constraint Index" outside [0, n-1].
  virtual double GetOneConstraintParameter(long iIndex) const;
  // A new array owned by the caller; null (and a count of 0) before the law is set.
  virtual double* GetConstraintParameters(long& oCount) const;
  // The arc (1 to n-1) that holds a parameter: a parameter on an inner constraint parameter belongs to
  // the following arc, parameters beyond the ends to the end arcs; periodic laws fold first.
  virtual long LocateArc(double iParameter) const;
  // The index of the nearest constraint parameter (the lower one on equal distances).
  virtual long LocateConstraint(double iParameter) const;
  // The constraint interval [oLow, oHigh] that holds the parameter and its rank: i + 1 for
  // [p[i], p[i+1]] (an inner constraint parameter belongs to the preceding interval), 0 before the
  // first parameter (oLow = p[0] - 50000), n after the last (oHigh = p[n-1] + 50000).
  virtual long LocateParameter(double iParameter, double& oLow, double& oHigh) const;

  // Evaluation. The forms with an arc evaluate that arc (EvalSubLaw); the others the whole law.
  // Output arrays may be null: their order is then not stored.
  virtual void Eval(long iArc, const double* iParameters, long iCount, long iOrderMask, double* oValues,
                    double* oFirstDerivatives, double* oSecondDerivatives, double* oThirdDerivatives) const;
  virtual double Eval(long iArc, double iParameter) const;
  virtual void Eval(const double* iParameters, long iCount, long iOrderMask, double* oValues,
                    double* oFirstDerivatives, double* oSecondDerivatives, double* oThirdDerivatives) const;
  virtual double Eval(double iParameter) const;
  virtual double EvalFirstDeriv(long iArc, double iParameter) const;
  virtual double EvalFirstDeriv(double iParameter) const;
  virtual double EvalSecondDeriv(long iArc, double iParameter) const;
  virtual double EvalSecondDeriv(double iParameter) const;
  virtual double EvalThirdDeriv(long iArc, double iParameter) const;
  virtual double EvalThirdDeriv(double iParameter) const;

  // Equations. The functions handed out stay owned by the law and live until the last CloseEquation
  // or the next modification (which also closes the equations). Internal error 0x20004 for
  // CloseEquation, GetEquation or GetGlobalEquation without an open OpenEquation; input error
  // 0x20006 "Arc Number" for an arc outside [1, GetNumberOfComponent()].
  virtual void OpenEquation();
  virtual void CloseEquation();
  virtual long GetNumberOfComponent() const = 0;
  virtual void GetEquation(long iArc, const KORMathFunctionX*& oFunction) const;
  virtual void GetGlobalEquation(const KORMathFunctionX*& oFunction) const;

  virtual unsigned char IsPeriodic() const;
  virtual void SetPeriodic(long iPeriodic);
  // Continuity codes: -1 discontinuous, 0 to 3 the order of continuity, 10 infinitely smooth.
  virtual long GetGlobalContinuity() const = 0;
  virtual long GetConstraintContinuity(long iIndex) const = 0;
  // A copy of the law given to iFactory's creation container (kept by the caller when null).
  virtual KORLaw* Duplicate(KORGeoFactory* iFactory) const = 0;
  virtual void ApplyScaling(double iScaling);
  virtual double GetScalingValue() const;

  // Modeler object operations.
  void Dump(KORTOVOutput& oOutput) const override;
  // Drops the equations, then notifies the container.
  void IsModified() override;
  // A Duplicate into the manager's target factory, given as its face.
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Clear() override;

protected:
  // Input error 0x20007 (reals p[i-1], p[i], texts "Previous Parameter", "Following Parameter") for
  // the first pair of parameters closer than KOREpsg; thrown when iThrow is non-zero, else returned
  // (owned by the caller). Null when they are all apart.
  KORError* CheckParameters(short iThrow) const;
  static KORError* CheckParameters(const std::vector<double>& iParameters, short iThrow);
  void CheckIndex(long iIndex) const;
  // Input error 0x20006 "Arc Number" outside [1, GetNumberOfComponent()].
  void CheckArc(long iArc) const;
  // Number of equation slots: the global one and one per arc.
  virtual long SetEquationsSize() const;
  virtual double GetBorder(long iIndex) const;
  // Rebuilds what the law precomputes from its data; nothing in the base.
  virtual void CalculateBuffer();
  // Drops the equations (and closes them when open).
  virtual void ResetBuffer();
  virtual void EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const = 0;
  virtual void EvalSubLaw(long iArc, long iMask, long iCount, const double* iParameters, double* oResults) const = 0;
  // The equation of an arc, a new function owned by the caller.
  virtual KORMathFunctionX* CreateArcEquation(long iArc) const = 0;
  // The global equation, a new function owned by the caller: by default the arcs' equations joined
  // into a piecewise function, repeated over the period when the law is periodic.
  virtual KORMathFunctionX* CreateGlobalEquation() const;

  // Folding into [start, start + period]: a parameter above start is brought into (start, start +
  // period], any other into [start, start + period).
  static double UpdateParam(double iParameter, double iStart, double iPeriod);
  // The parameter folded into the definition interval when the law is periodic.
  double Fold(double iParameter) const;
  // The arc (from 1) that serves a parameter, which is folded in place when the law is periodic.
  long LocateFoldedArc(double& ioParameter) const;
  // iFunction repeated over the definition interval when the law is periodic; takes it over.
  KORMathFunctionX* PeriodicWhenNeeded(KORMathFunctionX* iFunction) const;

  // The Bezier polynomial of degree iDegree with control values iControls over [iInterval[0],
  // iInterval[1]], in the global variable; input error 0x20007 unless the interval is increasing. A
  // mode other than 0 gives the zero polynomial.
  static std::unique_ptr<KORMathPolynomX> CalculatePolynom(const double* iInterval, const double* iControls,
                                                           long iDegree, long iMode);
  // The quintic transition that continues (value, slope, second derivative) iConditions taken at an end
  // (iSide -1 the start, +1 the end) and settles on a flat value inside [iRange[0], iRange[1]], on
  // [0, oLength] in its local parameter; null when no admissible length exists. Input error 0x20002
  // for a side other than +-1, 0x20007 unless iRange[0] < iRange[1], 0x20009 for a value outside it.
  static std::unique_ptr<KORMathPolynomX> CalculateExtrapolTransition(const double* iConditions, const double* iRange,
                                                                      long iSide, double& oLength);
  // The two sets of admissible transition lengths for the coefficients iCoefficients of the flat
  // value c0 + side c1 L + c2 L^2; false when none keeps the value in the range.
  static bool CalculateExtrapolInterval(const double* iCoefficients, const double* iRange, long iSide,
                                        double* oFirst, double* oSecond);

  // Widens [ioMin, ioMax] to the extreme values of iScale times iFunction over [0, iLength], found by
  // the mathematics library's minimisation (a function it cannot sample is left out).
  static void UpdateExtremums(const KORMathFunctionX& iFunction, double iLength, double iScale, double& ioMin,
                              double& ioMax);

  // Writes the requested orders of one evaluation at ioResults and moves past them.
  static void StoreOrders(long iMask, const double iOrders[4], double*& ioResults);
  // The same for a function at iLocal, each order times iScale.
  static void StoreFunctionOrders(const KORMathFunctionX& iFunction, double iLocal, long iMask, double iScale,
                                  double*& ioResults);
  // Number of orders a mask asks for.
  static long OrderCount(long iMask);

  // The part of the stream record that every law begins with, and its reading, checked: at least two
  // constraint parameters apart by KOREpsg, a periodic flag of 0 or 1; else the internal error
  // "GeoObIntInvalidParameterValue".
  struct Record
  {
    std::vector<double> parameters;
    long periodic = 0;
  };
  void StreamLaw(KORTOVStream& ioStream) const;
  static Record UnStreamLaw(KORTOVStream& ioStream);
  // The scaling that ends a law's record when the record still holds it, else 1.0.
  static double UnStreamScaling(KORTOVStream& ioStream);
  void SetRecord(Record&& iRecord, double iScaling);

  // Copies the base fields into a new law, and gives the copy to a factory.
  void CopyLawTo(KORLawTOV& oCopy) const;
  static KORLaw* DropCopy(KORLawTOV* iCopy, KORGeoFactory* iFactory);

  std::vector<double> _parameters;
  long _periodic;
  double _scaling;

private:
  // Internal error 0x20004 with the operation's name and "OpenEquation" unless equations are open.
  void CheckEquationsOpen(const char* iOperation) const;
  const KORMathFunctionX* CachedEquation(long iSlot, bool iGlobal) const;
  // The orders of iOrderMask at iCount parameters, of arc *iArc (checked) or of the whole law when
  // iArc is null, into the arrays of the orders (each null when not wanted).
  void EvalOrders(const long* iArc, const double* iParameters, long iCount, long iOrderMask,
                  double* const oArrays[4]) const;
  // One order (iMask a single bit) at one parameter, of arc *iArc (checked) or of the whole law.
  double EvalOrder(const long* iArc, long iMask, double iParameter) const;

  long _openCount;
  mutable std::vector<std::unique_ptr<KORMathFunctionX>> _equations;
  mutable KORBaseUnknown* _objectFace;
};

#endif
