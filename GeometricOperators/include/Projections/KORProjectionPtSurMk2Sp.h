#ifndef KORProjectionPtSurMk2Sp_h
#define KORProjectionPtSurMk2Sp_h

#include "KORProjectionPtSurMk2.h"

// The projection of a point onto a plane, normal or along a direction, in closed form: one solution at
// most, a foot just outside the domain (within the resolution of its box) moved onto it.
class KORProjectionPtSurMk2Sp : public KORProjectionPtSurMk2
{
public:
  using KORProjectionPtSurMk2::KORProjectionPtSurMk2;
  int Run() override;
};

#endif
