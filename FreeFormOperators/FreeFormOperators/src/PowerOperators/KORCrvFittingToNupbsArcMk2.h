#ifndef KORCrvFittingToNupbsArcMk2_h
#define KORCrvFittingToNupbsArcMk2_h

#include "KORCrvFittingToNupbsArc.h"
#include "KORCrvLimits.h"

#include <memory>

class KORConvertCrvToNurbsCrv;
class KORFitting;
class KORFrFNurbsMultiForm;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDTwoTangents;
class KORNurbsCurve;
class KORPNurbs;

// The one-arc fit of a curve: a straight arc comes from the exact conversion; anything else is sampled
// and fitted by one polynomial arc of increasing degree, with the curve's parameters and with the
// fitter's own, the better of the two kept.
class KORCrvFittingToNupbsArcMk2 : public KORCrvFittingToNupbsArc
{
public:
  KORCrvFittingToNupbsArcMk2(KORGeoFactory* iFactory, const KORCurve* iCurve, const KORCrvLimits& iLimits,
                             long iDimension, double iTolerance, long iMaxDegree);
  ~KORCrvFittingToNupbsArcMk2() override;
  KORCrvFittingToNupbsArcMk2(const KORCrvFittingToNupbsArcMk2&) = delete;
  KORCrvFittingToNupbsArcMk2& operator=(const KORCrvFittingToNupbsArcMk2&) = delete;

  void SetFittingTolerance(const double& iTolerance) override;
  void SetMaxArcDegree(const long& iDegree) override;
  void SetFittingDimension(const long& iDimension) override;
  void Run() override;
  KORPCurve* GetPCurveResult() override;
  KORCurve* GetCurveResult() override;
  double GetFittingDeviation() override;

protected:
  // Runs a fitting at a degree; false when it fails.
  virtual bool RunAtDegree(KORFitting& ioFitting, long iDegree) const;

private:
  struct ConverterDeleter
  {
    void operator()(KORConvertCrvToNurbsCrv* iConverter) const;
  };
  struct FittingDeleter
  {
    void operator()(KORFitting* iFitting) const;
  };
  using FittingPtr = std::unique_ptr<KORFitting, FittingDeleter>;

  // The straight arc of the exact conversion, restricted to the limits; null for anything else.
  std::unique_ptr<KORFrFNurbsMultiForm> StraightArc();
  void Sample(KORMathSetOfPointsNDTwoTangents& oPoints, KORMathSetOfPointsND& oParameters) const;
  FittingPtr NewFitting(KORMathSetOfPointsNDTwoTangents& iPoints, double* iParameters) const;
  // The fit of the lowest degree that meets the tolerance (or of the highest degree tried); null
  // when no degree gives one.
  std::unique_ptr<KORFrFNurbsMultiForm> FitOneArc();
  // Writes a one-arc form, mapped onto the limits, into the result of the dimension.
  void WriteResult(KORFrFNurbsMultiForm& ioForm);

  KORGeoFactory* _factory;
  KORPNurbs* _pcurveResult = nullptr;
  KORNurbsCurve* _curveResult = nullptr;
  const KORCurve* _curve;
  double _tolerance;
  long _maxDegree;
  long _dimension = 3;
  double _deviation = 0.0;
  KORCrvLimits _limits;
  std::unique_ptr<KORConvertCrvToNurbsCrv, ConverterDeleter> _converter;
};

#endif
