#ifndef KORSplineLawTOV_h
#define KORSplineLawTOV_h

#include "KORLawTOV.h"
#include "KORMathPolynomX.h"
#include "KORSplineLawTOVData.h"

#include <vector>

inline constexpr KORTOVClassConstants KORSplineLawTOVConstants{"KORSplineLawTOV", 303, 0x15000002u, 20};

// The law that interpolates values given at n >= 2 increasing constraint parameters (persistent type
// 303), twice continuously differentiable: each arc is the quintic Hermite polynomial of the values,
// slopes and second derivatives at its ends. Slopes and second derivatives may be imposed at any
// constraint; the others are estimated with harmonic means of the neighbouring secants, which keeps
// the law monotone between monotone data and flat at local extrema. A closed law has matching ends,
// for a law that is to be repeated.
//
// A change that leaves a closed law with ends that differ is kept and raises its error; the law then
// has no arcs, and its evaluations raise that error, until a later change makes the ends match.
class KORSplineLawTOV : public KORLawTOV
{
  KORDeclareTOVClass

public:
  KORSplineLawTOV();
  ~KORSplineLawTOV() override;
  KORSplineLawTOV(const KORSplineLawTOV&) = delete;
  KORSplineLawTOV& operator=(const KORSplineLawTOV&) = delete;

  // Not periodic, not closed, nothing imposed, scaling 1. Input error 0x20005 "Number of Constraints"
  // below 2, 0x20001 for a missing array, 0x20007 for parameters closer than KOREpsg.
  void Set(long iCount, const double* iParameters, const double* iValues, short iModification = 1);

  // New arrays owned by the caller.
  void GetConstraints(long& oCount, double*& oParameters, double*& oValues) const;
  void GetOneConstraint(long iIndex, double& oParameter, double& oValue) const;
  // 1 and the imposed value when one is imposed at the constraint, else 0 (output untouched).
  unsigned char HasSlopeDefined(long iIndex, double& oSlope) const;
  unsigned char HasSecondDerivativeDefined(long iIndex, double& oSecondDerivative) const;
  // A parameter must stay strictly between its neighbours, KOREpsg apart: input error 0x20007 for the
  // first, 0x20008 for the last, 0x20009 "The input parameter" for an inner one.
  void SetConstraint(long iIndex, double iParameter, double iValue);
  void SetParameter(long iIndex, double iParameter);
  void SetValue(long iIndex, double iValue);
  void SetSlope(long iIndex, double iSlope);
  void SetSecondDerivative(long iIndex, double iSecondDerivative);
  // Inserts a constraint at its place, nothing imposed; 0. Input error 0x20008 (0x20007) when it comes
  // closer than KOREpsg to the constraint parameter below (above) it.
  long InsertConstraint(double iParameter, double iValue);
  // Internal error 0x20008 "RemoveConstraint" on a law of two constraints.
  void RemoveConstraint(long iIndex);
  void RemoveSlope(long iIndex);
  void RemoveSecondDerivative(long iIndex);
  unsigned char IsClosed() const { return _data.closed ? 1 : 0; }
  void SetClosureAttribute(long iClosure);
  const KORSplineLawTOVData& GetData() const { return _data; }

  long GetNumberOfComponent() const override { return GetNumberOfConstraintParameters() - 1; }
  void GetExtremums(double& oMin, double& oMax) const override;
  long GetGlobalContinuity() const override { return 2; }
  long GetConstraintContinuity(long) const override { return 2; }
  KORLaw* Duplicate(KORGeoFactory* iFactory) const override;
  // Rebuilds the arcs, then drops the equations and notifies.
  void IsModified() override;

  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record that cannot be a spline law;
  // the law is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void CalculateBuffer() override;
  void EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const override;
  // The parameters are offsets from the arc's start.
  void EvalSubLaw(long iArc, long iMask, long iCount, const double* iParameters, double* oResults) const override;
  KORMathFunctionX* CreateArcEquation(long iArc) const override;

private:
  // The arcs of constraint parameters and data; input errors of a closed law whose ends differ.
  static std::vector<KORMathPolynomX> Arcs(const std::vector<double>& iParameters, const KORSplineLawTOVData& iData,
                                           double iScaling);
  static void CheckData(const KORSplineLawTOVData& iData);
  // Applies a change to the parameters and the data, then rebuilds and notifies (IsModified).
  template <class Change>
  void Modify(Change&& iChange);
  // Arc iArc (from 1); the error of the last rebuild when it failed.
  const KORMathPolynomX& Arc(long iArc) const;
  // Input errors of SetParameter for a new parameter at a constraint.
  void CheckNewParameter(long iIndex, double iParameter) const;

  std::vector<KORMathPolynomX> _arcs;
  KORSplineLawTOVData _data;
};

#endif
