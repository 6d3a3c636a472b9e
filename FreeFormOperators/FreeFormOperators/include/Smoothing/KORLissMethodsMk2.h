#ifndef KORLissMethodsMk2_h
#define KORLissMethodsMk2_h

#include "KORLissMain.h"

#include <memory>
#include <vector>

class KORLissBandSystem;
class KORLissArcPolynomials;

// The smoothing's numerical steps: least squares through the control-point solver, deviations with
// parameter correction, local knot removal and insertion, tangent poles and the density check.
class KORLissMethodsMk2 : public KORLissMain
{
public:
  KORLissMethodsMk2(KORGeoFactory* iFactory, KORMathSetOfPointsND* iPoints, double iTolerance);
  ~KORLissMethodsMk2() override;

protected:
  void CheckDensity() override;
  void GetFreeEcart(KORFrFNurbsMultiForm& iForm, double& oDeviation, long& oWorst, long& iFormIndex) override;
  void GetEcartWithParameters(KORFrFNurbsMultiForm& iForm, double& oDeviation, long& oWorst,
                              long& iFormIndex) override;
  void CalculPdCTangentes(KORFrFNurbsMultiForm& iForm, double* iLengths, KORMathPoint* oPoles,
                          long& iFormIndex) override;
  void LeastSquare(KORFrFNurbsMultiForm& iForm, long* iFixed, long& oSolved, long& iFormIndex) override;
  void LocalTry(KORFrFNurbsMultiForm& iForm, long iWorst) override;
  bool SlidPointBeyond(KORFrFNurbsMultiForm& iForm, double iBound, long iFormIndex) override;

  // Adds iShift to parameter i and marks the parameters as slid.
  void SlideParam(long i, double iShift);

private:
  // The deviation measure on the multi-form's own arc polynomials (rational or periodic forms).
  void MeasureOnEquations(const KORFrFNurbsMultiForm& iForm, const double* iCoords, double iFactor,
                          double& oDeviation, long& oWorst);
  // Slides parameter i when point iPoint lies mostly along the form from its point iOnForm (derivative
  // iDerivative, iToPoint from the one to the other).
  void SlideAlong(long i, const double* iPoint, const double* iOnForm, const double* iDerivative,
                  const double* iToPoint, double iFactor);
  void RemoveReportedKnots(KORFrFNurbsMultiForm& ioForm);
  void InsertKnotNear(KORFrFNurbsMultiForm& ioForm, long iWorst);

  // A count, then knot ranks.
  std::vector<long> _ranks;
  long _lastInsertion = 0;
  double _lastInsertedKnot = 0.0;
  // The points the last deviation measure slid.
  std::vector<long> _slidPoints;
  // Buffers of the plain least squares, kept across solves.
  std::unique_ptr<KORLissBandSystem> _bandSystem;
  // The form's arc polynomials for the deviation measure, kept across measures.
  std::unique_ptr<KORLissArcPolynomials> _arcPolynomials;
};

#endif
