#ifndef KORGenericRuledSurface_h
#define KORGenericRuledSurface_h

#include "KORSurface.h"

class KORMathSetOfPointsND;

extern const IID IID_KORGenericRuledSurface;

// A ruled surface given by its creation point sets.
class KORGenericRuledSurface : public KORSurface
{
  KORDeclareInterface(KORGenericRuledSurface)

public:
  virtual void GetCreationData(KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oValues,
                               KORMathSetOfPointsND& oFirstDerivatives,
                               KORMathSetOfPointsND& oSecondDerivatives) const = 0;
  virtual void SetParametricSpace(double iStart, double iEnd) = 0;
  virtual void GetParametricSpace(double& oStart, double& oEnd) const = 0;
  virtual void Extrapolation(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iValues,
                             const KORMathSetOfPointsND* iFirstDerivatives,
                             const KORMathSetOfPointsND* iSecondDerivatives, long iFirst, long iSecond) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::GenericRuledSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORGenericRuledSurface, KORSurface);

#endif
