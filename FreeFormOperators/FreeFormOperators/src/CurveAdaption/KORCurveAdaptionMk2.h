#ifndef KORCurveAdaptionMk2_h
#define KORCurveAdaptionMk2_h

#include "KORCurveAdaption.h"
#include "KORMathVector.h"

#include <memory>
#include <vector>

class KORKnotVector;

class KORCurveAdaptionMk2 : public KORCurveAdaption
{
public:
  // The working form is a copy of the curve; the points and parameters are borrowed.
  KORCurveAdaptionMk2(KORGeoFactory* iFactory, const KORMathSetOfPoints* iPoints, const double* iParameters,
                      std::unique_ptr<KORFrFNurbsMultiForm> iWorkingForm);
  ~KORCurveAdaptionMk2() override;

  void Run() override;
  void SetExternalConditions(KORMathVector* iStartFirst, KORMathVector* iStartSecond, KORMathVector* iEndFirst,
                             KORMathVector* iEndSecond) override;
  KORNurbsCurve* GetAdaptedCurve() override;
  KORFrFNurbsMultiForm* GetAdaptedMultiForm() override;

private:
  // The points and parameters checked before anything changes; the differences to the curve.
  void CheckInputs(double iStart, double iEnd) const;
  std::vector<KORMathVector> Differences() const;
  // The displacement interpolating the differences (with the conditions), s >= 3.
  std::unique_ptr<KORFrFNurbsMultiForm> Displacement(double iStart, double iEnd,
                                                     const std::vector<KORMathVector>& iDeltas) const;
  std::unique_ptr<KORFrFNurbsMultiForm> LinearDisplacement(double iStart, double iEnd,
                                                           const std::vector<KORMathVector>& iDeltas) const;
  // The working form plus the displacement, on their common degree and knots.
  std::unique_ptr<KORFrFNurbsMultiForm> AddDisplacement(KORFrFNurbsMultiForm& ioDisplacement) const;

  KORGeoFactory* _factory;
  const KORMathSetOfPoints* _points;
  const double* _parameters;
  // Start first and second derivative, end first and second derivative.
  KORMathVector _conditions[4];
  long _conditionCounts[2] = {0, 0};
  std::unique_ptr<KORFrFNurbsMultiForm> _result;
  std::unique_ptr<KORFrFNurbsMultiForm> _workingForm;
};

#endif
