#ifndef KORMarchingOperatorMk2_h
#define KORMarchingOperatorMk2_h

#include "KORMarchingOperator.h"
#include "KORMarchingValueTable.h"

#include <memory>
#include <vector>

class KORCurve;
class KORMathAttrPointerValue;
class KORMathPoint;
class KORMathVector;
class KORNurbsCurve;
class KORPoint;

// The marching operator. The marching variable of domain d runs over [0, length of d] in units of the
// first shape's total length L (section mode: the first section's domain, L = 1).
class KORMarchingOperatorMk2 : public KORMarchingOperator
{
public:
  KORMarchingOperatorMk2(KORGeoFactory* iFactory, long iCount, KORFrFGeneratingShape const** iShapes);
  KORMarchingOperatorMk2(KORGeoFactory* iFactory, long iCount, KORFrFSection const** iSections);
  ~KORMarchingOperatorMk2() override;

  int IsOption(long iMask) const override;
  using KORMathVectorialFunctionX::Eval;
  void Eval(const double& iX, double* oValues) const override;
  void EvalFirstDeriv(const double& iX, double* oFirst) const override;
  void EvalSecondDeriv(const double& iX, double* oSecond) const override;

  void SetBlendMode() override;
  KORFrFMultiFormResult* GetResult() override;
  KORFrFNurbsMultiForm** GetResult(long& oCount) override;
  KORFrFMultiFormResult* GetQuinticResult() override;
  KORMathSetOfPointsND* GetParams() override;
  void SetAttribute(const KORMathAttrPointerValue* iAttribute) override;
  double TestResultSurfacePrecision(KORSurface* iSurface, long iDomain, long iSurfaceIndex) override;
  void Verif(KORMathSetOfPointsND* iSamples, KORMathSetOfPointsND* iValues, KORMathSetOfPointsND* iFirst,
             KORMathSetOfPointsND* iSecond, KORSurface* iSurface, long iDomain, long iSurfaceIndex) override;
  void SetMinNumberOfSample(long iCount) override;

  // Value, first and second derivative rows at x of the current domain.
  virtual void Eval(const double& iX, double* oValues, double* oFirst, double* oSecond) const;
  // Samples every domain d into oValues[d] (dimension N) and oParameters[d] (dimension 1); the
  // diagnostic of the last domain (1 when there is no domain).
  using KORMathVectorialFunctionX::Sample;
  virtual KORMathDiagnostic Sample(KORMathSetOfPointsND** oValues, KORMathSetOfPointsND** oParameters);
  // Does nothing: 1.
  virtual KORMathDiagnostic Sample(KORMathSetOfPointsND& oValues, KORMathSetOfPointsND& oParameters);

  // Rebuilds the domains, derivative options and caches, and forgets the last sampling.
  void ResetData();
  // The exact section curve of a surface at the relative position u of a domain, created in the
  // factory (the caller removes it); null when the shape gives no section.
  KORNurbsCurve* ExtractNurbsCurve(double iU, long iDomain, long iSurfaceIndex);
  // k exact points of that section (new Cartesian points of the factory, in a new array) with the
  // marching tangent T, second derivative T2 and the section's derivative U (new arrays of k vectors).
  void ExactEval(double iU, long iDomain, long iSurfaceIndex, long iCount, KORPoint**& oPoints, KORMathVector*& oT,
                 KORMathVector*& oT2, KORMathVector*& oU);

  // Read access for the reductions and the tests.
  long GetNumberOfDomains() const { return _domainCount; }
  long GetValuesPerPoint() const { return _valuesPerPoint; }
  long GetBlendMode() const { return _blendMode; }
  double GetInterpolationTolerance() const { return _interpolationTolerance; }
  double GetSamplingTolerance() const { return _samplingTolerance; }
  double GetLargestStep(long iDomain) const;
  double GetDomainLength(long iDomain) const;
  long GetCurrentDomain() const { return _currentDomain; }
  void SetCurrentDomain(long iDomain);

private:
  struct Cache
  {
    std::vector<double> row;
    double parameter;
    long domain;
  };
  void Construct(long iCount);
  KORFrFGeneratingShape* DomainShape(long iDomain) const;
  // ResetData without setting the first domain on its shape.
  void ResetState();
  double DomainStartInShape(long iDomain) const;
  void Compute(double iX, double* oValues) const;
  void AnalyticDeriv(int iOrder, double iX, double* oRow) const;
  void OneSided(int iOrder, double iX, double* oRow) const;
  void CentralFirst(double iX, double iStep, double* oFirst) const;
  void CentralSecond(double iX, double iStep, double* oSecond) const;
  std::vector<std::unique_ptr<KORMathSetOfPointsND>> SampleAll();
  KORFrFMultiFormResult* ShapeCubicResult(const std::vector<std::unique_ptr<KORMathSetOfPointsND>>& iValues);
  KORFrFMultiFormResult* SectionCubicResult();
  void DeleteParameters();

  KORGeoFactory* _factory;
  long _count;
  // Copies of the caller's arrays (the shapes and sections stay the caller's).
  std::vector<const KORFrFSection*> _sections;
  std::vector<const KORFrFGeneratingShape*> _shapes;
  bool _shapeMode = false;
  long _domainCount = 0;
  long _valuesPerPoint = 3;
  long _blendMode = 0;
  bool _firstAvailable = false;
  bool _secondAvailable = false;
  long _options = 1;
  double _resolution = 0.0;
  double _interpolationTolerance = 0.0;
  double _samplingTolerance = 0.0;
  long _minSamples = -1;
  std::vector<double> _starts;
  std::vector<double> _ends;
  // Domain d: its shape index at 2d, the domain index within that shape at 2d + 1.
  std::vector<long> _table;
  double _scale = 1.0;
  long _currentDomain = 0;
  mutable Cache _values[3];
  mutable int _ring = 0;
  // Every row computed while a quintic result is made.
  mutable KORMarchingValueTable _kept;
  mutable Cache _first;
  mutable Cache _second;
  // Rows of the finite differences.
  mutable std::vector<double> _work[8];
  std::vector<KORMathSetOfPointsND*> _parameters;
  KORMathAttrPointerValue* _ownStops = nullptr;
  KORMathSetOfPointsND* _ownStopSet = nullptr;
  const KORMathAttrPointerValue* _stops = nullptr;
};

#endif
