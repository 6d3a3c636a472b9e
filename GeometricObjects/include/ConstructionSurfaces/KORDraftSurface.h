#ifndef KORDraftSurface_h
#define KORDraftSurface_h

#include "KORSurface.h"

class KORDraftSurfaceCreationData;
class KORPCurve;

extern const IID IID_KORDraftSurface;

// A draft surface: rules along a neutral curve.
class KORDraftSurface : public KORSurface
{
  KORDeclareInterface(KORDraftSurface)

public:
  virtual KORPCurve* CreateNeutralPCurve(KORGeoFactory* iFactory) const = 0;
  virtual void Extrapolation(KORDraftSurfaceCreationData* iData) = 0;
  virtual KORDraftSurfaceCreationData* GetCreationData() const = 0;
  virtual KORPCurve* CreateStartRuleLine(KORGeoFactory* iFactory) const = 0;
  virtual KORPCurve* CreateEndRuleLine(KORGeoFactory* iFactory) const = 0;
  virtual void SetLengthsOnRule(double iStart, double iEnd) = 0;
  virtual void GetLengthsOnRule(double& oStart, double& oEnd) const = 0;
  virtual void SetLimitsOnProfile(double iLow, double iHigh) = 0;
  virtual void GetLimitsOnProfile(double& oLow, double& oHigh) const = 0;
  virtual void GetParameterOrientations(short& oOrientationU, short& oOrientationV) const = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::DraftSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORDraftSurface, KORSurface);

#endif
