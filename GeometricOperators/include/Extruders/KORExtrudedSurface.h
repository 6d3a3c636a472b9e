#ifndef KORExtrudedSurface_h
#define KORExtrudedSurface_h

#include "KORExtrudedInstance.h"
#include "KORIsoParameter.h"

#include <memory>

class KORCrvLimits;
class KORCrvParam;
class KOREdgeCurve;
class KORMathFunctionX;
class KORMathTransformation2D;
class KORSurParam;

// The parallel surface piece of a profile edge along a center edge (type 0), with the parametrization
// from (profile parameter, center parameter) to its (u, v).
class KORExtrudedSurface : public KORExtrudedInstance
{
public:
  KORExtrudedSurface(KOREdgeCurve* iProfile, KORCrvLimits* iProfileLimits, KOREdgeCurve* iCenter,
                     KORCrvLimits* iCenterLimits, KORExtruded* iOwner);
  ~KORExtrudedSurface() override;

  KORExtrudedSurface* AsSurface() override { return this; }

  // With a transformation: stores the four and notes a reflecting one; without: not regular.
  void SetParametrization(KORIsoParameter iLinear, std::unique_ptr<KORMathTransformation2D> iTransformation,
                          std::unique_ptr<KORMathFunctionX> iProfileMap,
                          std::unique_ptr<KORMathFunctionX> iCenterMap);
  void SwapOrientation() { _orientationChanged = !_orientationChanged; }
  void GetEquivalentPoints(long iCount, const KORCrvParam* iProfileParams, const KORCrvParam* iCenterParams,
                           KORSurParam* oParams) const;
  unsigned char IsParametrizationRegular() const { return Reference()._regular ? 1 : 0; }
  unsigned char IsProfileParametrizationLinear() const;
  unsigned char IsCenterParametrizationLinear() const;
  KORMathFunctionX* GetProfileParamMap() const { return Reference()._profileMap.get(); }
  KORMathFunctionX* GetCenterParamMap() const { return Reference()._centerMap.get(); }
  unsigned char IsOrientationChanged() const { return Reference()._orientationChanged ? 1 : 0; }
  KORCrvLimits* GetProfileLimits() const { return _profileLimits; }
  KORCrvLimits* GetCenterLimits() const { return _centerLimits; }
  const KORMathTransformation2D* GetParametrization() const { return Reference()._parametrization.get(); }

private:
  const KORExtrudedSurface& Reference() const;

  KORExtrudedSurface* _reference = nullptr;
  KORCrvLimits* _profileLimits;
  KORCrvLimits* _centerLimits;
  bool _regular = true;
  bool _orientationChanged = false;
  KORIsoParameter _linear = KORIsoParameterNone;
  std::unique_ptr<KORMathTransformation2D> _parametrization;
  std::unique_ptr<KORMathFunctionX> _profileMap;
  std::unique_ptr<KORMathFunctionX> _centerMap;
};

#endif
