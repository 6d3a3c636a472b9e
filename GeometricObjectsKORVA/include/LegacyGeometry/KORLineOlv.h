#ifndef KORLineOlv_h
#define KORLineOlv_h

#include "KORCrvParamRefMonoArc.h"
#include "KORCurveOlv.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"

// A legacy line (late type "KOR_2_1") served as the modeler's KORLine: one arc, its parameter the
// distance along its unit direction from its origin.
class KORLineOlv : public KORCurveOlv
{
  KORDeclareClass

public:
  explicit KORLineOlv(KORBaseUnknown* iElementObject) : KORCurveOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  bool IsMonoArc() const override { return true; }
  long GetNumberOfComponent() const override { return 1; }
  const KORKnotVector* GetKnotVector() const override { return nullptr; }
  const KORCrvParamReference* GetParamReference() const override { return &_monoArc; }
  // A line has no curvature: zero, without asking the element.
  KORMathVector EvalSecondDeriv(const KORCrvParam& iParam) const override;
  KORMathVector EvalThirdDeriv(const KORCrvParam& iParam) const override;

  KORMathPoint GetOrigin() const;
  void GetOrigin(KORMathPoint& oOrigin) const;
  KORMathDirection GetDirection() const;
  void GetDirection(KORMathDirection& oDirection) const;
  void SetOrigin(const KORMathPoint& iOrigin);
  // A direction that is no finite non-zero vector raises 4812 and leaves the element.
  void SetDirection(const KORMathDirection& iDirection);
  // Rewrites the line through the origin along the direction, its limits kept.
  void Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection);
  // Rewrites the line to run from the start to the end (limits 0 and their distance); equal points
  // raise 4812 and leave the element.
  void Set(const KORMathPoint& iStart, const KORMathPoint& iEnd);
  void SetLimits(const KORCrvLimits& iLimits) override;
  KORMathCurve* GetMathCurve() const override;

private:
  // The element's description block 2 (direction, origin).
  void ReadBlock(double oBlock[6]) const;
  void RewriteBlock(int iKind, const double* iValues, int iCount);

  KORCrvParamRefMonoArc _monoArc;
};

#endif
