#ifndef KORExtrudedCurve_h
#define KORExtrudedCurve_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORExtrudedInstance.h"

#include <memory>

class KORCurve;
class KOREdgeCurve;
class KORMacroPoint;
class KORMathFunctionX;
class KORMathTransformation1D;
class KORPCurve;
class KORPoint;
class KORPointOnEdgeCurve;

// A curve piece: a p-curve on a parallel surface along the center (type 2) or along the profile
// (type 3), a p-curve on a top surface (type 4), or a free parallel curve (type 5). It carries the
// transformation from its running parameter (along the center or the profile) to its result's.
class KORExtrudedCurve : public KORExtrudedInstance
{
public:
  // 0 for types 4 and 5, 1 along the center at a fixed profile parameter, 2 along the profile.
  enum Kind : short
  {
    FreeKind = 0,
    AlongCenterKind = 1,
    AlongProfileKind = 2
  };

  // Type 2.
  KORExtrudedCurve(KORPointOnEdgeCurve* iProfile, KOREdgeCurve* iCenter, KORCrvLimits* iRunningLimits,
                   KORExtruded* iOwner, KORExtruded* iSupport, KORGeometry* iSupportGeometry);
  // Type 3.
  KORExtrudedCurve(KOREdgeCurve* iProfile, KORCrvLimits* iRunningLimits, KORPointOnEdgeCurve* iCenter,
                   KORExtruded* iOwner, KORExtruded* iSupport, KORGeometry* iSupportGeometry,
                   KORExtruder::Continuity iContinuity);
  // Type 4.
  KORExtrudedCurve(KORPCurve* iProfile, KORCrvLimits* iRunningLimits, KORMacroPoint* iCenter, KORExtruded* iOwner,
                   KORExtruded* iSupport, KORGeometry* iSupportGeometry);
  // Type 5.
  KORExtrudedCurve(KORPoint* iProfile, KOREdgeCurve* iCenter, KORCrvLimits* iRunningLimits, KORExtruded* iOwner);
  ~KORExtrudedCurve() override;

  KORExtrudedCurve* AsCurve() override { return this; }

  // Composes iTransformation after the stored one (or stores it).
  void SetParametrization(std::unique_ptr<KORMathTransformation1D> iTransformation);
  // The transformation from the running limits to the result's limits, when there is a result.
  void SetParametrization();
  KORCrvLimits* GetLimits() const { return _runningLimits; }
  short GetOrientation() const;
  // The parameter on the result (or on the curve it answers with) of a parameter on the running limits.
  unsigned char GetEquivalentPoint(KORCrvParam& iParam, KORCrvParam& oParam, KORCurve*& oCurve);
  KORCrvLimits* GetResultLimits();
  unsigned char IsParametrizationLinear() const;
  KORMathFunctionX* GetParamMap() const;
  short GetKind() const { return _kind; }
  const KORMathTransformation1D* GetTransformation() const { return _transformation.get(); }

private:
  void Setup(KORCrvLimits* iRunningLimits, KORExtruder::Continuity iContinuity);
  const KORExtrudedCurve& Reference() const;
  // The surface piece of the support product, or null.
  KORExtrudedSurface* SupportSurface() const;
  // The p-line through the piece's ends on the support surface, for types 2 and 3.
  void MakePLine();

  std::unique_ptr<KORMathTransformation1D> _transformation;
  KORExtrudedCurve* _reference = nullptr;
  short _kind = FreeKind;
  KORCrvParam _fixedParam;
  KORCrvLimits* _runningLimits = nullptr;
  KORCrvLimits _resultLimits;
};

#endif
