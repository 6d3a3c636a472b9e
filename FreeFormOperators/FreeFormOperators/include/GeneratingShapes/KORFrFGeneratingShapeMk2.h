#ifndef KORFrFGeneratingShapeMk2_h
#define KORFrFGeneratingShapeMk2_h

#include "KORFrFGeneratingShape.h"

// Neutral answers for every operation: no domain, no point, nothing evaluated, a total length of 1.
class KORFrFGeneratingShapeMk2 : public KORFrFGeneratingShape
{
public:
  KORFrFGeneratingShapeMk2() = default;
  ~KORFrFGeneratingShapeMk2() override = default;

  long GetNumberOfDomains() const override;
  KORMathInterval* GetOneDomain(long iIndex) const override;
  void SetDomains(KORMathInterval* iDomains, long iCount) override;
  void SetWorkingDomain(long iIndex) override;
  long GetWorkingDomain() const override;
  double GetTotalLength() const override;
  long GetNumberOfSurfaces() const override;
  KORFrFShapeResult* GetSection(KORMathSetOfPointsND** iParameters) override;
  KORFrFShapeResult* GetSection(const KORMathSetOfPointsND* iParameters) const override;
  long GetNumberOfPoints() const override;
  void Eval(double iW, double* oValues) const override;
  void Eval(double iW, KORMathSetOfPoints* oPoints) const override;
  void EvalFirstDeriv(double iW, double* oValues) const override;
  void EvalFirstDeriv(double iW, KORMathSetOfVectors* oVectors) const override;
  void EvalSecondDeriv(double iW, double* oValues) const override;
  void EvalSecondDeriv(double iW, KORMathSetOfVectors* oVectors) const override;
  unsigned char IsEvalFirstDerivAvailable() const override;
  unsigned char IsEvalSecondDerivAvailable() const override;
  unsigned char GetFirstDeriv(double iW, double* oValues) const override;
  unsigned char IsRational() const override;
  void EvalRational(double iW, double* oValues) const override;
};

#endif
