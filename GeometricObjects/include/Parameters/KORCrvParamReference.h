#ifndef KORCrvParamReference_h
#define KORCrvParamReference_h

#include "KORParamData.h"

// Converts the parameters of one curve between their stored form (local value, arc number) and the
// global parameter value. This base has no geometry behind it: its conversions raise
// NotValuableParameter. Its five derived operations work through the first two, so that a subclass
// overriding those inherits them.
class KORCrvParamReference
{
public:
  constexpr KORCrvParamReference() = default;
  constexpr KORCrvParamReference(const KORCrvParamReference&) = default;
  constexpr KORCrvParamReference& operator=(const KORCrvParamReference&) = default;

  virtual double ComputeGlobalParam(const KORParamData& iParam) const;
  virtual void ComputeLocalPosition(double iGlobal, KORParamData& oParam) const;
  // Locates the two ends of an interval.
  virtual void ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                     KORParamData& oParam2) const;
  virtual void AddGlobalToLocal(const KORParamData& iParam, double iDelta, KORParamData& oParam) const;
  virtual double SubstractLocalParam(const KORParamData& iParam1, const KORParamData& iParam2) const;
  virtual void ComputeBarycenter(const KORParamData& iParam1, const KORParamData& iParam2, double iRatio,
                                 KORParamData& oParam) const;
  virtual void ConvertGlobalToLocal(const double* iGlobals, long iCount, KORParamData* oParams) const;
  virtual void ConvertLocalToGlobal(const KORParamData* iParams, long iCount, double* oGlobals) const;

  // References owned by geometry may be deleted through this class.
  virtual ~KORCrvParamReference() = default;
};

// The reference of every default-constructed curve parameter, limits and set.
extern const KORCrvParamReference KORDefaultCrvParamReference;

#endif
