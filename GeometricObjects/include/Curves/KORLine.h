#ifndef KORLine_h
#define KORLine_h

#include "KORCurve.h"

class KORMathDirection;
class KORMathPoint;

extern const IID IID_KORLine;

// A bounded straight line.
class KORLine : public KORCurve
{
  KORDeclareInterface(KORLine)

public:
  // Deprecated: use GetOrigin(KORMathPoint&).
  virtual KORMathPoint GetOrigin() const = 0;
  virtual void GetOrigin(KORMathPoint& oOrigin) const = 0;
  // Deprecated: use GetDirection(KORMathDirection&).
  virtual KORMathDirection GetDirection() const = 0;
  virtual void GetDirection(KORMathDirection& oDirection) const = 0;
  virtual void Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection) = 0;
  virtual void Set(const KORMathPoint& iStart, const KORMathPoint& iEnd) = 0;
  virtual void SetOrigin(const KORMathPoint& iOrigin) = 0;
  virtual void SetDirection(const KORMathDirection& iDirection) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::Line;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORLine, KORCurve);

#endif
