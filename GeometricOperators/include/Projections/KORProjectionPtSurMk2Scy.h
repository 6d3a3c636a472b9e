#ifndef KORProjectionPtSurMk2Scy_h
#define KORProjectionPtSurMk2Scy_h

#include "KORProjectionPtSurMk2.h"

// The normal projection of a point onto a cylinder in closed form: the two feet on the line through
// the point square to the axis, nearest first, a foot on the seam at both ends of the angles; a point
// on the axis within the cylinder's length counts one curve solution (the whole circle).
class KORProjectionPtSurMk2Scy : public KORProjectionPtSurMk2
{
public:
  using KORProjectionPtSurMk2::KORProjectionPtSurMk2;
  int Run() override;
};

#endif
