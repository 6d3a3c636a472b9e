#ifndef KORSurParamReference_h
#define KORSurParamReference_h

#include "KORParamData.h"

class KORMathPoint2D;

// Converts the parameters of one surface, one record per direction, between their stored form
// (local value, patch number) and the global u and v values. This base has no geometry behind it: its
// conversions raise NotValuableParameter. The operations it does not override in a subclass work
// through the single-direction conversions.
class KORSurParamReference
{
public:
  constexpr KORSurParamReference() = default;
  constexpr KORSurParamReference(const KORSurParamReference&) = default;
  constexpr KORSurParamReference& operator=(const KORSurParamReference&) = default;

  virtual long IsMonoPatch() const;
  virtual double ComputeGlobalParamU(const KORParamData& iParam) const;
  virtual double ComputeGlobalParamV(const KORParamData& iParam) const;
  virtual void ComputeGlobalParams(const KORParamData& iParamU, double& oGlobalU, const KORParamData& iParamV,
                                   double& oGlobalV) const;
  // Locates the two ends of an interval in u.
  virtual void ComputeLocalPositionU(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                     KORParamData& oParam2) const;
  virtual void ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const;
  virtual void ComputeLocalPositionV(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                     KORParamData& oParam2) const;
  virtual void ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const;
  // Locates one point, both directions.
  virtual void ComputeLocalPositions(double iGlobalU, KORParamData& oParamU, double iGlobalV,
                                     KORParamData& oParamV) const;
  virtual void AddGlobalToLocalU(const KORParamData& iParam, double iDelta, KORParamData& oParam) const;
  virtual void AddGlobalToLocalV(const KORParamData& iParam, double iDelta, KORParamData& oParam) const;
  virtual double SubstractLocalParamU(const KORParamData& iParam1, const KORParamData& iParam2) const;
  virtual double SubstractLocalParamV(const KORParamData& iParam1, const KORParamData& iParam2) const;
  virtual void ConvertGlobalToLocal(const KORMathPoint2D* iPoints, long iCount, KORParamData* oParamsU,
                                    KORParamData* oParamsV) const;
  virtual void ConvertLocalToGlobal(const KORParamData* iParamsU, const KORParamData* iParamsV, long iCount,
                                    KORMathPoint2D* oPoints) const;

  // References owned by geometry may be deleted through this class.
  virtual ~KORSurParamReference() = default;
};

// The reference of every default-constructed surface parameter, limits and set.
extern const KORSurParamReference KORDefaultSurParamReference;

#endif
