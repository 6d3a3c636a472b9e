#ifndef KORNurbsCurveOlv_h
#define KORNurbsCurveOlv_h

#include "KORCurveOlv.h"
#include "KORKnotVectorOlv.h"

#include <memory>
#include <vector>

class KORMathSetOfPoints;

// A legacy NURBS curve (late type "KOR_46_1") served as the modeler's KORNurbsCurve: its parameter is
// global, its poles and weights read again on every call and rewritten in place.
class KORNurbsCurveOlv : public KORCurveOlv
{
  KORDeclareClass

public:
  // Reads the knot vector; an element whose NURBS data cannot be read serves no knot vector, and its
  // other operations raise the legacy code when they read.
  explicit KORNurbsCurveOlv(KORBaseUnknown* iElementObject);
  ~KORNurbsCurveOlv() override;
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  bool HasGlobalParameter() const override { return true; }
  const KORKnotVector* GetKnotVector() const override { return _knots.get(); }

  long GetNumberOfControlPoints() const;
  long GetDegree() const;
  // Pole and weight indices run from 1 to the pole count; any other raises 4812 before anything is
  // read or written.
  KORMathPoint GetOneControlPoint(long iIndex) const;
  void GetOneControlPoint(long iIndex, KORMathPoint& oPoint) const;
  KORMathSetOfPoints* GetControlPoints() const;
  void SetOneControlPoint(long iIndex, const KORMathPoint& iPoint);
  double GetOneWeight(long iIndex) const;
  // A weight that is not a positive number raises 4812.
  void SetOneWeight(long iIndex, double iWeight);
  unsigned char IsRational() const;

  // Limits a working copy and puts it back into the element; limits outside the arcs' knots, or that
  // do not run forward, are refused with the element unchanged and no copy left.
  void SetLimits(const KORCrvLimits& iLimits) override;
  // Not offered on a legacy NURBS curve: 4818, nothing changed.
  void Set(const KORKnotVector& iKnotVector, const long& iIsRational, const KORMathSetOfPoints& iControlPoints,
           const double* iWeights);
  void Extrapol(const KORKnotVector& iKnotVector, const long& iIsRational, const KORMathSetOfPoints& iControlPoints,
                const double* iWeights);
  void GetOriginalParametrisationDATA(double& oCoefficient, double& oShift) const;

private:
  // The element's NURBS data, read whole.
  struct Data
  {
    int rational = 0;
    int poles = 0;
    int degree = 0;
    int distinct = 0;
    std::vector<double> poleValues;
    std::vector<double> weights;
    std::vector<int> multiplicities;
    std::vector<double> knots;
  };
  Data Read() const;
  void Write(const Data& iData);
  void CheckIndex(long iIndex, const Data& iData) const;

  std::unique_ptr<KORKnotVectorOlv> _knots;
  int _degree = 0;
};

#endif
