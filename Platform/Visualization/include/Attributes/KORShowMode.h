#ifndef KORShowMode_h
#define KORShowMode_h

#include "KORVisPropertiesValues.h"

// Show modes of graphic properties: 0 not shown, 1 shown; 2 answers a mix of both, 3 that nothing
// tells.
enum KORShowMode : int
{
  KORNoShow = 0,
  KORShow = 1,
  KORShowMixed = 2,
  KORShowUndefined = 3
};

// Pick modes: 0 not pickable, 1 pickable.
enum KORPickMode : int
{
  KORNoPick = 0,
  KORPick = 1
};

// A shown mode is the show value "KORShowAttr", any other the value "KORNoShowAttr"; the show values
// "KORShowAttr" and "KORPermanentShowAttr" are shown, the others not.
KORShowAttribut ConvertFromShowMode(KORShowMode iMode);
KORShowMode ConvertFromShowAttribut(KORShowAttribut iShow);

#endif
