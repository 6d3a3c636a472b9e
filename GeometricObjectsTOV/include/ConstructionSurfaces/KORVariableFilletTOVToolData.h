#ifndef KORVariableFilletTOVToolData_h
#define KORVariableFilletTOVToolData_h

#include "KORFilletSurfaceTOVToolData.h"

// A fillet whose radius follows a law along a spine. The spine and the laws are held by the fillet,
// not by this data.
class KORVariableFilletTOVToolData : public KORFilletSurfaceTOVToolData
{
public:
  KORVariableFilletTOVToolData(KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iMappingLaw)
    : KORFilletSurfaceTOVToolData(Variable), spine(iSpine), radiusLaw(iRadiusLaw), mappingLaw(iMappingLaw)
  {
  }

  KORCurve* GetSpine() const override { return spine; }
  KORLaw* GetRadiusLaw() const override { return radiusLaw; }
  KORLaw* GetMappingLaw() const override { return mappingLaw; }
  void SetSpine(KORCurve* iSpine) override { spine = iSpine; }

  KORCurve* spine;
  KORLaw* radiusLaw;
  KORLaw* mappingLaw;
};

#endif
