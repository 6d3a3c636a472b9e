#ifndef KOREdtTypes_h
#define KOREdtTypes_h

// Type code of an object-layer component, fixed by each concrete class: 0 to 3 constraints, 4 to 19 loads,
// 20 the link, 21 the zone. A model's CreateComponent takes the same code.
using KOREdtTypes = int;

enum : KOREdtTypes
{
  KOREdtCstrnPtCrvType = 0,
  KOREdtCstrnPtPCrvType = 1,
  KOREdtCstrnPtSurType = 2,
  KOREdtCstrnCrvSurType = 3,
  KOREdtLoadCrvPressType = 4,
  KOREdtLoadPCrvPressType = 5,
  KOREdtLoadSurPressType = 6,
  KOREdtLoadCrvVectType = 7,
  KOREdtLoadPCrvVectType = 8,
  KOREdtLoadSurVectType = 9,
  KOREdtLoadCrvAttrType = 10,
  KOREdtLoadPCrvAttrType = 11,
  KOREdtLoadSurAttrType = 12,
  KOREdtLoadCrvSprType = 13,
  KOREdtLoadPCrvSprType = 14,
  KOREdtLoadSurSprType = 15,
  KOREdtLoadCrvVectSprType = 16,
  KOREdtLoadPCrvVectSprType = 17,
  KOREdtLoadSurVectSprType = 18,
  KOREdtLoadSurCrvSprType = 19,
  KOREdtLinkSurSurType = 20,
  KOREdtSurZoneType = 21
};

#endif
