#ifndef KORFrFGeneratingShape_h
#define KORFrFGeneratingShape_h

class KORFrFShapeResult;
class KORMathInterval;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;
class KORMathSetOfVectors;

// The evaluator of a surface swept out by moving NURBS curves: at a parameter w of its working domain it
// gives the control points of every curve of the section (and their weights when it is rational).
// Values are written x, y, z per point, section curve after section curve, GetNumberOfPoints() points.
class KORFrFGeneratingShape
{
public:
  virtual ~KORFrFGeneratingShape() = default;

  virtual long GetNumberOfDomains() const = 0;
  virtual KORMathInterval* GetOneDomain(long iIndex) const = 0;
  virtual void SetDomains(KORMathInterval* iDomains, long iCount) = 0;
  virtual void SetWorkingDomain(long iIndex) = 0;
  virtual long GetWorkingDomain() const = 0;
  virtual double GetTotalLength() const = 0;
  virtual long GetNumberOfSurfaces() const = 0;
  // One set of parameters per domain (the first coordinate of each point is w); a new result, the caller's.
  virtual KORFrFShapeResult* GetSection(KORMathSetOfPointsND** iParameters) = 0;
  // The sections at the parameters of the working domain; a new result, the caller's.
  virtual KORFrFShapeResult* GetSection(const KORMathSetOfPointsND* iParameters) const = 0;
  virtual long GetNumberOfPoints() const = 0;
  virtual void Eval(double iW, double* oValues) const = 0;
  virtual void Eval(double iW, KORMathSetOfPoints* oPoints) const = 0;
  virtual void EvalFirstDeriv(double iW, double* oValues) const = 0;
  virtual void EvalFirstDeriv(double iW, KORMathSetOfVectors* oVectors) const = 0;
  virtual void EvalSecondDeriv(double iW, double* oValues) const = 0;
  virtual void EvalSecondDeriv(double iW, KORMathSetOfVectors* oVectors) const = 0;
  virtual unsigned char IsEvalFirstDerivAvailable() const = 0;
  virtual unsigned char IsEvalSecondDerivAvailable() const = 0;
  // 1 with the first derivative of the poles written, 0 (nothing written) where none is known.
  virtual unsigned char GetFirstDeriv(double iW, double* oValues) const = 0;
  virtual unsigned char IsRational() const = 0;
  // x, y, z and weight per point.
  virtual void EvalRational(double iW, double* oValues) const = 0;

protected:
  KORFrFGeneratingShape() = default;
  KORFrFGeneratingShape(const KORFrFGeneratingShape&) = delete;
  KORFrFGeneratingShape& operator=(const KORFrFGeneratingShape&) = delete;
};

#endif
