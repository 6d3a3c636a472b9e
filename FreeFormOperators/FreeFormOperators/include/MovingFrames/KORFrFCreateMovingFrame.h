#ifndef KORFrFCreateMovingFrame_h
#define KORFrFCreateMovingFrame_h

#include "KORFrFMovingFrame.h"

class KORFrFCompositeCurve;
class KORFrFCoupling;
class KORMathDirection;
struct KORMovingFrameStruct;

// The creations of the kinds of moving frame: new frames owned by the caller (Remove). The guide,
// the direction and the coupling are borrowed and must outlive the frame; a null one raises the
// free-form input error 0x20003 and creates nothing.
KORFrFMovingFrame* CreateParallelToPlaneMovingFrame(const KORFrFCompositeCurve* iGuide, const KORMathDirection* iN0);
KORFrFMovingFrame* CreateOrthoMovingFrame(const KORFrFCompositeCurve* iGuide);
KORFrFMovingFrame* CreatePseudoOrthoMovingFrame(const KORFrFCompositeCurve* iGuide);
KORFrFMovingFrame* CreateOrthoCrvCrvMovingFrame(const KORFrFCompositeCurve* iGuide, const KORFrFCoupling* iCoupling);
KORFrFMovingFrame* CreatePseudoOrthoCrvCrvMovingFrame(const KORFrFCompositeCurve* iGuide,
                                                      const KORFrFCoupling* iCoupling);
// The orthogonal (type 2) or pseudo-orthogonal (type 3) frame of a description, with its imposed
// viewing direction; null for the other types.
KORFrFMovingFrame* CreateMovingFrame(const KORFrFCompositeCurve* iGuide, const KORMovingFrameStruct& iDescription);

#endif
