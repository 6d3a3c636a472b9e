#ifndef KORFrFCurveEquationData_h
#define KORFrFCurveEquationData_h

#include "KORForeignCurveData.h"
#include "KORTOVAttrId.h"

#include <memory>
#include <vector>

class KORKnotVector;
class KORMathFunctionX;
class KORTOVAttributeDef;

// The data of a foreign curve given by explicit equations: per arc of a knot vector, x, y and z as
// functions of the arc's local parameter. Only the knot vector is streamed: a curve read back
// evaluates on linear placeholder equations.
class KORFrFCurveEquationData : public KORForeignCurveData
{
public:
  // Copies the knot vector and deep-duplicates the n - 1 functions of each array.
  KORFrFCurveEquationData(const KORKnotVector* iKnots, const KORMathFunctionX** iX, const KORMathFunctionX** iY,
                          const KORMathFunctionX** iZ);
  KORFrFCurveEquationData();
  ~KORFrFCurveEquationData() override;
  KORFrFCurveEquationData(const KORFrFCurveEquationData&) = delete;
  KORFrFCurveEquationData& operator=(const KORFrFCurveEquationData&) = delete;

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override { return &_UAID; }
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error 0x20012) a record whose counts pass the bytes left, whose knots decrease or
  // whose multiplicities lie outside [1, degree + 1].
  void UnStream(KORTOVStream& ioStream) override;
  KORForeignGeometryData* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager&) override {}
  void Dump(KORTOVOutput& ioOutput) const override;
  const KORKnotVector* GetKnotVector() const override { return _knots.get(); }
  void SetLimits(const KORCrvLimits& iLimits) override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;
  void GetInternalLimits(long, KORCrvLimits&) const override {}
  unsigned char IsPeriodic() const override;
  unsigned char IsConfused(const KORMathTransformation&, const KORCurve*, KORMathTransformation1D*) const override
  {
    return 0;
  }
  // Copies of an arc's equations for the owning curve, which deletes them; the same three copies for
  // an arc on every call.
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) override;

  long GetNumberOfArcs() const { return static_cast<long>(_equations[0].size()); }
  const KORMathFunctionX* GetEquation(long iArcIndex, int iCoordinate) const
  {
    return _equations[iCoordinate][iArcIndex].get();
  }

  static const KORTOVAttrId _UAID;
  static KORTOVAttributeDef* KORFrFCurveEquationDataDef;

private:
  void SetFullRange();

  std::unique_ptr<KORKnotVector> _knots;
  std::vector<std::unique_ptr<KORMathFunctionX>> _equations[3];
  // Handed to the owner, not owned here.
  std::vector<const KORMathFunctionX*> _cache[3];
  double _startValue = 0.0;
  long _startRank = 0;
  double _endValue = 0.0;
  long _endRank = 0;
};

#endif
