#ifndef KORNurbsSurface_h
#define KORNurbsSurface_h

#include "KORSurface.h"

class KORKnotVector;
class KORMathGridOfPoints;
class KORMathPoint;

extern const IID IID_KORNurbsSurface;

// A NURBS surface: knot vectors, control grid and weights.
class KORNurbsSurface : public KORSurface
{
  KORDeclareInterface(KORNurbsSurface)

public:
  // Deprecated: use GetOneControlPoint(long, long, KORMathPoint&).
  virtual KORMathPoint GetOneControlPoint(long iIndexU, long iIndexV) const = 0;
  virtual void GetOneControlPoint(long iIndexU, long iIndexV, KORMathPoint& oPoint) const = 0;
  virtual void SetOneControlPoint(long iIndexU, long iIndexV, const KORMathPoint& iPoint) = 0;
  virtual double GetOneWeight(long iIndexU, long iIndexV) const = 0;
  virtual void SetOneWeight(long iIndexU, long iIndexV, double iWeight) = 0;
  virtual unsigned char IsRational() const = 0;
  virtual void Set(const KORKnotVector& iKnotVectorU, const KORKnotVector& iKnotVectorV, const long& iIsRational,
                   const KORMathGridOfPoints& iControlPoints, const double* iWeights) = 0;
  virtual void Extrapol(const KORKnotVector& iKnotVectorU, const KORKnotVector& iKnotVectorV, const long& iIsRational,
                        const KORMathGridOfPoints& iControlPoints, const double* iWeights) = 0;
  virtual void GetOriginalParametrisationDATA(double& oCoefficientU, double& oShiftU, double& oCoefficientV,
                                              double& oShiftV) const = 0;
  virtual void GetExtrapolationData(double* oFirstData, double* oSecondData) const = 0;
  virtual void SetExtrapolationData(double* iFirstData, double* iSecondData, long iFlagU, long iFlagV) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::NurbsSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORNurbsSurface, KORSurface);

#endif
