#ifndef KORI2DWFFactory_h
#define KORI2DWFFactory_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORI2DWFFactory;

// The 2D element factory of a sketch: lines and circles in the sketch's coordinates, kept by the
// sketch in the order made. Answers the new element with one reference for the caller; null outside
// the sketch's edition, for a degenerate element or when it fails.
class KORI2DWFFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORI2DWFFactory)

public:
  virtual KORISpecObject* CreateLine(double iStartU, double iStartV, double iEndU, double iEndV) = 0;
  virtual KORISpecObject* CreateCircle(double iCenterU, double iCenterV, double iRadius) = 0;
  // The axis of a revolution profile: a centre line through a point along a direction.
  virtual KORISpecObject* CreateCenterLine(double iU, double iV, double iDirectionU, double iDirectionV) = 0;
  // Marks the end of a profile (its last curve, or null) with a code and a flag. The mark is a feature
  // of the document, never an element of the sketch; null outside the edition.
  virtual KORISpecObject* MarkProfile(KORISpecObject* iCurve, int iCode, int iFlag) = 0;
  // A circle arc from a start through a middle to an end point; the flag is kept with it.
  virtual KORISpecObject* CreateCircleArc(double iStartU, double iStartV, double iMiddleU, double iMiddleV,
                                          double iEndU, double iEndV, int iFlag) = 0;
};

KORDeclareHandler(KORI2DWFFactory, KORBaseUnknown);

#endif
