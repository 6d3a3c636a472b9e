#ifndef KORSegmentation_h
#define KORSegmentation_h

#include "KORListPtrKORCurve.h"
#include "KORSkillValue.h"

class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORNurbsCurve;

// Re-expresses one curve, or several at once, on a new knot vector whose arcs share the product of arc
// length and turning angle equally (short arcs where the curve bends), neighbouring arcs differing by
// at most a factor 1.5. Either a given number of arcs, or the fewest arcs that keep every result within
// a tolerance of its input.
class KORSegmentation
{
public:
  virtual ~KORSegmentation() = default;
  virtual void Run() = 0;
  // One entry per input curve; every call makes new curves in the factory (the tolerance search hands
  // out the curves of its kept trial, the same at every call).
  virtual KORNurbsCurve** GetResult() = 0;
  // The largest distance between result curve iIndex and its input; 0 before any result.
  virtual double GetMaxDistance(long& iIndex) = 0;
  virtual long GetNbSeg() = 0;
  // Asks for results that interpolate the curve at the new knots.
  virtual void ComputeInterpolation() = 0;
};

// A null factory or curve, or an empty list, raises KORFrFOpeInputError 0x20003 ("KORSegmentation",
// "KORCurve" or "KORGeoFactory") before anything is made; BASIC runs the operator at once.
KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORCurve* iCurve, long iNbArcs, KORSkillValue iSkill);
KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORCurve* iCurve, long iNbArcs, long& iNbImposed,
                                    KORCrvParam* iImposed, KORSkillValue iSkill);
KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORCurve* iCurve, double& iTolerance,
                                    KORSkillValue iSkill);
KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORCurve* iCurve, double& iTolerance, long& iNbImposed,
                                    KORCrvParam* iImposed, KORSkillValue iSkill);
KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves, long iNbArcs,
                                    KORSkillValue iSkill);
KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves, double& iTolerance,
                                    KORSkillValue iSkill);
// Deletes the operator and nulls the pointer; a null pointer is left alone.
void Remove(KORSegmentation*& ioOperator);

#endif
